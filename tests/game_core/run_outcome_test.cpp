// How a run ends: wrong deliveries by rating and in the editor, the closing popups of a win
// (bank completion only in the career, and only the first time), the gridlock at exactly
// 3000 ms of game time, also under fast-forward, and the empty board that never gridlocks.
#include <set>
#include <utility>

#include "game/play/puzzle_globals.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "model/arrow_piece.h"
#include "model/car.h"
#include "model/car_port.h"
#include "play_fixture.h"

namespace {
class RunOutcome : public PlayFixture {
protected:
    // The first level, its red arrow turned towards the blue car-port: every red car goes wrong.
    void startWithWrongArrow(int rating, int carsSent) {
        // The first level with its red arrow turned before the drag, so it lands already facing
        // the wrong port: East when driving on the left, West otherwise.
        startLevel(PlayContext::CareerLevel, gBuiltInBanks[0], 0);
        gArrows[0]->direction = gDriveOnLeft ? Direction::East : Direction::West;
        dragArrow(0, 3, 4);
        ASSERT_TRUE(gArrows[0]->isPlaced());
        // The cases use ratings 6 and 7: under 7 the loss waits until every car has arrived, and
        // at 7 it comes while cars are still out, except in the editor.
        gCurrentLevel->rating = static_cast<uint8_t>(rating);
        // Only ports with a nonzero sendLength send, so only they get the case's count, 12 in
        // every case.
        for (int i = 0; i < gCarPortCount; ++i)
            if (gCarPorts[i]->sendLength) gCarPorts[i]->sendCount = static_cast<int16_t>(carsSent);
        resetBoard(false);
    }

    // Popups are checked by whether their named transition, looked up in the shared GUI resources,
    // is running in the game's transition player.
    bool playing(int transition) { return game().transitionPlayer->isPlaying(gGuiResources->transition(transition)); }

    // A run with one car standing still and no car-port sending.
    void runWithAStandingCar() {
        startLevel(PlayContext::CareerLevel, gBuiltInBanks[0], 0);
        // Command 20 starts the run, and then no port has cars left. gCarsToSend is forced to 1,
        // so the run can't be won at once (a count of 0 is, as the last test shows) and no
        // delivery can end it.
        game().handleCommand(20);
        for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->carsLeftToSend = 0;
        gCarsToSend = 1;
        ASSERT_NE(spawnCar(1), nullptr);  // never set going: it stands
    }
};
}  // namespace

TEST_F(RunOutcome, WrongDeliveriesLoseByRatingAndInTheEditorOnlyOnceEveryCarArrived) {
    struct Case {
        const char* name;
        int rating;
        bool editor;
        bool losesBeforeAllArrive;
        int popup;
    };
    const Case cases[] = {
        {"rated 6: when the last car arrives", 6, false, false, GuiName::LevelFailedIn},
        {"rated 7: after the first wrong delivery's spotlight", 7, false, true, GuiName::LevelFailedIn},
        {"rated 7 in the editor: when the last car arrives", 7, true, false, GuiName::EditorTestFailedIn},
    };
    // Each case starts the level afresh and ends back on the front end, with gEditorMode cleared,
    // so nothing carries into the next case.
    for (const Case& c : cases) {
        startWithWrongArrow(c.rating, 12);
        gEditorMode = c.editor;
        game().handleCommand(20);
        int firstWrongMs = -1, ms = 0;
        // Steps 16 ms at a time for at most 60000 ms (3750 frames), noting the first frame with a
        // wrong delivery.
        for (; ms < 60000 && game().runResult == 0; ms += 16) {
            runner.step();
            if (firstWrongMs < 0 && gCarsMisdelivered > 0) firstWrongMs = ms;
        }
        EXPECT_EQ(game().runResult, -1) << c.name;
        // True only when the run ended while some sent car had neither arrived nor gone wrong.
        EXPECT_EQ(gCarsDelivered + gCarsMisdelivered < gCarsToSend, c.losesBeforeAllArrive) << c.name;
        if (c.losesBeforeAllArrive) {
            // The early loss waits out the wrong delivery's spotlight: at least 2000 ms lie
            // between the first misdelivery and the outcome.
            EXPECT_GE(ms - firstWrongMs, 2000) << c.name;
        }
        EXPECT_TRUE(playing(c.popup)) << c.name;
        // Command 21 ends the run, editor mode is turned off, and command 2 leaves; 1500 ms lets
        // the leaving reach the front end.
        game().handleCommand(21);
        gEditorMode = false;
        game().handleCommand(2);
        runner.runFor(1500);
        ASSERT_EQ(gGameState, GameState::FrontEnd) << c.name;
    }
}

