// The game's own questions over a level: nothing opens over them (Space, a focus loss, the
// Pause button), the level behind them stands still until they are answered and goes on where
// it stood after No or Cancel, however the box leaves the screen the question is over, and a
// close on the high-score name entry keeps the score.
#include <sstream>
#include <string>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/core/press_gate.h"
#include "game/front_end/results_panel_element.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/high_score_table.h"
#include "game/timed/bonus_event.h"
#include "game/timed/timed_state.h"
#include "game/widgets/edit_box_element.h"
#include "gui/gui_element.h"
#include "gui/input_state.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "gui/window_messages.h"
#include "model/board.h"
#include "model/car.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/play_session.h"

namespace {

constexpr int kAnswerYes = GuiName::MessageYes, kAnswerNo = GuiName::MessageNo, kAnswerCancel = GuiName::MessageOk;

class QuestionsHold : public FlowFixture {
protected:
    void SetUp() override {
        startGame();
        writeBankFile("Maple Street", 1);
    }

    void changeABank() {
        ASSERT_NE(gUserBank1, nullptr);
        gUserBank1->modified = 1;  // as a Cut on the bank screen leaves it
    }
    std::string title() const {
        const auto* t = static_cast<const TextElement*>(runner->element(GuiName::MessageTitle));
        return t && t->text ? t->text : "";
    }
    bool questionLanded() {
        const GuiElement* box = runner->element(GuiName::MessageBoxPopup);
        return runner->isAttached(GuiName::MessageBoxPopup) && !game().transitionPlayer->moves(box) &&
               runner->element(kAnswerYes)->commandId > 0;
    }
    // The results sheet has counted up and takes Continue.
    bool resultsSettled() {
        const GuiElement* next = runner->element(GuiName::ResultsContinue);
        return next->hasFlags(ElementFlag::Enabled) && next->parent->hasFlags(ElementFlag::Visible) &&
               playingTransitions().empty();
    }
    // A close that asks: the question's title once it has landed.
    std::string closeAsks() {
        EXPECT_FALSE(runner->closeWindow()) << "the game ended at once";
        return runUntil([this] { return questionLanded(); }, 5000) ? title() : "";
    }
    // What moves in a level: its clocks, the timed game's bonus timer and every car.
    static std::string motion() {
        std::ostringstream out;
        out << "clock " << gLevelClockMs << " bonus " << gBonusEvent.delayMs() << "/" << gBonusEvent.durationMs()
            << " meter " << gPlaySession.meter << " cars";
        for (const Car* car = gActiveCars; car; car = car->next) out << ' ' << car->position.x << ',' << car->position.y;
        return out.str();
    }
    // Behind the question: Space, a focus loss and the Pause button open nothing over it, and
    // nothing moves; the question is still in front, answerable.
    void expectHeldAndInFront(const std::string& asked) {
        const std::string still = motion();
        runner->runFor(2000);
        EXPECT_EQ(motion(), still) << "the level ran on behind the question";
        gInput->onKeyMessage(kWmChar, ' ', 0);
        runner->runFor(300);
        runner->loseFocus();
        runner->runFor(500);
        runner->regainFocus();
        runner->runFor(300);
        const GuiElement* pause = runner->element(GuiName::PauseButton);
        runner->pressAt(int(pause->absoluteX + pause->rect.w / 2), int(pause->absoluteY + pause->rect.h / 2));
        runner->releaseAt(int(pause->absoluteX + pause->rect.w / 2), int(pause->absoluteY + pause->rect.h / 2));
        runner->runFor(1000);
        EXPECT_FALSE(runner->isAttached(GuiName::PauseMenu)) << "a pause menu over the question";
        EXPECT_FALSE(gPaused);
        EXPECT_EQ(motion(), still) << "the level ran on behind what came over the question";
        EXPECT_TRUE(questionLanded());
        EXPECT_EQ(title(), asked);
    }
};

// A timed game with a changed bank, closed once the cars run: held behind the question, not
// paused over it; No goes on from where it stood, and the next close asks again.
TEST_P(QuestionsHold, ATimedGameStandsStillBehindTheCloseQuestionAndGoesOnAfterNo) {
    changeABank();
    startTimedGame();
    ASSERT_TRUE(runUntil([] { return gActiveCars != nullptr; }, 60000)) << "no car on the road";
    ASSERT_EQ(closeAsks(), "Closing the game");
    expectHeldAndInFront("Closing the game");
    const int clock = gLevelClockMs;
    ASSERT_TRUE(click(kAnswerNo, 0));
    runner->runFor(1000);
    EXPECT_LT(gLevelClockMs, clock) << "the clock does not go on";
    EXPECT_FALSE(gPaused);
    ASSERT_EQ(closeAsks(), "Closing the game");
    ASSERT_TRUE(click(kAnswerYes, 0));
    EXPECT_TRUE(runner->quitPosted);
}

// The level's Time on the results sheet is the time played: some seconds behind the close
// question, then No, and the sheet shows what the countdown used, the question's time left out.
TEST_P(QuestionsHold, ATimedLevelsTimeLeavesOutTheTimeBehindTheCloseQuestion) {
    changeABank();
    startTimedGame();
    runner->runFor(3000);
    ASSERT_EQ(closeAsks(), "Closing the game");
    runner->runFor(20000);
    ASSERT_TRUE(click(kAnswerNo, 2000));
    const int played = gPlaySession.timeBudgetMs - gLevelClockMs;
    gLevelClockMs = 0;  // the clock runs out: the sheet
    const ResultsPanelElement* sheet = game().frontEnd.resultsPanel;
    ASSERT_TRUE(runUntil([this] { return resultsSettled(); }, 20000));
    EXPECT_NEAR(sheet->shown.timeMs, played, 1000) << "the countdown used " << played << " ms";
}

// Resume, and the Pause button pressed again while the menu is still leaving, then the window
// closed at once: the question comes in front of the menu, not behind it. No leaves the game
// paused under its menu, whose Resume goes on, and Yes to a later close ends the game.
TEST_P(QuestionsHold, ACloseAsThePauseMenuComesBackAsksInFrontOfIt) {
    changeABank();
    startTimedGame();
    ASSERT_TRUE(click(GuiName::PauseButton));
    ASSERT_TRUE(gPaused);
    ASSERT_TRUE(clickLabelled("Resume", 0));
    runner->runFor(400);  // the menu is off the screen, its leaving not yet over
    ASSERT_TRUE(runner->press(GuiName::PauseButton));
    ASSERT_TRUE(runner->release(GuiName::PauseButton));
    ASSERT_EQ(closeAsks(), "Closing the game");
    runner->runFor(500);
    EXPECT_EQ(frontDialog(), runner->element(GuiName::MessageBoxPopup)) << "the pause menu came over the question";
    ASSERT_TRUE(click(kAnswerNo));
    EXPECT_EQ(frontDialog(), runner->element(GuiName::PauseMenu));
    EXPECT_TRUE(gPaused);
    ASSERT_TRUE(clickLabelled("Resume"));
    EXPECT_FALSE(gPaused);
    ASSERT_EQ(closeAsks(), "Closing the game");
    ASSERT_TRUE(click(kAnswerYes, 0));
    EXPECT_TRUE(runner->quitPosted);
}

// A run of a puzzle level under the close question, and an editor test run under the editor's:
// neither moves on, neither ends behind it, and Cancel and No let the run go on.
TEST_P(QuestionsHold, ARunStandsStillBehindTheCloseQuestionInPlayAndInTheEditor) {
    changeABank();
    openCustomLevel();
    ASSERT_TRUE(runner->click(GuiName::RunButton));
    runner->runFor(1500);
    ASSERT_EQ(gGameState, GameState::Running);
    ASSERT_EQ(closeAsks(), "Closing the game");
    expectHeldAndInFront("Closing the game");
    runner->runFor(60000);
    EXPECT_FALSE(runner->isAttached(GuiName::LevelFailedPopup)) << "the run ended behind the question";
    const std::string still = motion();
    ASSERT_TRUE(click(kAnswerNo, 500));
    EXPECT_NE(motion(), still) << "the run does not go on";
    EXPECT_EQ(gGameState, GameState::Running);
    ASSERT_TRUE(click(GuiName::MenuButton));
    waitForFrontEnd();
    ASSERT_TRUE(click(GuiName::CustomBack));
    gUserBank1->modified = 0;

    // The editor: the bank's first level, a test run, and the close.
    ASSERT_TRUE(click(GuiName::MenuEditorButton));
    ASSERT_TRUE(settle());
    ASSERT_NO_FATAL_FAILURE(loadFirstBankFile());
    ASSERT_NO_FATAL_FAILURE(editBankLevel(0));
    ASSERT_TRUE(clickLabelled("Level"));
    runner->typeChar('x');  // an edit: the close asks about the level
    ASSERT_TRUE(clickLabelled("OK"));
    ASSERT_TRUE(runner->click(GuiName::RunButton));
    runner->runFor(1500);
    ASSERT_EQ(gGameState, GameState::Running);
    ASSERT_EQ(closeAsks(), "Closing the game");
    expectHeldAndInFront("Closing the game");
    runner->runFor(60000);
    EXPECT_FALSE(runner->isAttached(GuiName::TestFailedPopup)) << "the test run ended behind the question";
    EXPECT_FALSE(runner->isAttached(GuiName::TestPassedPopup)) << "the test run ended behind the question";
    const std::string editorStill = motion();
    ASSERT_TRUE(click(kAnswerCancel, 500));
    EXPECT_NE(motion(), editorStill) << "the test run does not go on";
    EXPECT_EQ(gGameState, GameState::Running);
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::TestFailedPopup) || runner->isAttached(GuiName::TestPassedPopup); },
                         60000));
}

