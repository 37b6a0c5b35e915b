// The busiest backdrop (120 nodes) and a full pool of 128 particles, updated and drawn by the
// OpenGL renderer on an offscreen Mesa context at 640 x 480, beside the 16 ms frame budget; and
// their updates alone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "core/crt_random.h"
#include "core/memory_stream.h"
#include "game/effects/backdrop_presets.h"
#include "game/effects/particle_system.h"
#include "game/effects/shape_library.h"
#include "render/opengl/gl_api.h"
#include "render/opengl/host/osmesa_context.h"
#include "render/opengl/opengl_renderer.h"
#include "render/opengl/opengl_texture.h"
#include "render/pixel_buffer.h"
#include "render/png_image.h"

namespace {
constexpr int kWidth = 640, kHeight = 480;

struct OffscreenFrame {
    OpenGLRenderer renderer{kWidth, kHeight, std::make_unique<OsMesaContext>(kWidth, kHeight)};
    OffscreenFrame() { renderer.createDevice(); }
    ~OffscreenFrame() { renderer.releaseDevice(); }
    void begin() {
        renderer.beginFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
        renderer.clearFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
        renderer.resetViewport();
        renderer.resetState(kWidth, kHeight);
    }
    void end() {
        glFinish();  // the drawing itself, not only its queueing
        renderer.endFrame();
    }
};

ShapeLibrary* builtShapes() {
    std::ifstream file(CORVANEL_SHAPE_LIBRARY, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    MemoryStream in(bytes.data(), 0, static_cast<int>(bytes.size()));
    return readShapeLibrary(in);
}

void BM_BusiestBackdropFrame(benchmark::State& state) {
    ShapeLibrary* shapes = builtShapes();
    if (shapes == nullptr) {
        state.SkipWithError("no shape library");
        return;
    }
    OffscreenFrame frame;
    std::unique_ptr<Backdrop> backdrop = createLevelBackdrop1(*shapes);
    for (auto _ : state) {
        backdrop->update(16);
        frame.begin();
        backdrop->render(&frame.renderer, kWidth, kHeight);
        frame.end();
    }
    backdrop.reset();
    freeShapeLibrary(shapes);
}
BENCHMARK(BM_BusiestBackdropFrame)->Unit(benchmark::kMicrosecond);

// A frame pays for the particles' update and their draw together: the update keeps only which
// particles live, and the draw moves each one through the updates since it last did.
void BM_FullParticlePoolUpdateAndDraw(benchmark::State& state) {
    OffscreenFrame frame;
    PngImage image;
    image.width = 128, image.height = 256, image.flags = 1;
    image.pixels = allocatePixels(128 * 256);
    for (int i = 0; i < 128 * 256; ++i) image.pixels[i] = {255, 255, 255, uint8_t(i & 0xFF)};
    OpenGLTexture sheet;
    sheet.setFromPng(&image);
    const ArgbColour tints[2] = {0xFFFFC040, 0xFF40C0FF};
    ParticleSystem particles(128, &sheet, tints, 128, 256, 32, 32, 0, 28, 4);
    crtSrand(1);
    for (auto _ : state) {
        // Keep the pool full: a burst tops it up as particles die.
        particles.burst(320, 240, 16, 128 - particles.count(), 0, 1);
        particles.update(9600);
        frame.begin();
        particles.render(&frame.renderer);
        frame.end();
    }
}
BENCHMARK(BM_FullParticlePoolUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// The same two without drawing. The backdrop's update moves its nodes; the particles' update
// alone is their refill and the bookkeeping of their deaths, not their motion.
void BM_BusiestBackdropUpdate(benchmark::State& state) {
    ShapeLibrary* shapes = builtShapes();
    if (shapes == nullptr) {
        state.SkipWithError("no shape library");
        return;
    }
    std::unique_ptr<Backdrop> backdrop = createLevelBackdrop1(*shapes);
    for (auto _ : state) backdrop->update(16);
    backdrop.reset();
    freeShapeLibrary(shapes);
}
BENCHMARK(BM_BusiestBackdropUpdate);

void BM_FullParticlePoolUpdateAlone(benchmark::State& state) {
    const ArgbColour tints[1] = {0xFFFFFFFF};
    ParticleSystem particles(128, nullptr, tints, 128, 256, 32, 32, 0, 28, 4);
    crtSrand(1);
    for (auto _ : state) {
        particles.burst(320, 240, 16, 128 - particles.count(), 0, 0);
        particles.update(9600);
    }
}
BENCHMARK(BM_FullParticlePoolUpdateAlone);
}  // namespace

BENCHMARK_MAIN();