TEST_F(RunOutcome, AWinClosesWithTheBankCompletionOnlyTheFirstTimeAndOnlyInTheCareer) {
    // Bits 1 to 5 are set and bit 0 is clear, so winning level 0 fills the mask; only the first
    // case may show the completion.
    constexpr uint32_t kOthers = 0b111110;  // every level of the first bank but the first
    struct Case {
        const char* name;
        PlayContext context;
        uint32_t completedBefore;
        bool editor;
        int closing;
    };
    const Case cases[] = {
        {"completes the bank", PlayContext::CareerLevel, kOthers, false, GuiName::BankCompletedClose},
        {"completed before", PlayContext::CareerLevel, kOthers | 1u, false, GuiName::LevelCompleteIn},
        {"not the career", PlayContext::BankLevel, kOthers, false, GuiName::LevelCompleteIn},
        {"in the editor", PlayContext::CareerLevel, kOthers, true, GuiName::EditorTestWonIn},
    };
    for (const Case& c : cases) {
        LevelBank* bank = gBuiltInBanks[0];
        bank->completedMask = c.completedBefore;
        startLevel(c.context, bank, 0);
        dragArrow(0, 3, 4);
        gEditorMode = c.editor;
        ASSERT_EQ(runToOutcome(), 1) << c.name;
        EXPECT_TRUE(playing(c.closing)) << c.name;
        // BankCompletedIn must play exactly when the case expects the bank-completed close, and in
        // no other case.
        const bool bankCompleted = c.closing == GuiName::BankCompletedClose;
        EXPECT_EQ(playing(GuiName::BankCompletedIn), bankCompleted) << c.name;
        if (bankCompleted) {
            EXPECT_TRUE(runner.isAttached(GuiName::BankCompletedBubble)) << c.name;
            auto* text = dynamic_cast<TextElement*>(runner.element(GuiName::BankCompletedText));
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(text->text, gBankCompletionTexts[0]) << c.name;
            EXPECT_EQ(bank->completedMask, c.completedBefore) << "the popup's command records it";
        }
        game().handleCommand(21);
        gEditorMode = false;
        // The tutorial step is zeroed and command 11, the one leaveTutorial sends, is issued
        // before leaving, so the next case starts from the same screen.
        gTutorialStep = 0;
        game().handleCommand(11);
        game().handleCommand(2);
        runner.runFor(1500);
        ASSERT_EQ(gGameState, GameState::FrontEnd) << c.name;
    }
}

TEST_F(RunOutcome, NoCarMovingForExactly3000MsOfGameTimeIsAGridlock) {
    runWithAStandingCar();
    // 1000 + 1000 + 999 ms makes 2999, one short of 3000, so there is no outcome yet. The next 1
    // ms reaches exactly 3000 and loses.
    for (int step : {1000, 1000, 999}) game().updateRun(step);
    EXPECT_EQ(game().runResult, 0);
    EXPECT_EQ(gGridlockTimer, 2999);
    game().updateRun(1);
    EXPECT_EQ(game().runResult, -1);
    EXPECT_TRUE(game().transitionPlayer->isPlaying(gGuiResources->transition(GuiName::GridlockIn)));

    // The popup lands and the board shakes, then settles where it was.
    const int originX = gBoardOffsetX, originY = gBoardOffsetY;
    // About 62 frames of 16 ms. More than five distinct offsets show the shake, and the last one
    // must equal the offset from before it.
    std::set<std::pair<int, int>> offsets;
    for (int t = 0; t < 1000; t += 16) {
        runner.step();
        offsets.insert({gBoardOffsetX, gBoardOffsetY});
    }
    EXPECT_GT(offsets.size(), 5u);
    EXPECT_EQ(gBoardOffsetX, originX);
    EXPECT_EQ(gBoardOffsetY, originY);
}

