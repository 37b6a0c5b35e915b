// The game's update on the busy level (its rings full of moving cars, its car-ports trading
// cars) in puzzle play, with fast-forward, and in the timed mode with every request out, for
// 32 to 256 cars: as the game pays it, with the cars the passes left out brought up to date
// (every drawn frame does that first), and the update alone beside it; that level's frame through the OpenGL renderer on an offscreen Mesa context
// at 640 x 480, and the timed results' frame; and the headless runner's steps, drawn and not.
// Each busy run is checked before and after it is measured: still running, cars on lanes and
// moving along them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/host/headless_game.h"
#include "busy_level.h"
#include "core/crt_random.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/front_end/front_end_command.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/timed/bonus_event.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/car.h"
#include "model/level_bank.h"
#include "render/opengl/gl_api.h"
#include "render/opengl/host/osmesa_context.h"
#include "render/opengl/opengl_renderer.h"
#include "tests/support/gl_frame.h"

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 480;
// A fixed number of measured updates: the busy level's car-ports send about 1.5 cars an update
// in fast-forward, so a run as long as the benchmark would choose for a fast update delivers
// all their cars and is won.
constexpr int kMeasuredUpdates = 50000;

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

// How much of a frame's car work an update benchmark measures.
enum class CarCatchUp { Included, LeftOut };

// The game's updates of a busy run, each followed by the catch-up of the cars a drawn frame
// pays when included, and the run checked once more after them.
void measureUpdates(benchmark::State& state, HeadlessGame& runner, const std::string& fault, CarCatchUp catchUp) {
    if (!fault.empty()) return state.SkipWithError(fault.c_str());
    Game& game = runner.game();
    if (catchUp == CarCatchUp::Included) {
        for (auto _ : state) {
            game.update(16, true);
            catchUpCars();
        }
    } else {
        for (auto _ : state) game.update(16, true);
    }
    state.counters["cars"] = static_cast<double>(gActiveCarCount);
    double moving = 0;
    if (const std::string after = busyRunFault(runner, &moving); !after.empty()) state.SkipWithError(after.c_str());
    state.counters["moving"] = moving;
}

void puzzleUpdates(benchmark::State& state, bool fast, CarCatchUp catchUp) {
    LevelBank bank;  // outlives the game that plays it
    HeadlessGame runner(CORVANEL_GAME_FOLDER);
    if (!runner.start()) return state.SkipWithError(runner.startError().c_str());
    measureUpdates(state, runner, runBusyPuzzle(runner, bank, static_cast<int>(state.range(0)), fast), catchUp);
}

void timedUpdates(benchmark::State& state, CarCatchUp catchUp) {
    HeadlessGame runner(CORVANEL_GAME_FOLDER);
    if (!runner.start()) return state.SkipWithError(runner.startError().c_str());
    TimedLevelSwap swap;
    measureUpdates(state, runner, runBusyTimed(runner, static_cast<int>(state.range(0))), catchUp);
}

void BM_PuzzleUpdateAndCarCatchUpOfTheBusyLevel(benchmark::State& state, bool fast) {
    puzzleUpdates(state, fast, CarCatchUp::Included);
}
void BM_PuzzleUpdateAloneOfTheBusyLevel(benchmark::State& state, bool fast) {
    puzzleUpdates(state, fast, CarCatchUp::LeftOut);
}
void BM_TimedUpdateAndCarCatchUpWithEveryRequestActive(benchmark::State& state) {
    timedUpdates(state, CarCatchUp::Included);
}
void BM_TimedUpdateAloneWithEveryRequestActive(benchmark::State& state) { timedUpdates(state, CarCatchUp::LeftOut); }

void busyUpdates(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(2)->Range(32, 256)->Iterations(kMeasuredUpdates)->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(BM_PuzzleUpdateAndCarCatchUpOfTheBusyLevel, normal, false)->Apply(busyUpdates);
BENCHMARK_CAPTURE(BM_PuzzleUpdateAloneOfTheBusyLevel, normal, false)->Apply(busyUpdates);
BENCHMARK_CAPTURE(BM_PuzzleUpdateAndCarCatchUpOfTheBusyLevel, fast, true)->Apply(busyUpdates);
BENCHMARK_CAPTURE(BM_PuzzleUpdateAloneOfTheBusyLevel, fast, true)->Apply(busyUpdates);
BENCHMARK(BM_TimedUpdateAndCarCatchUpWithEveryRequestActive)->Apply(busyUpdates);
BENCHMARK(BM_TimedUpdateAloneWithEveryRequestActive)->Apply(busyUpdates);

void BM_FrameOfTheBusyLevelOnOpenGL(benchmark::State& state) {
    OpenGLRenderer gl(kWidth, kHeight, std::make_unique<OsMesaContext>(kWidth, kHeight));
    if (!gl.createDevice()) return state.SkipWithError("no offscreen OpenGL context");
    LevelBank bank;
    HeadlessGame runner(CORVANEL_GAME_FOLDER, &gl);
    if (!runner.start()) return state.SkipWithError(runner.startError().c_str());
    runner.runFor(2000);
    keepFrame(runner, CORVANEL_FRAME_DIR "/game-front-end.png");
    if (const std::string fault = runBusyPuzzle(runner, bank, kCarPoolSize, false); !fault.empty())
        return state.SkipWithError(fault.c_str());
    keepFrame(runner, CORVANEL_FRAME_DIR "/game-busy-level.png");
    for (auto _ : state) renderFrame(gl, runner.game());
    state.counters["cars"] = static_cast<double>(gActiveCarCount);
}
BENCHMARK(BM_FrameOfTheBusyLevelOnOpenGL)->Unit(benchmark::kMicrosecond);

// What a test pays for a step of the runner on the busy level: the update alone, or the
// update and its frame drawn to the recording renderer.
void BM_HeadlessRunnerStepOnTheBusyLevel(benchmark::State& state) {
    LevelBank bank;
    HeadlessGame runner(CORVANEL_GAME_FOLDER);
    if (!runner.start()) return state.SkipWithError(runner.startError().c_str());
    if (const std::string fault = runBusyPuzzle(runner, bank, kCarPoolSize, false); !fault.empty())
        return state.SkipWithError(fault.c_str());
    runner.drawEveryFrame = state.range(0) != 0;
    for (auto _ : state) runner.step();
    state.counters["updates/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["calls"] = static_cast<double>(runner.renderer().calls().size());
    if (const std::string after = busyRunFault(runner); !after.empty()) state.SkipWithError(after.c_str());
}
BENCHMARK(BM_HeadlessRunnerStepOnTheBusyLevel)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The timed HUD drawn once for a person to look at: requests out, arrows placed, a colour chosen;
// then its final results sheet.
void BM_TimedResultsFrameOnOpenGL(benchmark::State& state) {
    OpenGLRenderer gl(kWidth, kHeight, std::make_unique<OsMesaContext>(kWidth, kHeight));
    if (!gl.createDevice()) return state.SkipWithError("no offscreen OpenGL context");
    HeadlessGame runner(CORVANEL_GAME_FOLDER, &gl);
    if (!runner.start()) return state.SkipWithError(runner.startError().c_str());
    crtSrand(11);
    runner.runFor(2000);
    gTimedDifficulty = 2;
    gTimedTutorialEnabled = 0;
    runner.game().handleCommand(FrontEndCommand::StartTimedMode);
    runner.runFor(18000);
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
BENCHMARK(BM_TimedResultsFrameOnOpenGL)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
