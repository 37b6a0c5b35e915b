// A career run as the player meets its edges, in both drive sides: every way out of a run
// leaves no car for the next level; a pause during a run leaves Clear usable once the cars are
// stopped; and a level replayed after it completed its bank (or the tutorial) neither
// completes it again nor hides the arrows.
#include <functional>

#include "career_player.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/timed/timed_state.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {

class CareerRuns : public CareerPlayer {
protected:
    void backToMainMenu(int backButton) {
        waitForFrontEnd();
        ASSERT_TRUE(runUntil([&] { return clickable(backButton); }, 3000));
        ASSERT_TRUE(tap(backButton));
        ASSERT_TRUE(runUntil([this] { return clickable(GuiName::MenuCareerButton) && playingTransitions().empty(); }, 4000));
    }

    void runWithCarsOnTheBoard() {
        goFast();
        ASSERT_TRUE(runUntil([] { return gActiveCars != nullptr; }, 3000));
        runner->runFor(500);
    }

    void leaveByPauseMenu() {
        ASSERT_TRUE(tap(GuiName::PauseButton));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(clickLabelled("Exit Level", 0)) << "no pause menu: " << describe(shownTrees());
    }

    bool playing(int transition) { return game().transitionPlayer->isPlaying(gGuiResources->transition(transition)); }

    enum class WayOut { HudMenu, PauseMenuExit, FailedPopupMenu, TimedExit };

    // From a career level just opened, out of a run with cars on the board, back to the main menu.
    void leave(WayOut way) {
        switch (way) {
        case WayOut::HudMenu:
            runWithCarsOnTheBoard();
            ASSERT_TRUE(tap(GuiName::MenuButton));
            break;
        case WayOut::PauseMenuExit:
            runWithCarsOnTheBoard();
            leaveByPauseMenu();
            break;
        case WayOut::FailedPopupMenu: {
            // Strict for this run, so that its first wrong delivery loses with cars still out.
            const uint8_t rating = gCurrentLevel->rating;
            gCurrentLevel->rating = 7;
            ASSERT_TRUE(tap(GuiName::RunButton));
            ASSERT_EQ(watchRun(), -1);
            gCurrentLevel->rating = rating;
            ASSERT_NE(gActiveCars, nullptr);
            ASSERT_TRUE(armed(GuiName::FailedMenuButton));
            ASSERT_TRUE(tap(GuiName::FailedMenuButton));
            break;
        }
        case WayOut::TimedExit:
            // The career level is left before its run; the timed game's run is the one left.
            ASSERT_TRUE(tap(GuiName::MenuButton));
            backToMainMenu(GuiName::LevelSelectBack);
            ASSERT_TRUE(tap(GuiName::MenuTimedButton));
            ASSERT_TRUE(runUntil([this] { return clickable(GuiName::TimedStart) && playingTransitions().empty(); }, 4000));
            gTimedTutorialEnabled = 0;
            ASSERT_TRUE(tap(GuiName::TimedStart));
            ASSERT_TRUE(runUntil([] { return gActiveCars != nullptr; }, 20000));
            runner->runFor(500);
            leaveByPauseMenu();
            backToMainMenu(GuiName::TimedBack);
            return;
        }
        if (!HasFatalFailure()) backToMainMenu(GuiName::LevelSelectBack);
    }
};

TEST_P(CareerRuns, EveryWayOutOfARunLeavesNoCarForTheNextLevel) {
    const struct {
        const char* name;
        WayOut way;
    } ways[] = {
        {"the HUD's Menu", WayOut::HudMenu},
        {"the pause menu's Exit Level", WayOut::PauseMenuExit},
        {"the failed popup's Menu", WayOut::FailedPopupMenu},
        {"the timed game's Exit Level", WayOut::TimedExit},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        playFromLevelSelect(1, -1);
        ASSERT_FALSE(HasFatalFailure());
        leave(way.way);
        ASSERT_FALSE(HasFatalFailure());

        playFromLevelSelect(1, -1);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(gActiveCars, nullptr) << "a car from before";
        placeSolution();
        goFast();
        ASSERT_EQ(watchRun(), 1);
        ASSERT_TRUE(armed(GuiName::CompleteMenuButton));
        ASSERT_TRUE(tap(GuiName::CompleteMenuButton));
        backToMainMenu(GuiName::LevelSelectBack);
    }
}

