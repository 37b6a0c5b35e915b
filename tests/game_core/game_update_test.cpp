// The update on the fake clock: the letterbox's timings in and out of the front end and of
// a level, the level clock, focus loss and a stopped game.
#include <algorithm>

#include "audio/sound_group.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "gui/counter_element.h"
#include "gui/gui_element.h"
#include "gui/input_state.h"
#include "gui/scaling_group_element.h"
#include "headless_fixture.h"

namespace {
// Every test here starts two seconds in, with the letterbox open and the front-end menu armed.
class GameUpdate : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        runner.runFor(2000);  // the front end is open and its menu armed
    }
    // Puts the game straight into a state and zoom, without going through the menus, so each
    // timing can be checked from a known start.
    void enterLevel(GameState state, float zoom) {
        gGameState = state;
        gCurrentBackdrop = gPauseBackdrop;  // any backdrop lets a level open
        game().zoom = zoom;
    }
};
}  // namespace

// Rates follow from the frame counts at 16 ms each. Opening a level adds 0.0008 per ms: 78 frames
// are 1248 ms and give 0.9984, and the 79th is clamped to 1. Closing takes 0.001 per ms: 62 frames
// are 992 ms and leave 0.008, and the 63rd is clamped to 0.
TEST_F(GameUpdate, TheLetterboxOpensAndClosesInTheirTimes) {
    struct Case {
        const char* name;
        GameState state;
        float from;
        bool quit;
        int framesBefore;  // frames after which the zoom has not yet arrived
        float to;
    };
    const Case cases[] = {
        {"a level opens in 1250 ms", GameState::Planning, 0.0f, false, 78, 1.0f},
        {"a level closes in 1000 ms", GameState::LeavingLevel, 1.0f, false, 62, 0.0f},
        {"the front end closes in 1000 ms to quit", GameState::FrontEnd, 1.0f, true, 62, 0.0f},
    };
    for (const Case& c : cases) {
        enterLevel(c.state, c.from);
        gQuitPending = c.quit;
        for (int i = 0; i < c.framesBefore; ++i) runner.step();
        // The zoom has not yet arrived but is within 0.02 of it, which pins down the frame on
        // which it arrives.
        EXPECT_NE(game().zoom, c.to) << c.name;
        EXPECT_NEAR(game().zoom, c.to, 0.02f) << c.name;
        runner.step();
        EXPECT_EQ(game().zoom, c.to) << c.name;
        // Only a front-end close with a quit pending posts the quit and stops the game, and both
        // happen on the frame the zoom reaches 0.
        EXPECT_EQ(runner.quitPosted, c.quit) << c.name;
        EXPECT_EQ(gGameStopped, c.quit) << c.name;
        // Cleared so that the next case, and the fixture's later updates, run on a game that is
        // not stopped.
        gGameStopped = gQuitPending = false;
    }
}

TEST_F(GameUpdate, HidingTheBackdropFreezesALevelsZoomIn) {
    enterLevel(GameState::Planning, 0.0f);
    runner.runFor(496);  // 31 updates
    const float opened = game().zoom;
    // 31 × 16 ms = 496 ms at 0.0008 per ms gives 0.3968.
    EXPECT_NEAR(opened, 31 * 16 * 0.0008f, 1e-4f);
    // After command 249, a further second of updates must leave the zoom where it was.
    game().handleCommand(249);
    runner.runFor(1000);
    EXPECT_EQ(game().zoom, opened);
}

TEST_F(GameUpdate, ThePuzzleClockShowsHoursMinutesAndSeconds) {
    enterLevel(GameState::Planning, 1.0f);
    // The step adds 16 ms, giving 3 725 000 ms = 3725 s = 1 h 2 min 5 s. The counter packs this as
    // hours × 10000 + minutes × 100 + seconds, which is 10205.
    gLevelClockMs = 3725 * 1000 - 16;  // 1 h 2 min 5 s after this update
    runner.step();
    EXPECT_EQ(game().clockCounter->value, 10205);
    gLevelClockMs = -5000;  // a start below zero shows zero
    runner.step();
    EXPECT_EQ(game().clockCounter->value, 0);
}

// The pause button is enabled in both states so that only the state decides whether a command is
// sent. The focus is then lost for 160 ms, which is ten updates.
TEST_F(GameUpdate, LosingTheFocusSilencesEveryGroupAndOpensThePauseMenuOnce) {
    for (GameState state : {GameState::FrontEnd, GameState::Planning}) {
        enterLevel(state, 1.0f);
        game().elements.pauseButton->flags |= ElementFlag::Enabled;
        const size_t before = runner.commands().size();
        runner.windowActive = false;
        runner.runFor(160);
        for (int group : {kEffectsGroup, kStreamGroup, kAmbientGroup}) {
            EXPECT_EQ(gSoundGroups[group].master, 0.0f);
            EXPECT_EQ(gSoundGroups[group].level, 0.0f);
        }
        // Only the commands sent during the ten inactive updates: the front end sends none, and a
        // level sends 27 exactly once, not once per update.
        const std::vector<int> sent(runner.commands().begin() + static_cast<long>(before), runner.commands().end());
        EXPECT_EQ(sent, state == GameState::FrontEnd ? std::vector<int>{} : std::vector<int>{27});
        EXPECT_TRUE(gAudioSuspended);
        runner.windowActive = true;
        // A single update with the window active again resumes audio and restores the effects
        // group's master level.
        runner.step();
        EXPECT_FALSE(gAudioSuspended);
        EXPECT_GT(gSoundGroups[kEffectsGroup].master, 0.0f);
    }
}

