// The tutorials' steps on the built archive: where each tutorial begins, what the bubbles'
// cues do, the steps that play moves on, and the cues that find nothing to act on.
#include <climits>

#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/colour_panel.h"
#include "game/timed/timed_requests.h"
#include "game/timed/timed_state.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "headless_fixture.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/play_session.h"

namespace {
class TutorialSteps : public HeadlessFixture {
protected:
    // Several tests here set gDriveOnLeft to 0, so resetting it to 1 after each test keeps later
    // tests on the left-hand side whatever order they run in.
    void TearDown() override { gDriveOnLeft = 1; }

    // The level shown as the game shows it, before its tutorial begins.
    Level* enter(LevelBank* bank, int index, bool timed) {
        // The game state, timed flag, bank and index are all set before setCurrentLevel and
        // resetBoard run, so the level is loaded under the same settings the tutorial code will
        // read.
        gGameState = GameState::Planning;
        gTimedMode = timed;
        game().bank = bank;
        game().levelIndex = index;
        Level* level = bank->levels[index];
        setCurrentLevel(level, true);
        resetBoard(true);
        // Clearing the step and bubble makes each call start with no tutorial running, even when a
        // loop enters several levels in turn.
        gTutorialStep = 0;
        gTutorialBubble = nullptr;
        // With the board panel disabled here, any later boardOn() result shows whether the cue
        // itself turned the board back on.
        game().elements.boardPanel->flags &= ~ElementFlag::Enabled;
        return level;
    }
    Level* enterFirstBank(int index) { return enter(gBuiltInBanks[0], index, false); }
    // The timed tutorial is level 10 of the timed bank, always entered in timed mode.
    Level* enterTimedTutorial() { return enter(gTimedModeBank, 10, true); }

    // Looks up the transition resource by its number and asks the player whether that transition
    // is running.
    bool playing(int transition) {
        return game().transitionPlayer->isPlaying(gGuiResources->transition(transition));
    }
    bool boardOn() { return game().elements.boardPanel->hasFlags(ElementFlag::Enabled); }
    // Both checks are needed: the global pointer could name the bubble while the runner no longer
    // shows it, or the other way round.
    void expectBubble(int bubble, const char* what) {
        EXPECT_EQ(gTutorialBubble, gGuiResources->findElement(bubble)) << what;
        EXPECT_TRUE(runner.isAttached(bubble)) << what;
    }
};
}  // namespace

TEST_F(TutorialSteps, EachFirstBankLevelOpensItsOwnBubble) {
    struct Case {
        int level, transition, bubble, step;
    };
    // The first step is ten times the level's number plus eleven: level 3 gives step 41 and bubble
    // 129.
    for (const Case& c : {Case{0, 76, 120, 11}, Case{1, 80, 124, 21}, Case{2, 83, 127, 31}, Case{3, 85, 129, 41},
                          Case{4, 89, 133, 51}, Case{5, 93, 137, 61}}) {
        enterFirstBank(c.level);
        game().startTutorial();
        EXPECT_EQ(gTutorialStep, c.step) << c.level;
        EXPECT_TRUE(playing(c.transition)) << c.level;
        expectBubble(c.bubble, "first bank");
    }
    // Another bank's level has no tutorial.
    enter(gBuiltInBanks[1], 0, false);
    game().startTutorial();
    EXPECT_EQ(gTutorialStep, 0);
}

TEST_F(TutorialSteps, TheHintLevelRevealsItsFirstTwoHintsAtOnce) {
    Level* level = enterFirstBank(2);
    // Without two hints, the bitmask check below could not pass, so the test stops here instead.
    ASSERT_GE(level->hintCount, 2);
    level->revealedHints = 0;
    gHintsRevealed = false;
    game().startTutorial();
    // Only bits 0 and 1 of revealedHints are checked, so hints beyond the first two may be in any
    // state.
    EXPECT_EQ(level->revealedHints & 3, 3);
    EXPECT_TRUE(gHintsRevealed);
}

TEST_F(TutorialSteps, DriveSidePicturesFollowTheLoadedLevels) {
    for (int left : {1, 0}) {
        gDriveOnLeft = static_cast<uint8_t>(left);
        enterFirstBank(1);
        game().startTutorial();
        // For each side exactly one of each pair is visible: 2105 and 2017 when keeping left, 2141
        // and 2022 when keeping right.
        EXPECT_EQ(gGuiResources->findElement(2105)->hasFlags(ElementFlag::Visible), left == 1);
        EXPECT_EQ(gGuiResources->findElement(2141)->hasFlags(ElementFlag::Visible), left == 0);
        // Cue 187 moves to step 12 (see the table below), whose bubble holds the second pair of
        // pictures.
        game().handleTutorialCue(187);
        EXPECT_EQ(gGuiResources->findElement(2017)->hasFlags(ElementFlag::Visible), left == 1);
        EXPECT_EQ(gGuiResources->findElement(2022)->hasFlags(ElementFlag::Visible), left == 0);
    }
}

