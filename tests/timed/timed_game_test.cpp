// Timed games played headless on the built archive by a scripted player: to the results by
// the meter and by the clock, the score into the high-score table and back from the
// registry, the same score from the same seed; and the four arrows placed by the pointer.
#include <gtest/gtest.h>

#include <memory>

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

namespace {

constexpr unsigned kVkLeft = 0x25, kVkUp = 0x26;
constexpr int kDx[4] = {1, 0, -1, 0}, kDy[4] = {0, 1, 0, -1};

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

// The screen point of a tile's centre.
int tileScreenX(int x) { return gBoardOffsetX + x * kTileUnits + kTileUnits / 2; }
int tileScreenY(int y) { return gBoardOffsetY + y * kTileScreenHeight + kTileScreenHeight / 2; }

bool arrowThere(int x, int y, int colour, int direction) {
    for (int i = 0; i < kTimedArrowCount && i < gArrowCount; ++i) {
        const ArrowPiece& a = *gArrows[i];
        if (a.isOnTile(x, y) && a.colourSet == colour && a.direction == direction) return true;
    }
    return false;
}

// The router steers each waiting colour into the junction beside its car-port: it picks the
// colour with the Up key and the direction with the Left key, then clicks the junction.
void route(HeadlessGame& runner) {
    for (int i = 0; i < gCarPortCount; ++i) {
        const CarPort& port = *gCarPorts[i];
        const int colour = static_cast<int>(port.receiveColours & 15u);
        if (colour == 0 || port.carsToReceive == 0 || !colourOffered(colour)) continue;
        const int x = port.tileX + kDx[port.direction], y = port.tileY + kDy[port.direction];
        if (x < 0 || x >= kBoardColumns || y < 0 || y >= kBoardRows) continue;
        const TileCode code = gTileCodes[y * kBoardColumns + x];
        const int direction = (port.direction + 2) & 3;
        if (code < kTileFirstTJunction || code > kTileCrossroads || arrowThere(x, y, colour, direction)) continue;
        runner.moveTo(tileScreenX(x), tileScreenY(y));
        for (int tries = 0; tries < 10 && gSelectedColour != colour; ++tries) runner.typeKey(kVkUp);
        for (int tries = 0; tries < 4 && gPlacementDirection != direction; ++tries) runner.typeKey(kVkLeft);
        runner.pressAt(tileScreenX(x), tileScreenY(y));
        runner.releaseAt(tileScreenX(x), tileScreenY(y));
        return;  // one placement a turn, as a player's hand moves
    }
}

Outcome playTimedGame(unsigned seed, Player player, int32_t budgetMs) {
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
        if (player == Player::Router && frame % 32 == 0) route(runner);
        runner.windowMinimised = frame % 64 != 0;  // one frame in 64 is drawn, to keep the game fast
        runner.step();
        runner.renderer().clearCalls();
    }
    out.runResult = game.runResult;
    out.playedMs = budgetMs - gLevelClockMs;
    out.boardTakesInput = game.elements.boardPanel->hasFlags(ElementFlag::Enabled);
    out.clockMs = gLevelClockMs;
    out.meter = gPlaySession.meter;
    out.score = gPlaySession.levelStats.score + gPlaySession.totals.score;
    for (int t : {GuiName::ResultsWon, GuiName::ResultsLost, GuiName::ResultsTimeUp})
        out.transitionPlaying = out.transitionPlaying || game.transitionPlayer->isPlaying(gGuiResources->transition(t));
    runner.runFor(1000);
    out.resultsShown = runner.isAttached(GuiName::ResultsSheet);
    return out;
}

TEST(TimedGame, AnIdlePlayerLosesByTheMeter) {
    const Outcome out = playTimedGame(7, Player::Idle, 300000);
    EXPECT_EQ(out.runResult, -1);
    EXPECT_LE(out.meter, -1.0f);
    EXPECT_GT(out.clockMs, 0);
    EXPECT_TRUE(out.transitionPlaying);
    EXPECT_FALSE(out.boardTakesInput);
    EXPECT_TRUE(out.resultsShown);
    std::printf("idle game: %d ms played, meter %.2f\n", out.playedMs, out.meter);
}

TEST(TimedGame, ARouterPlaysToTheClockAndItsScoreIsKeptAndRepeatable) {
    const Outcome first = playTimedGame(11, Player::Router, 150000);
    EXPECT_EQ(first.runResult, -1);
    EXPECT_EQ(first.clockMs, 0);
    EXPECT_GT(first.meter, -1.0f);
    EXPECT_GT(first.score, 0);
    EXPECT_TRUE(first.transitionPlaying);
    EXPECT_TRUE(first.resultsShown);

    const Outcome second = playTimedGame(11, Player::Router, 150000);
    std::printf("router scores %d %d\n", first.score, second.score);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.meter, first.meter);

    // The score goes into the difficulty's table, is saved, and reads back; in a store of the
    // test's own, so that test programs running beside it see nothing of it.
    MemoryRegistryStore store;
    struct Restore {
        ~Restore() { setRegistryStore(nullptr); }
    } restore;
    HeadlessGame runner{CORVANEL_GAME_FOLDER};
    ASSERT_TRUE(runner.start()) << runner.startError();
    setRegistryStore(&store);
    HighScoreTable& table = gHighScoreTables[2 - 1];
    table.reset(2);  // the defaults, whatever earlier runs left in the registry
    const int rank = table.insert(static_cast<unsigned>(first.score), "ROUTER");
    ASSERT_GE(rank, 0);
    const auto scramble = static_cast<unsigned char>(gGameConstants[GameConstant::ScoreScrambleSeed]);
    const auto unscramble = static_cast<unsigned char>(gGameConstants[GameConstant::ScoreUnscrambleSeed]);
    saveGameSettings(scramble);
    table.reset(2);
    loadHighScores(scramble, unscramble);
    EXPECT_EQ(table.scores[rank], first.score);
    EXPECT_STREQ(table.names[rank].text(), "ROUTER");
}

TEST(TimedGame, BonusEventsActOnTheLevelBeingPlayed) {
    HeadlessGame runner{CORVANEL_GAME_FOLDER};
    ASSERT_TRUE(runner.start()) << runner.startError();
    startTimedGame(runner, 5, 3, 300000);
    Game& game = runner.game();
    runner.windowMinimised = true;  // not drawn: nothing here looks at the pictures
    runner.runFor(20000);           // requests out and cars on the board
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
        runner.renderer().clearCalls();
        runner.step();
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
