// One update and one frame of the game on a busy level (every tile a road, 100 decorations,
// 8 car-ports, 256 cars): the update beside the 16 ms step, the frame through the OpenGL
// renderer on an offscreen Mesa context at 640 x 480; and the timed update of a timed level
// with 256 cars and a request at every car-port.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/host/headless_game.h"
#include "tests/support/gl_frame.h"
#include "core/crt_random.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "model/level_bank.h"
#include "game/front_end/front_end_command.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/timed/bonus_event.h"
#include "game/timed/timed_requests.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "game/timed/timed_state.h"
#include "gui/gui_system.h"
#include "model/play_session.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/level.h"
#include "render/opengl/gl_api.h"
#include "render/opengl/host/osmesa_context.h"
#include "render/opengl/opengl_renderer.h"

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A level whose every tile is a straight road, with decorations, car-ports and a full pool
// of cars, shown fully open in planning.
void showBusyLevel(Game& game, Level& level) {
    for (int i = 0; i < kTileCount; ++i) level.tiles[i] = static_cast<TileCode>(1 + (i / kBoardColumns) % 2);
    crtSrand(7);
    for (int placed = 0; placed < 100;)
        placed += level.addSceneryPoint(crtRand() % kSceneryTypeCount, crtRand() % kPlayfieldWidth,
                                        crtRand() % kPlayfieldHeight);
    for (int i = 0; i < 8; ++i) {
        auto* port = new CarPort();
        port->direction = static_cast<uint8_t>(i % 4);
        port->tileX = static_cast<uint8_t>(i);
        port->tileY = static_cast<uint8_t>(i % 2 ? 8 : 0);
        level.addCarPort(port);
    }
    setCurrentLevel(&level, false);
    for (int i = 0; i < kCarPoolSize; ++i) {
        Car* car = spawnCar(1 + i % 7);
        if (!car) break;
        car->position = {8 + 16 * (i % 32), 8 + 16 * (i / 32 % 27)};
        car->active = 1;
        car->setHeading(i % 4 * 2);
    }
    if (gGameState == GameState::FrontEnd) stashGuiRoot();  // the front end makes way, as when a level starts
    gGameState = GameState::Planning;
    gCurrentBackdrop = gPauseBackdrop;
    game.zoom = 1.0f;
}

// One whole frame of the game, finished before the clock reads it.
void renderFrame(OpenGLRenderer& gl, Game& game) {
    gl.beginFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
    gl.clearFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
    gl.resetViewport();
    game.render(&gl);
    glFinish();
    gl.endFrame();
}

// The screen as the runner's last step left it, drawn and kept.
void keepFrame(HeadlessGame& runner, const char* path) {
    runner.drawFrame();
    writeRgbaPng(path, kWidth, kHeight, readGlFrame(kWidth, kHeight));
}

void BM_GameUpdateOnABusyLevel(benchmark::State& state) {
    HeadlessGame runner(CORVANEL_GAME_FOLDER);
    if (!runner.start()) return state.SkipWithError(runner.startError().c_str());
    runner.runFor(2000);
    Level level;
    showBusyLevel(runner.game(), level);
    for (auto _ : state) runner.game().update(16, true);
    state.counters["cars"] = static_cast<double>(gActiveCarCount);
    setCurrentLevel(gBuiltInBanks[0]->levels[0], false);  // the busy level goes first
}
BENCHMARK(BM_GameUpdateOnABusyLevel)->Unit(benchmark::kMicrosecond);

