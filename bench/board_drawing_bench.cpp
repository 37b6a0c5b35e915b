// One frame of a busy board (every tile, 100 decorations, 8 car-ports, 256 cars) drawn by
// the OpenGL renderer on an offscreen Mesa context at 640 x 480.
#include <benchmark/benchmark.h>

#include <memory>

#include "board_art_fixture.h"
#include "board_scene.h"
#include "core/crt_random.h"
#include "model/board.h"
#include "render/opengl/gl_api.h"
#include "render/opengl/host/osmesa_context.h"
#include "render/opengl/opengl_renderer.h"

static void BM_BusyBoardFrame(benchmark::State& state) {
    constexpr int kWidth = 640, kHeight = 480;
    OpenGLRenderer r(kWidth, kHeight, std::make_unique<OsMesaContext>(kWidth, kHeight));
    if (!r.createDevice()) {
        state.SkipWithError("no offscreen context");
        return;
    }
    r.makeCurrent();
    allocateBoard();
    {
        BoardArtFixture fx;
        BoardScene scene;
        buildBusyBoard(scene);
        scene.makeCurrent();
        crtSrand(1);
        for (auto _ : state) {
            r.beginFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
            r.clearFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
            r.resetViewport();
            r.resetState(kWidth, kHeight);
            drawBoardFrame(r, scene, fx.art, nullptr);
            glFinish();  // count the drawing itself, not only its queueing
            r.endFrame();
        }
    }
    freeBoard();
    r.releaseDevice();
}
BENCHMARK(BM_BusyBoardFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