// However the message box leaves the screen, its question goes with it: a later close, here on
// the main menu, asks again instead of waiting for an answer that can no longer come.
TEST_P(QuestionsHold, AQuestionTakenOffWithItsScreenLeavesNoCloseDead) {
    changeABank();
    openCustomLevel();
    ASSERT_EQ(closeAsks(), "Closing the game");
    game().handleCommand(2);  // the level leaves under the question (Exit Level)
    waitForFrontEnd();
    ASSERT_FALSE(runner->isAttached(GuiName::MessageBoxPopup));
    ASSERT_TRUE(click(GuiName::CustomBack));
    ASSERT_TRUE(settle());
    ASSERT_EQ(closeAsks(), "Closing the game") << "the close went dead";
    ASSERT_TRUE(click(kAnswerYes, 0));
    EXPECT_TRUE(runner->quitPosted);
}

// The window closed with the name entry open keeps the ranking score under the name typed so
// far: after the close question's No nothing is stored yet, and its Yes stores it once.
TEST_P(QuestionsHold, ACloseOnTheNameEntryKeepsTheScoreUnderTheNameTyped) {
    startTimedGame();
    gLevelClockMs = 0;  // the clock runs out: the final sheet
    ASSERT_TRUE(runUntil([this] { return resultsSettled(); }, 20000));
    gPlaySession.totals.score = 999999;
    ASSERT_TRUE(click(GuiName::ResultsContinue, 0));
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::NameEntryOk) && playingTransitions().empty(); }, 5000))
        << "shown: " << describe(shownTrees()) << " playing: " << describe(playingTransitions());
    game().frontEnd.highScoreNameBox->setValue("");
    for (char c : std::string("Bo")) runner->typeChar(c);
    const HighScoreTable& table = gHighScoreTables[gTimedDifficulty - 1];
    const int top = table.scores[0];

    changeABank();
    ASSERT_EQ(closeAsks(), "Closing the game");
    ASSERT_TRUE(click(kAnswerNo));
    EXPECT_EQ(table.scores[0], top) << "stored before the player chose to quit";
    ASSERT_TRUE(runner->isAttached(GuiName::NameEntryOk));
    gUserBank1->modified = 0;
    EXPECT_TRUE(runner->closeWindow()) << "nothing else unsaved";
    EXPECT_EQ(table.scores[0], 999999);
    EXPECT_STREQ(table.names[0].text(), "Bo");
    EXPECT_EQ(table.scores[1], top) << "stored twice";
}

// The editor's level left by Exit Level (no button sends it there) leaves as Drop does: the
// level as it came, and the bank screen back, taking presses.
TEST_P(QuestionsHold, ExitLevelInTheEditorLeavesAsDropDoes) {
    ASSERT_TRUE(click(GuiName::MenuEditorButton));
    ASSERT_TRUE(settle());
    ASSERT_NO_FATAL_FAILURE(loadFirstBankFile());
    const std::string name = gUserBank1->levels[0]->name.text();
    ASSERT_NO_FATAL_FAILURE(editBankLevel(0));
    ASSERT_TRUE(clickLabelled("Level"));
    runner->typeChar('x');
    ASSERT_TRUE(clickLabelled("OK"));
    game().handleCommand(2);
    ASSERT_TRUE(runUntil([this] { return game().bankScreenAtRest() && playingTransitions().empty(); }, 5000))
        << "shown: " << describe(shownTrees());
    EXPECT_EQ(gUserBank1->levels[0]->name.text(), name);
    EXPECT_FALSE(gUserBank1->modified);
    EXPECT_TRUE(runner->closeWindow());
}

INSTANTIATE_TEST_SUITE_P(DriveSides, QuestionsHold, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });

}  // namespace
