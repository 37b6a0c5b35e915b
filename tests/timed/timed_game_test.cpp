// Timed games played headless on the built archive by a scripted player: to the results by
// the meter and by the clock, the score into the high-score table and back from the
// registry, the same score from the same seed; and the four arrows placed by the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/host/headless_game.h"
#include "app/memory_registry_store.h"
#include "app/registry_store.h"
#include "core/crt_random.h"
#include "game/core/game.h"
#include "game/front_end/front_end_command.h"
#include "game/core/game_globals.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/high_score_blob.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/bonus_event.h"
#include "game/timed/colour_panel.h"
#include "game/timed/spotlight.h"
#include "game/timed/timed_state.h"
#include "gui/gui_element.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/play_session.h"
#include "timed_router.h"

using namespace timed_router;

namespace {

enum class Player { Idle, Router };

struct Outcome {
    int runResult = 0;
    int32_t clockMs = 0;
    float meter = 0;
    int32_t score = 0;
    bool transitionPlaying = false;
    int32_t playedMs = 0;
    bool boardTakesInput = true;
    bool resultsShown = false;
    bool celebrating = false;
};

// Starts a timed game from the timed menu's command and waits until its level has opened.
void startTimedGame(HeadlessGame& runner, unsigned seed, int difficulty, int32_t budgetMs) {
    runner.runFor(2000);
    crtSrand(seed);
    gTimedDifficulty = difficulty;
    gTimedTutorialEnabled = 0;
    runner.game().handleCommand(FrontEndCommand::StartTimedMode);
    gPlaySession.timeBudgetMs = budgetMs;  // read when the level starts, once the menu has closed
    Game& game = runner.game();
    for (int i = 0; i < 400 && !(gGameState == GameState::Planning && game.zoom >= 1.0f); ++i) runner.step();
}

// What the player does once the final results show (nothing by default).
using AfterResults = void (*)(HeadlessGame&);

Outcome playTimedGame(unsigned seed, Player player, int32_t budgetMs, AfterResults after = nullptr) {
    HeadlessGame runner{CORVANEL_GAME_FOLDER};
    Outcome out;
    crtSrand(seed);  // the menu's backdrop draws from the generator from the start on
    if (!runner.start()) {
        ADD_FAILURE() << runner.startError();
        return out;
    }
    startTimedGame(runner, seed, 2, budgetMs);
    Game& game = runner.game();
    for (int frame = 0; frame < 400 * 1000 / 16 && game.runResult == 0; ++frame) {
        if (player == Player::Router && frame % 32 == 0) routeOneColour(runner);
        runner.step();
        if (frame % 64 == 0) runner.drawFrame();  // the pictures of the game's states, now and then
    }
    out.runResult = game.runResult;
    out.celebrating = game.celebrating;
    out.playedMs = budgetMs - gLevelClockMs;
    out.boardTakesInput = game.elements.boardPanel->hasFlags(ElementFlag::Enabled);
    out.clockMs = gLevelClockMs;
    out.meter = gPlaySession.meter;
    out.score = gPlaySession.levelStats.score + gPlaySession.totals.score;
    for (int t : {GuiName::ResultsWon, GuiName::ResultsLost, GuiName::ResultsTimeUp})
        out.transitionPlaying = out.transitionPlaying || game.transitionPlayer->isPlaying(gGuiResources->transition(t));
    runner.runFor(1000);
    out.resultsShown = runner.isAttached(GuiName::ResultsSheet);
    if (after) after(runner);
    return out;
}

// Shown and taking clicks: the element and everything it lies in visible and enabled.
bool clickable(HeadlessGame& runner, int number) {
    if (!runner.isAttached(number)) return false;
    for (const GuiElement* e = runner.element(number); e; e = e->parent)
        if (!e->hasFlags(ElementFlag::Visible) || !e->hasFlags(ElementFlag::Enabled)) return false;
    return true;
}

// Past the final results: on once the sheet has revealed its last row, the high-score entry
// with a typed name, and OK.
void enterHighScoreAsRouter(HeadlessGame& runner) {
    for (int i = 0; i < 4000 && !clickable(runner, GuiName::ResultsContinue); ++i) runner.step();
    ASSERT_TRUE(runner.click(GuiName::ResultsContinue));
    for (int i = 0; i < 200 && !clickable(runner, GuiName::NameEntryOk); ++i) runner.step();
    ASSERT_TRUE(clickable(runner, GuiName::NameEntryOk)) << "the score should rank and open the name entry";
    for (const char c : std::string("ROUTER")) runner.typeChar(c);
    ASSERT_TRUE(runner.click(GuiName::NameEntryOk));
    runner.runFor(1500);
}

TEST(TimedGame, AnIdlePlayerLosesByTheMeter) {
    const Outcome out = playTimedGame(7, Player::Idle, 300000);
    EXPECT_EQ(out.runResult, -1);
    EXPECT_LE(out.meter, -1.0f);
    EXPECT_GT(out.clockMs, 0);
    EXPECT_TRUE(out.transitionPlaying);
    EXPECT_FALSE(out.boardTakesInput);
    EXPECT_TRUE(out.resultsShown);
    EXPECT_FALSE(out.celebrating) << "sparkles are a won level's";
    std::printf("idle game: %d ms played, meter %.2f\n", out.playedMs, out.meter);
}

TEST(TimedGame, TheResultsSheetIsLeftOnlyByItsOwnButton) {
    // Space as the sheet arrives: no pause menu, whose Exit would leave the rank's bonus
    // unpaid for the next game's sheet to pay.
    HeadlessGame runner{CORVANEL_GAME_FOLDER};
    ASSERT_TRUE(runner.start()) << runner.startError();
    startTimedGame(runner, 7, 2, 300000);
    Game& game = runner.game();
    for (int frame = 0; frame < 400 * 1000 / 16 && game.runResult == 0; ++frame) runner.step();
    ASSERT_EQ(game.runResult, -1);
    runner.typeKey(' ');
    runner.runFor(100);
    EXPECT_FALSE(gPaused);
    EXPECT_TRUE(runner.isAttached(GuiName::ResultsSheet));
}

TEST(TimedGame, ARouterPlaysToTheClockAndItsScoreIsKeptAndRepeatable) {
    // A store of the test's own, so that test programs running beside it see nothing of it,
    // and an empty table, so that the router's score ranks.
    MemoryRegistryStore store;
    struct Restore {
        ~Restore() { setRegistryStore(nullptr); }
    } restore;
    setRegistryStore(&store);
    gHighScoreTables[2 - 1].reset(0);

    const Outcome first = playTimedGame(11, Player::Router, 150000, enterHighScoreAsRouter);
    EXPECT_EQ(first.runResult, -1);
    EXPECT_EQ(first.clockMs, 0);
    EXPECT_GT(first.meter, -1.0f);
    EXPECT_GT(first.score, 0);
    EXPECT_TRUE(first.transitionPlaying);
    EXPECT_TRUE(first.resultsShown);

    // The score, with the rank's bonus the sheet added, went into the difficulty's table
    // under the typed name and was saved: a game started again reads it back from the store.
    HighScoreTable& table = gHighScoreTables[2 - 1];
    int rank = -1;
    for (int i = 0; i < kHighScoreEntries && rank < 0; ++i)
        if (std::string(table.names[i].text()) == "ROUTER") rank = i;
    ASSERT_GE(rank, 0);
    const int stored = table.scores[rank];
    EXPECT_GE(stored, first.score);
    table.reset(0);
    {
        HeadlessGame again{CORVANEL_GAME_FOLDER};
        ASSERT_TRUE(again.start()) << again.startError();
    }
    EXPECT_EQ(table.scores[rank], stored);
    EXPECT_STREQ(table.names[rank].text(), "ROUTER");

    const Outcome second = playTimedGame(11, Player::Router, 150000);
    std::printf("router scores %d %d\n", first.score, second.score);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.meter, first.meter);
}