// Nothing moves while gGameStopped holds: not the level clock, not the zoom, and no fill or sprite
// is drawn.
TEST_F(GameUpdate, AStoppedGameNeitherUpdatesNorDraws) {
    gGameStopped = true;
    const float zoom = game().zoom;
    gLevelClockMs = 0;
    gGameState = GameState::Planning;
    runner.runFor(160);
    runner.drawFrame();
    EXPECT_EQ(gLevelClockMs, 0);
    EXPECT_EQ(game().zoom, zoom);
    EXPECT_EQ(runner.renderer().count("fillRect") + runner.renderer().count("drawSprite"), 0);
    // Cleared so that the fixture's teardown does not leave later tests with a stopped game.
    gGameStopped = false;
}

TEST_F(GameUpdate, SpaceOpensThePauseMenuOnlyWhileThePauseButtonIsEnabled) {
    enterLevel(GameState::Planning, 1.0f);
    GuiElement* pause = game().elements.pauseButton;
    for (bool enabled : {false, true}) {
        if (enabled) pause->flags |= ElementFlag::Enabled;
        else pause->flags &= ~ElementFlag::Enabled;
        const size_t before = runner.commands().size();
        // Whether or not the Space opens anything, it is consumed, as the keyCount check below
        // shows.
        runner.typeChar(' ');
        EXPECT_EQ(runner.commands().size() - before, enabled ? 1u : 0u);
        EXPECT_EQ(gInput->keyCount, 0) << "a Space that cannot pause does not wait to pause later";
    }
    // The one command, sent by the pass with the button enabled.
    EXPECT_EQ(runner.commands().back(), 27);
}

TEST_F(GameUpdate, TheTitleBannerSlidesInHoldsAndSlidesOut) {
    game().bank = gBuiltInBanks[1];  // the first bank, which teaches itself, shows no banner
    enterLevel(GameState::Planning, 0.99f);  // the first update ends the zoom-in and starts the banner
    GuiElement* banner = game().elements.levelNameBanner;
    struct Case {
        int updates;  // in all since the banner started
        // With e at 1 the banner rests at y = 32, which is its hold position. It is 0.4 of the way
        // in after 25 updates, and has slid back out to 0.2 after 300.
        float y;      // e * 96 - 64
    };
    int done = 0;
    for (const Case& c : {Case{25, 0.4f * 96 - 64}, Case{100, 32.0f}, Case{300, 0.2f * 96 - 64}}) {
        // done carries over between cases, so each case only adds the updates that take it up to
        // its total.
        for (; done < c.updates; ++done) runner.step();
        EXPECT_NEAR(banner->rect.y, c.y, 1e-3f) << c.updates;
        // The banner stays centred on a 512-pixel width throughout.
        EXPECT_EQ(banner->rect.x, (512 - banner->rect.w) / 2);
    }
}

TEST_F(GameUpdate, ALevelStartClosesTheFrontEndStashesItAndBringsInThePuzzleHud) {
    ASSERT_TRUE(runner.isAttached(GuiName::MenuQuitButton));
    EXPECT_TRUE(gRandomCarColours);
    gLevelStartRequested = true;
    // 62 updates close the front end's letterbox to 0.008, so the state and the menu are still
    // those of the front end.
    runner.runFor(992);
    EXPECT_EQ(gGameState, GameState::FrontEnd);
    EXPECT_TRUE(runner.isAttached(GuiName::MenuQuitButton));
    // The 63rd update closes the letterbox, and the level begins on that same update.
    runner.step();
    EXPECT_EQ(gGameState, GameState::Planning);
    // At most one update of opening, at 0.0008 per ms × 16 ms.
    EXPECT_NEAR(game().zoom, 0.0f, 16 * 0.0008f + 1e-6f);  // the level's backdrop opens it from this update on
    EXPECT_FALSE(gRandomCarColours);
    EXPECT_FALSE(runner.isAttached(GuiName::MenuQuitButton));  // kept on the stash root
    runner.runFor(1000);
    EXPECT_TRUE(runner.isAttached(GuiName::PauseButton));
    EXPECT_TRUE(game().elements.boardPanel->hasFlags(ElementFlag::Enabled));
    // Cleared so the request does not carry into later updates.
    gLevelStartRequested = false;
}

TEST_F(GameUpdate, TheMainMenuSignsBreatheWhileTheFrontEndIsShown) {
    float least = 10.0f, most = 0.0f;
    // 125 updates cover just under two seconds, one full cycle of the tween, sampling its least
    // and greatest scale.
    for (int t = 0; t < 2000; t += 16) {
        runner.step();
        const float scale = game().elements.pulseLeader->groupScale;
        least = std::min(least, scale);
        most = std::max(most, scale);
        // The follower must copy the leader's scale on every update, not merely end up equal to
        // it.
        ASSERT_EQ(game().elements.pulseFollower->groupScale, scale);
    }
    EXPECT_LT(least, 1.27f);  // the tween runs from 1.5 to 1.25 and back in two seconds
    EXPECT_GT(most, 1.48f);
}
