// Commands by game state: a play code in the front end and a front-end code in a level do
// nothing; the option codes work in both.
#include "game/game_settings.h"  // gHintsEnabled
#include "play_fixture.h"

namespace {
using CommandRouting = PlayFixture;

// Every option once, then again: each flips what it stands for and flips it back.
void expectOptionsWork(HeadlessGame& runner, const char* where) {
    Game& game = runner.game();
    const int hints = gHintsEnabled;
    game.handleCommand(152);
    EXPECT_NE(gHintsEnabled, hints) << where;
    game.handleCommand(152);
    EXPECT_EQ(gHintsEnabled, hints) << where;

    const bool left = gDriveOnLeft != 0;
    game.handleCommand(left ? 154 : 153);
    EXPECT_NE(gDriveOnLeft != 0, left) << where;
    game.handleCommand(left ? 154 : 153);  // already on that side: nothing turns
    EXPECT_NE(gDriveOnLeft != 0, left) << where;
    game.handleCommand(left ? 153 : 154);
    EXPECT_EQ(gDriveOnLeft != 0, left) << where;

    const bool muted = runner.muted;
    game.handleCommand(158);
    EXPECT_NE(runner.muted, muted) << where;
    game.handleCommand(158);
    EXPECT_EQ(runner.muted, muted) << where;
}
}  // namespace

TEST_F(CommandRouting, ACommandFromTheWrongStateDoesNothingAndOptionsWorkEverywhere) {
    for (int code : {20, 2, 5, 6, 21, 24, 27, 42, 251}) game().handleCommand(code);
    EXPECT_EQ(gGameState, GameState::FrontEnd);
    EXPECT_EQ(game().attempts, 0);
    EXPECT_FALSE(gPaused);
    EXPECT_EQ(gBuiltInBanks[0]->completedMask, 0u);
    expectOptionsWork(runner, "front end");

    startLevel(PlayContext::CareerLevel, gBuiltInBanks[0], 0);
    for (int code : {112, 124, 145, 77, 209}) game().handleCommand(code);
    EXPECT_EQ(gGameState, GameState::Planning);
    EXPECT_FALSE(gQuitPending);
    EXPECT_EQ(game().bank, gBuiltInBanks[0]);
    expectOptionsWork(runner, "planning");
    game().handleCommand(20);
    EXPECT_EQ(gGameState, GameState::Running);
    EXPECT_EQ(game().attempts, 1);
    game().handleCommand(20);
    EXPECT_EQ(game().attempts, 1) << "a run already running is not started again";
}