TEST(TimedGame, BonusEventsActOnTheLevelBeingPlayed) {
    HeadlessGame runner{CORVANEL_GAME_FOLDER};
    ASSERT_TRUE(runner.start()) << runner.startError();
    startTimedGame(runner, 5, 3, 300000);
    Game& game = runner.game();
    runner.runFor(10000);  // requests out, then on until cars are on the board (they come and go)
    for (int i = 0; i < 2000 && gActiveCarCount == 0; ++i) runner.step();
    ASSERT_GT(gActiveCarCount, 0);

    const int32_t score = gPlaySession.levelStats.score;
    game.applyBonusEvent(BonusEvent::PayRise5000, 0, 0);
    EXPECT_EQ(gPlaySession.levelStats.score, score + 15000);

    const int32_t clock = gLevelClockMs;
    game.applyBonusEvent(BonusEvent::ExtraTime, 0, 0);
    EXPECT_EQ(gLevelClockMs, clock + 30000);

    const int32_t colours = gPlaySession.colourSet;
    gPlaySession.colourSet = 1 << CarColour::Emergency;  // no plain colour to ask for
    std::vector<uint32_t> before;
    for (int i = 0; i < gCarPortCount; ++i) before.push_back(gCarPorts[i]->receiveColours);
    game.applyBonusEvent(BonusEvent::ColorCraze, 0, 0);
    game.applyBonusEvent(BonusEvent::RushHour, 0, 0);
    for (int i = 0; i < gCarPortCount; ++i) EXPECT_EQ(gCarPorts[i]->receiveColours, before[i]);
    gPlaySession.colourSet = colours;

    game.applyBonusEvent(BonusEvent::EmptyStreets, 0, 0);
    EXPECT_EQ(gActiveCarCount, 0);
    for (int i = 0; i < gCarPortCount; ++i) {
        EXPECT_EQ(gCarPorts[i]->sendLength + gCarPorts[i]->receiveLength, 0);
        EXPECT_EQ(gCarPorts[i]->carsLeftToSend, 0);
    }
    runner.runFor(1000);  // and the level plays on
    EXPECT_EQ(game.runResult, 0);
}

