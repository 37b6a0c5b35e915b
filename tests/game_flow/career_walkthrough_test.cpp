// The whole career as a player walks it, in both drive sides: from the main menu into the level
// select, the first bank through its tutorial's bubbles, then every level of every later bank
// in order, each won with its stored solution dragged from the toolbar, Go and Fast, then Next
// across each bank's end and first completion. The banks are split over several cases; each
// starts with the progress of the banks before it, as a player coming back to the game would.
#include <map>

#include "career_player.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/play/puzzle_globals.h"
#include "gui/text_element.h"
#include "model/car.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {

class CareerWalkthrough : public CareerPlayer {
protected:
    // Banks first..last (clamped to the banks there are), then Next into the level after them.
    void walk(int first, int last) {
        last = std::min(last, gBuiltInBankCount - 1);
        completeBanksBefore(first);
        playFromLevelSelect(first, 0);
        for (int b = first; b <= last; ++b)
            for (int l = 0; l < gBuiltInBanks[b]->levelCount; ++l) {
                where = "bank " + std::to_string(b) + " level " + std::to_string(l);
                ASSERT_EQ(bankIndex(), b) << where;
                ASSERT_EQ(game().levelIndex, l) << where;
                if (b == 0) playTutorialLevel();
                else playLevel();
                if (HasFatalFailure()) return;
                expectCompletionBubbles(b, l);
                pressNext();
                if (HasFatalFailure()) return;
            }
        // Whatever Next opened after the last bank played is the player's to plan.
        where = "after bank " + std::to_string(last);
        EXPECT_EQ(bubbleFault(), "") << where;
        EXPECT_EQ(toolbarFault(), "") << where;
        EXPECT_EQ(gActiveCars, nullptr) << where;
    }

    void playLevel() {
        ASSERT_EQ(toolbarFault(), "") << where << ", as it opens";
        placeSolution();
        checkBeforeGo();
        ASSERT_EQ(bubbleFault(), "") << where;
        goFast();
        ASSERT_EQ(watchRun(), 1) << where;
    }

    void checkBeforeGo() {
        ASSERT_EQ(toolbarFault(), "") << where;
        ASSERT_EQ(gActiveCars, nullptr) << where << ": a car before Go";
    }

    // The first bank teaches: each bubble is read and its button pressed, each instruction
    // followed, until the solution is placed and the cars run.
    void playTutorialLevel() {
        static const std::map<int, int> kBubbleToRead = {{11, 120}, {12, 121}, {32, 127}, {41, 129}, {42, 130},
                                                         {51, 133}, {52, 134}, {53, 135}, {61, 137}};
        int actedOn = 0;
        for (int t = 0; game().runResult == 0 && t < 120000; t += 16) {
            const int step = gTutorialStep;
            if (step == actedOn) {
                runner->step();
                continue;
            }
            actedOn = step;
            if (auto read = kBubbleToRead.find(step); read != kBubbleToRead.end()) {
                readBubble(read->second);
            } else if (step == 21) {  // Go, watch, Stop
                ASSERT_TRUE(tap(GuiName::RunButton));
                ASSERT_TRUE(runUntil([] { return gTutorialStep == 22; }, 1000)) << where;
                runner->runFor(1000);
                ASSERT_TRUE(tap(GuiName::RunButton)) << where;
            } else if (step == 31) {
                ASSERT_TRUE(tap(GuiName::HintButton)) << where;
            } else if (step == 44) {  // five seconds into the run: now fast
                ASSERT_TRUE(tap(GuiName::FastForwardButton)) << where;
            } else if (step == 13 || step == 23 || step == 33 || step == 43 || step == 54 || step == 62) {
                ASSERT_TRUE(runUntil([this] { return boardTakesInput() && clickable(GuiName::ArrowToolbar); }, 3000))
                    << where << ", step " << step;
                placeSolution();
                checkBeforeGo();
                goFast();
            } else {
                runner->step();  // a step to wait through
            }
            if (HasFatalFailure()) return;
        }
        ASSERT_EQ(watchRun(), 1) << where;
    }

    // The bubble's own button, once it has slid in and been read; the step moves on.
    void readBubble(int bubble) {
        const int button = 3080 + bubble;  // each bubble's button is numbered after it
        const int step = gTutorialStep;
        ASSERT_TRUE(runUntil([&] { return runner->isAttached(bubble) && runner->element(button)->commandId > 0; }, 4000))
            << where << ", bubble " << bubble;
        runner->runFor(600);
        ASSERT_TRUE(tap(button)) << where << ", bubble " << bubble;
        ASSERT_TRUE(runUntil([&] { return gTutorialStep != step; }, 2000)) << where << ", bubble " << bubble;
    }

    // A bank's first completion shows its bubble with its text; the first bank's shows the
    // tutorial's finale instead, the last bank's the all-banks bubble, and no other level any.
    void expectCompletionBubbles(int b, int l) {
        ASSERT_TRUE(armed(GuiName::CompleteNextButton)) << where;
        const bool bankEnd = l == gBuiltInBanks[b]->levelCount - 1;
        const bool lastBank = b == gBuiltInBankCount - 1;
        EXPECT_EQ(runner->isAttached(GuiName::TutorialFinaleBubble), b == 0 && bankEnd) << where;
        EXPECT_EQ(runner->isAttached(GuiName::BankCompletedBubble), bankEnd && b != 0 && !lastBank) << where;
        EXPECT_EQ(runner->isAttached(GuiName::AllBanksCompletedBubble), bankEnd && lastBank) << where;
        if (bankEnd && b != 0 && !lastBank) {
            const auto* text = static_cast<const TextElement*>(runner->element(GuiName::BankCompletedText));
            EXPECT_STREQ(text->text, gBankCompletionTexts[b]) << where;
        }
    }

    std::string where;
};

TEST_P(CareerWalkthrough, TheTutorialBankAndBanksOneToFour) { walk(0, 4); }

TEST_P(CareerWalkthrough, BanksFiveToNine) { walk(5, 9); }

// The last banks, then the progress as the next start of the game reads it.
TEST_P(CareerWalkthrough, BanksTenToTheLastThenEveryBankCompletedOnTheNextStart) {
    walk(10, gBuiltInBankCount - 1);
    if (HasFatalFailure()) return;
    runner.reset();
    gCompletedLevels.assign(0, nullptr);
    startGame();
    for (int b = 0; b < gBuiltInBankCount; ++b) EXPECT_TRUE(gBuiltInBanks[b]->isCompleted()) << "bank " << b;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, CareerWalkthrough, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