void BM_GameRenderOfABusyLevelOnOpenGL(benchmark::State& state) {
    OpenGLRenderer gl(kWidth, kHeight, std::make_unique<OsMesaContext>(kWidth, kHeight));
    if (!gl.createDevice()) return state.SkipWithError("no offscreen OpenGL context");
    HeadlessGame runner(CORVANEL_GAME_FOLDER, &gl);
    if (!runner.start()) return state.SkipWithError(runner.startError().c_str());
    runner.runFor(2000);
    keepFrame(runner, CORVANEL_FRAME_DIR "/game-front-end.png");
    gLevelStartRequested = true;  // the front end closes and the puzzle HUD comes in
    runner.runFor(1100);
    gCurrentBackdrop = gPauseBackdrop;
    runner.runFor(1500);
    keepFrame(runner, CORVANEL_FRAME_DIR "/game-puzzle-hud.png");
    Level level;
    showBusyLevel(runner.game(), level);
    runner.step();
    keepFrame(runner, CORVANEL_FRAME_DIR "/game-busy-level.png");
    for (auto _ : state) renderFrame(gl, runner.game());
    setCurrentLevel(gBuiltInBanks[0]->levels[0], false);  // the busy level goes first
}
BENCHMARK(BM_GameRenderOfABusyLevelOnOpenGL)->Unit(benchmark::kMicrosecond);
// A timed game at difficulty 2 on the first timed level, opened by the timed menu's command.
void startTimedLevel(HeadlessGame& runner) {
    runner.runFor(2000);
    gTimedDifficulty = 2;
    gTimedTutorialEnabled = 0;
    runner.game().handleCommand(FrontEndCommand::StartTimedMode);
    runner.runFor(3000);
}

// Every car-port waits for a colour and sends another, and the pool is full.
void fillTimedLevel() {
    for (int i = 0; i < gCarPortCount; ++i) {
        CarPort& port = *gCarPorts[i];
        port.receiveColours = static_cast<ColourSequence>(1 + i % 7);
        port.receiveLength = 1;
        port.carsToReceive = kWaitingReceiveCount;
        port.sendColours = static_cast<ColourSequence>(1 + (i + 3) % 7);
        port.sendLength = 1;
        port.carsLeftToSend = 5;
    }
    for (int i = 0; gActiveCarCount < kCarPoolSize; ++i) {
        Car* car = spawnCar(1 + i % 7);
        car->position = {8 + 16 * (i % 32), 8 + 16 * (i / 32 % 27)};
        car->active = 1;
        car->setHeading(i % 4 * 2);
    }
}

void BM_TimedUpdateWithEveryRequestActive(benchmark::State& state) {
    HeadlessGame runner(CORVANEL_GAME_FOLDER);
    if (!runner.start()) return state.SkipWithError(runner.startError().c_str());
    startTimedLevel(runner);
    gPlaySession.timeBudgetMs = 2147483647;
    gLevelClockMs = 2147483647;
    for (auto _ : state) {
        state.PauseTiming();
        if (gActiveCarCount < kCarPoolSize || runner.game().runResult != 0) {
            runner.game().runResult = 0;
            gPlaySession.meter = 0;
            fillTimedLevel();
        }
        state.ResumeTiming();
        runner.game().update(16, true);
    }
    state.counters["cars"] = static_cast<double>(gActiveCarCount);
}
BENCHMARK(BM_TimedUpdateWithEveryRequestActive)->Unit(benchmark::kMicrosecond);

// The timed HUD drawn once for a person to look at: requests out, arrows placed, a colour chosen;
// then its final results sheet.
void BM_TimedFrameOnOpenGL(benchmark::State& state) {
    OpenGLRenderer gl(kWidth, kHeight, std::make_unique<OsMesaContext>(kWidth, kHeight));
    if (!gl.createDevice()) return state.SkipWithError("no offscreen OpenGL context");
    HeadlessGame runner(CORVANEL_GAME_FOLDER, &gl);
    if (!runner.start()) return state.SkipWithError(runner.startError().c_str());
    crtSrand(11);
    startTimedLevel(runner);
    runner.runFor(15000);
    const int x = gBoardOffsetX + 3 * 64 + 32, y = gBoardOffsetY + 4 * 48 + 24;  // a junction of the road
    runner.pressAt(x, y);
    runner.releaseAt(x + 64 * 2, y);
    runner.moveTo(gBoardOffsetX + 64 + 32, y);
    keepFrame(runner, CORVANEL_FRAME_DIR "/game-timed-hud.png");
    if (gBonusEvent.start(BonusEvent::PayRise1000, 2))
        runner.game().transitionPlayer->startNow(gGuiResources->transition(GuiName::TimedBannerIn));
    runner.runFor(800);
    keepFrame(runner, CORVANEL_FRAME_DIR "/game-timed-bonus.png");
    gLevelClockMs = 0;  // the clock runs out: the final sheet reveals its rows
    runner.runFor(12000);
    keepFrame(runner, CORVANEL_FRAME_DIR "/game-timed-results.png");
    for (auto _ : state) renderFrame(gl, runner.game());
}
BENCHMARK(BM_TimedFrameOnOpenGL)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