TEST(TimedGame, TheSpotlightShadesARingOnlyWhenItHasACarPort) {
    HeadlessGame runner{CORVANEL_GAME_FOLDER};
    ASSERT_TRUE(runner.start()) << runner.startError();
    startTimedGame(runner, 5, 2, 300000);
    auto shadeTriangles = [&] {
        runner.step();
        runner.drawFrame();
        int n = 0;
        for (const RecordedCall& call : runner.renderer().callsOf("drawTriangle3D")) n += call.colours[0] == 0x80000000u;
        return n;
    };
    gSpotlightPort = nullptr;
    startSpotlight();  // no wrong delivery yet: nowhere to go, so no spotlight
    EXPECT_EQ(shadeTriangles(), 0);
    gSpotlightPort = gCarPorts[0];
    startSpotlight();
    EXPECT_EQ(shadeTriangles(), 64);
    clearSpotlight();
}

TEST(TimedGame, TheAimedArrowIsDrawnInFrontOfTheCarsAndDecorations) {
    HeadlessGame runner{CORVANEL_GAME_FOLDER};
    ASSERT_TRUE(runner.start()) << runner.startError();
    startTimedGame(runner, 3, 2, 300000);
    const int x = tileScreenX(4), y = tileScreenY(8);  // low on the board: every lamp is drawn before
    runner.moveTo(x, y);
    runner.step();
    runner.drawFrame();
    float depth = -1.0f, ghostDepth = -1.0f;
    for (const RecordedCall& call : runner.renderer().calls()) {
        if (call.op == "setDepth") depth = call.args[0];
        if (call.op == "drawSpritePartTinted" && call.args[0] == x - 16 && call.args[1] == y - 16) ghostDepth = depth;
    }
    EXPECT_EQ(ghostDepth, 5.0f);
}

TEST(TimedGame, TheFourArrowsFollowThePointer) {
    HeadlessGame runner{CORVANEL_GAME_FOLDER};
    ASSERT_TRUE(runner.start()) << runner.startError();
    startTimedGame(runner, 3, 2, 300000);
    std::vector<std::pair<int, int>> junctions;
    for (int y = 0; y < kBoardRows; ++y)
        for (int x = 0; x < kBoardColumns; ++x)
            if (gTileCodes[y * kBoardColumns + x] >= kTileFirstTJunction &&
                gTileCodes[y * kBoardColumns + x] <= kTileCrossroads)
                junctions.push_back({x, y});
    ASSERT_EQ(junctions.size(), 4u);
    gTileCodes[0] = kTileCrossroads;  // a fifth junction, in a corner no car reaches
    junctions.push_back({0, 0});
    auto click = [&](std::pair<int, int> tile) {
        runner.pressAt(tileScreenX(tile.first), tileScreenY(tile.second));
        runner.releaseAt(tileScreenX(tile.first), tileScreenY(tile.second));
    };
    for (int i = 0; i < 5; ++i) click(junctions[i]);
    EXPECT_EQ(gPlacedArrowCount, 4);
    EXPECT_FALSE(gObjectGrid[junctions[0].second * kBoardColumns + junctions[0].first]);  // the oldest moved on
    EXPECT_TRUE(gArrows[3]->isOnTile(junctions[4].first, junctions[4].second));
    EXPECT_EQ(gPlaySession.levelStats.arrowsPlaced, 5);

    runner.typeKey(kVkLeft);
    click(junctions[2]);
    EXPECT_TRUE(gArrows[3]->isOnTile(junctions[2].first, junctions[2].second));
    EXPECT_EQ(gArrows[3]->direction, Direction::West);  // Left turns North back to West

    runner.rightPressAt(tileScreenX(junctions[1].first), tileScreenY(junctions[1].second));
    EXPECT_EQ(gPlacedArrowCount, 3);
    EXPECT_FALSE(gArrows[3]->isPlaced());
}

}  // namespace