TEST_F(TutorialSteps, EveryCueSetsItsStepBubbleAndBoard) {
    struct Case {
        int code;
        bool timed;
        int step;
        int bubble;    // -1: the bubble is forgotten
        int detached;  // shown first, gone after the cue
        bool boardOn;
    };
    // The cues from 233 on all end with step 0, no bubble and the board enabled; each also removes
    // the bubble shown before it.
    const Case cases[] = {
        {187, false, 12, 121, -1, false}, {188, false, 13, 122, -1, true},  {190, false, 42, 130, -1, false},
        {191, false, 43, 131, -1, true},  {193, false, 52, 134, -1, false}, {194, false, 53, 135, -1, false},
        {195, false, 54, 136, -1, true},  {197, false, 62, 139, -1, true},  {202, false, 33, 141, -1, true},
        {230, true, 102, 145, -1, false}, {231, true, 103, 146, -1, false}, {233, true, 0, -1, 149, true},
        {237, true, 0, -1, 147, true},    {239, true, 0, -1, 150, true},    {241, true, 0, -1, 148, true},
        {243, true, 0, -1, 151, true},    {245, true, 0, -1, 152, true},
    };
    for (const Case& c : cases) {
        // Every first-bank cue is tried on level index 3, whichever level its step belongs to.
        if (c.timed) enterTimedTutorial();
        else enterFirstBank(3);
        // Putting the bubble on screen first, through transition 110 at step 151, is what lets the
        // check below prove that the cue removed it.
        if (c.detached >= 0) game().showTutorialStep(110, c.detached, 151);
        game().handleTutorialCue(c.code);
        EXPECT_EQ(gTutorialStep, c.step) << c.code;
        EXPECT_EQ(boardOn(), c.boardOn) << c.code;
        if (c.bubble >= 0) expectBubble(c.bubble, "cue");
        else EXPECT_EQ(gTutorialBubble, nullptr) << c.code;
        if (c.detached >= 0) {
            EXPECT_FALSE(runner.isAttached(c.detached)) << c.code;
        }
    }
}

TEST_F(TutorialSteps, TheTimedTutorialIsPrimedByHandAndItsArrowsPlaced) {
    struct Case {
        int left;
        int column;
        int turn;  // arrow 1's direction
    };
    // Keeping right mirrors the column across the eight columns (7 − 3 = 4) and flips the turn
    // from west (2) to east (0).
    for (const Case& c : {Case{1, 3, 2}, Case{0, 4, 0}}) {
        gDriveOnLeft = static_cast<uint8_t>(c.left);
        Level* level = enterTimedTutorial();
        game().startTutorial();
        EXPECT_EQ(gTutorialStep, 101);
        EXPECT_TRUE(playing(106));
        EXPECT_TRUE(gInTimedTutorial);
        EXPECT_EQ(gTutorialDeliveriesLeft, 3);
        // At the start the request timer is INT_MAX, so no request comes until cue 233 sets it to
        // 10000.
        EXPECT_EQ(gRequestTimerMs, INT_MAX);

        game().handleTutorialCue(230);
        const CarPort& receiver = *level->carPorts[6];
        EXPECT_EQ(receiver.receiveColours, 1u);
        EXPECT_EQ(receiver.receiveLength, 1);
        EXPECT_EQ(receiver.carsToReceive, 65535);
        EXPECT_EQ(receiver.receiveRequestMs, INT_MAX);
        const CarPort& sender = *level->carPorts[1];
        EXPECT_EQ(sender.sendColours, 1u);
        EXPECT_EQ(sender.carsLeftToSend, gPlaySession.carsPerRequest);
        EXPECT_EQ(sender.sendInterval, 1000);
        EXPECT_EQ(sender.bonusCarIndex, -1);
        EXPECT_EQ(sender.carSpeed, gPlaySession.carSpeed());
        EXPECT_EQ(gSelectedColour, 1);

        // Zeroing the count first means the 2 expected below counts only the arrows cue 231
        // placed.
        gPlacedArrowCount = 0;
        game().handleTutorialCue(231);
        const ArrowPiece& turn = *level->arrows[1];
        const ArrowPiece& up = *level->arrows[0];
        EXPECT_TRUE(turn.isOnTile(c.column, 4)) << c.left;
        EXPECT_TRUE(up.isOnTile(c.column, 6)) << c.left;
        EXPECT_EQ(turn.direction, c.turn);
        EXPECT_EQ(up.direction, 3);
        EXPECT_EQ(turn.colourSet, 1);
        // gObjectGrid is indexed by row times 8 plus column: arrow 1 on the left side sits at 4 ×
        // 8 + 3 = 35.
        EXPECT_EQ(gObjectGrid[4 * 8 + c.column], &turn);
        EXPECT_EQ(gObjectGrid[6 * 8 + c.column], &up);
        EXPECT_EQ(gPlacedArrowCount, 2);
    }
}