TEST_F(RunOutcome, FastForwardReachesTheGridlockInAQuarterOfTheFrames) {
    struct Case {
        bool fast;
        int framesWithout;  // 16 ms of game time per run step, four steps a frame in fast-forward
    };
    // Without fast-forward, 187 frames give 187 × 16 = 2992 ms, under 3000, and frame 188 reaches
    // 3008. In fast-forward, 46 frames give 46 × 4 × 16 = 2944 ms, and frame 47 reaches 3008.
    for (const Case c : {Case{false, 187}, Case{true, 46}}) {
        runWithAStandingCar();
        game().fastForward = c.fast;
        for (int i = 0; i < c.framesWithout; ++i) runner.step();
        EXPECT_EQ(game().runResult, 0) << c.fast;
        runner.step();
        EXPECT_EQ(game().runResult, -1) << c.fast;
        game().handleCommand(21);
        game().handleCommand(2);
        runner.runFor(1500);
    }
}

TEST_F(RunOutcome, AnEmptyBoardNeverGridlocksAndALevelWithNoCarsIsWonAtOnce) {
    startLevel(PlayContext::CareerLevel, gBuiltInBanks[0], 0);
    game().handleCommand(20);
    for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->carsLeftToSend = 0;
    gCarsToSend = 1;
    // 10000 ms, more than three times the gridlock limit, with no car on the board. The timer
    // stays at 0, and with gCarsToSend at 1 nothing wins either.
    runner.runFor(10000);
    EXPECT_EQ(gGridlockTimer, 0);
    EXPECT_EQ(game().runResult, 0);

    game().handleCommand(21);
    // With every port's sendCount at zero, restarting with command 20 counts no cars to send, and
    // a single 16 ms update wins.
    for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->sendCount = 0;
    game().handleCommand(20);
    EXPECT_EQ(gCarsToSend, 0);
    game().updateRun(16);
    EXPECT_EQ(game().runResult, 1);
}

TEST_F(RunOutcome, AGridlockInAnEditorTestRunClearsBackToTheTestButton) {
    startLevel(PlayContext::BankLevel, gBuiltInBanks[1], 0, true);
    // The run button may lack a command just after startLevel, so the test waits for one and keeps
    // it to compare after the gridlock.
    ASSERT_TRUE(runUntil([this] { return runner.element(GuiName::RunButton)->commandId > 0; }, 2000));
    const int testCommand = runner.element(GuiName::RunButton)->commandId;
    ASSERT_TRUE(runner.click(GuiName::RunButton));
    ASSERT_EQ(gGameState, GameState::Running);
    for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->carsLeftToSend = 0;
    gCarsToSend = 1;
    ASSERT_NE(spawnCar(1), nullptr);  // it stands: a gridlock in three seconds
    // The standing car should gridlock after 3000 ms, inside the 5000 ms allowed. The clear button
    // is pressed once it has a command.
    ASSERT_TRUE(runUntil([this] { return runner.element(GuiName::GridlockClearButton)->commandId > 0; }, 5000));
    ASSERT_TRUE(runner.click(GuiName::GridlockClearButton));
    EXPECT_EQ(gGameState, GameState::Planning);
    EXPECT_STREQ(runLabel(), "Test");
    EXPECT_EQ(runner.element(GuiName::RunButton)->commandId, testCommand) << "the editor's own test list";
}