// Paused while the cars run, resumed, stopped: Clear takes the arrows back, on this level and
// on the next.
TEST_P(CareerRuns, ClearWorksAfterAPauseDuringARun) {
    playFromLevelSelect(1, 0);
    placeSolution();
    goFast();
    runner->runFor(500);
    ASSERT_TRUE(tap(GuiName::PauseButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(clickLabelled("Resume", 0));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(clickable(GuiName::ResetButton)) << "nothing to clear while the cars run";
    ASSERT_TRUE(tap(GuiName::RunButton));  // Stop
    ASSERT_EQ(gGameState, GameState::Planning);
    ASSERT_TRUE(clickable(GuiName::ResetButton));
    ASSERT_TRUE(tap(GuiName::ResetButton));
    for (int i = 0; i < gArrowCount; ++i) EXPECT_FALSE(gArrows[i]->isPlaced()) << "arrow " << i;
    EXPECT_EQ(toolbarFault(), "");

    placeSolution();
    goFast();
    ASSERT_EQ(watchRun(), 1);
    pressNext();
    EXPECT_TRUE(clickable(GuiName::ResetButton)) << "on the level Next opened";
}

// Replay after the win that completed a bank, or the tutorial: the same arrows on the board,
// none of them offered again, no bubble left, and the second win is an ordinary one.
TEST_P(CareerRuns, ReplayAfterABankCompletingWinCanBePlannedAndDoesNotCompleteItAgain) {
    struct Case {
        const char* name;
        int bank;
        int completionBubble;
    };
    const Case cases[] = {
        {"a career bank", 1, GuiName::BankCompletedBubble},
        {"the tutorial", 0, GuiName::TutorialFinaleBubble},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int last = gBuiltInBanks[c.bank]->levelCount - 1;
        completeLevels(c.bank, 0, last);
        playFromLevelSelect(c.bank, last);
        ASSERT_FALSE(HasFatalFailure());
        if (c.bank == 0) {  // the paint shop's bubble read; the level is the player's
            ASSERT_TRUE(pressBubbleButton(GuiName::TutorialPaintShopBubble));
            ASSERT_TRUE(runUntil([this] { return clickable(GuiName::ArrowToolbar) && clickable(GuiName::RunButton); }, 3000));
        }
        placeSolution();
        goFast();
        ASSERT_EQ(watchRun(), 1);
        EXPECT_TRUE(playing(GuiName::BankCompletedClose));
        ASSERT_TRUE(armed(GuiName::CompleteReplayButton));
        EXPECT_TRUE(runner->isAttached(c.completionBubble));
        EXPECT_TRUE(gBuiltInBanks[c.bank]->isCompleted());
        // Once its buttons take presses the popup stands still, and the bubble is not under it.
        const GuiElement* popup = runner->element(GuiName::LevelCompletePopup);
        const float popupY = popup->absoluteY;
        runUntil([] { return false; }, 1500);
        EXPECT_EQ(popup->absoluteY, popupY) << "the popup moves under a press aimed at its buttons";
        const GuiElement* bubble = runner->element(c.completionBubble);
        EXPECT_TRUE(bubble->absoluteY + bubble->rect.h <= popup->absoluteY ||
                    bubble->absoluteY >= popup->absoluteY + popup->rect.h)
            << "the completion bubble lies under the popup";

        ASSERT_TRUE(tap(GuiName::CompleteReplayButton));
        ASSERT_TRUE(runUntil([this] { return clickable(GuiName::RunButton); }, 3000));
        EXPECT_EQ(bubbleFault(), "");
        EXPECT_EQ(toolbarFault(), "") << "the solution still lies on the board";
        EXPECT_TRUE(game().elements.boardPanel->hasFlags(ElementFlag::Enabled));
        goFast();
        ASSERT_EQ(watchRun(), 1);
        EXPECT_TRUE(playing(GuiName::LevelCompleteIn)) << "an ordinary win";
        EXPECT_FALSE(playing(GuiName::BankCompletedIn));
        ASSERT_TRUE(armed(GuiName::CompleteMenuButton));
        EXPECT_EQ(bubbleFault(), "");
        ASSERT_TRUE(tap(GuiName::CompleteMenuButton));
        backToMainMenu(GuiName::LevelSelectBack);
    }
}

// Next on the popup of a bank-completing win, as on any other: the popup slides away from
// where it stands (the bank's bubble above it), with no jump to another place first.
TEST_P(CareerRuns, NextOnABankCompletingWinSlidesThePopupAwayFromWhereItStands) {
    constexpr float kMostPerFrame = 30.0f;  // of the slide out, which starts slowly
    const int last = gBuiltInBanks[1]->levelCount - 1;
    completeLevels(1, 0, last);
    playFromLevelSelect(1, last);
    ASSERT_FALSE(HasFatalFailure());
    placeSolution();
    goFast();
    ASSERT_EQ(watchRun(), 1);
    ASSERT_TRUE(playing(GuiName::BankCompletedClose));
    ASSERT_TRUE(armed(GuiName::CompleteNextButton));
    const GuiElement* popup = runner->element(GuiName::LevelCompletePopup);
    const GuiElement* bubble = runner->element(GuiName::BankCompletedBubble);
    EXPECT_LE(bubble->absoluteY + bubble->rect.h, popup->absoluteY) << "the bank's bubble is not above the popup";
    float y = popup->absoluteY;
    ASSERT_TRUE(tap(GuiName::CompleteNextButton));
    for (int frame = 0; frame < 10; ++frame) {
        runner->step();
        EXPECT_LE(popup->absoluteY, y) << "frame " << frame;
        EXPECT_GE(popup->absoluteY, y - kMostPerFrame) << "the popup jumps at frame " << frame;
        y = popup->absoluteY;
    }
    waitForLevelOpen();
    EXPECT_EQ(game().bank, gBuiltInBanks[2]);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, CareerRuns, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