// Cue 233 (the arrows' bubble) starts the requests; the third delivery then opens bubble 149
// through transition 107 at step 104, none of which the first wrong delivery (transition 110,
// bubble 147, step 151) or the start (bubble 144) uses; once shown it never comes back.
TEST_F(TutorialSteps, TheThirdDeliveryOpensABubbleOfItsOwn) {
    enterTimedTutorial();
    game().startTutorial();
    game().handleTutorialCue(233);
    EXPECT_EQ(gTutorialStep, 0);
    EXPECT_EQ(gTutorialRequestCount, 0);
    EXPECT_EQ(gRequestTimerMs, 10000);
    EXPECT_EQ(gCurrentLevel->carPorts[6]->receiveRequestMs, 1000);
    EXPECT_EQ(gCurrentLevel->carPorts[1]->sendRequestMs, 1000);

    game().onTimedTutorialDelivery();
    game().onTimedTutorialDelivery();
    // The first two deliveries leave the step at 0; only the third opens the bubble.
    EXPECT_EQ(gTutorialStep, 0);
    game().onTimedTutorialDelivery();
    EXPECT_EQ(gTutorialStep, 104);
    EXPECT_TRUE(playing(107));
    EXPECT_FALSE(playing(110));
    expectBubble(149, "delivered");
    EXPECT_FALSE(runner.isAttached(147));

    game().handleCommand(11);  // its button closes it
    EXPECT_EQ(gTutorialStep, 0);
    EXPECT_FALSE(runner.isAttached(149));
    // One more delivery, with one left, keeps step 0, so bubble 149 does not open a second time.
    gTutorialDeliveriesLeft = 1;
    game().onTimedTutorialDelivery();
    EXPECT_EQ(gTutorialStep, 0);
}

TEST_F(TutorialSteps, TheFastForwardBubbleOpensWhenTheColouredArrowsHaveRun) {
    enterFirstBank(3);
    gTutorialStep = 43;
    // The timer counts down only while the cars run; 4999 ms leaves 1 ms, and the next 1 ms
    // reaches zero and moves on to step 44.
    gTutorialTimer = 5000;
    gGameState = GameState::Running;
    game().updateTutorialTimer(4999);
    EXPECT_EQ(gTutorialStep, 43);
    game().updateTutorialTimer(1);
    EXPECT_EQ(gTutorialStep, 44);
    EXPECT_TRUE(playing(88));
    expectBubble(132, "fast-forward");
}

TEST_F(TutorialSteps, CuesFindNothingToActOnWhereTheLevelLacksIt) {
    // The first level has three car-ports and one arrow: the timed tutorial's car-ports 1 and 6
    // and its second arrow are not there.
    Level* level = enterFirstBank(0);
    ASSERT_LT(level->carPortCount, 7);
    ASSERT_LT(level->arrowCount, 2);
    // A copy taken before the cues run, so the fields compared afterwards show whether any cue
    // wrote to car-port 1.
    const CarPort before = *level->carPorts[1];
    gPlacedArrowCount = 0;
    // Cue 230 would prime car-ports 1 and 6, 231 would place two arrows and 233 would start the
    // requests; on this level none of them may act.
    for (int cue : {230, 231, 233}) game().handleTutorialCue(cue);
    EXPECT_EQ(level->carPorts[1]->sendColours, before.sendColours);
    EXPECT_EQ(level->carPorts[1]->sendRequestMs, before.sendRequestMs);
    EXPECT_FALSE(level->arrows[0]->isPlaced());
    EXPECT_EQ(gPlacedArrowCount, 0);
}

TEST_F(TutorialSteps, ACueSentInTheFrontEndDoesNothing) {
    gGameState = GameState::FrontEnd;
    gTutorialStep = 0;
    gTutorialBubble = nullptr;
    // Each code is sent both as a command and as a cue, so neither path may open a bubble or
    // change the step outside a level.
    for (int cue : {187, 188, 202, 230, 231, 233}) {
        game().handleCommand(cue);
        game().handleTutorialCue(cue);
    }
    EXPECT_EQ(gTutorialStep, 0);
    EXPECT_EQ(gTutorialBubble, nullptr);
    for (int bubble : {121, 122, 141, 145, 146}) EXPECT_FALSE(runner.isAttached(bubble)) << bubble;
}
