// Every backdrop drawn by the OpenGL renderer on an offscreen Mesa context: a few seconds of
// game time give a picture that is not blank and that moves. The frames are kept as
// art/backdrop-<name>.png of the build for a look.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "built_shapes.h"
#include "game/effects/backdrop_presets.h"
#include "render/opengl/gl_api.h"
#include "render/opengl/host/osmesa_context.h"
#include "render/opengl/opengl_renderer.h"
#include "tests/support/gl_frame.h"

namespace {
constexpr int kWidth = 640, kHeight = 480;

std::vector<uint32_t> readFrame() { return readGlFrame(kWidth, kHeight); }

void keepFrame(const std::string& name, const std::vector<uint32_t>& rgba) {
    writeRgbaPng(std::string(CORVANEL_ART_DIR) + "/backdrop-" + name + ".png", kWidth, kHeight, rgba);
}
}  // namespace

TEST(BackdropPixels, EveryBackdropIsDrawnAndMoves) {
    ShapeLibrary* library = readBuiltShapeLibrary();
    ASSERT_NE(library, nullptr);
    gBlendModeState = 0;
    OpenGLRenderer r(kWidth, kHeight, std::make_unique<OsMesaContext>(kWidth, kHeight));
    ASSERT_TRUE(r.createDevice());
    const struct {
        const char* name;
        std::unique_ptr<Backdrop> (*create)(const ShapeLibrary&);
    } backdrops[] = {{"menu", createMenuBackdrop},     {"pause", createPauseBackdrop},
                     {"theme0", createLevelBackdrop0}, {"theme1", createLevelBackdrop1},
                     {"theme2", createLevelBackdrop2}, {"theme3", createLevelBackdrop3},
                     {"theme4", createLevelBackdrop4}, {"theme5", createLevelBackdrop5}};
    for (const auto& b : backdrops) {
        SCOPED_TRACE(b.name);
        std::unique_ptr<Backdrop> backdrop = b.create(*library);
        std::vector<uint32_t> frames[2];
        for (auto& frame : frames) {
            for (int step = 0; step < 125; ++step) backdrop->update(16);  // two seconds
            r.beginFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
            r.clearFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
            r.resetViewport();
            r.resetState(kWidth, kHeight);
            backdrop->render(&r, kWidth, kHeight);
            frame = readFrame();
            EXPECT_TRUE(r.endFrame());
        }
        keepFrame(b.name, frames[1]);
        // Not blank: shapes in colours other than the background's (the thin snowflakes of
        // the sparsest backdrop cover under half a percent of the screen).
        std::map<uint32_t, int> colours;
        for (uint32_t p : frames[1]) ++colours[p & 0xFFFFFF];
        int background = 0;
        for (const auto& [colour, count] : colours) background = std::max(background, count);
        EXPECT_GT(colours.size(), 8u);
        EXPECT_GT(int(frames[1].size()) - background, kWidth * kHeight / 1000);
        EXPECT_NE(frames[1][0] & 0xFFFFFF, 0u);  // the background is drawn over the black clear
        int changed = 0;
        for (size_t i = 0; i < frames[0].size(); ++i) changed += (frames[0][i] != frames[1][i]);
        EXPECT_GT(changed, kWidth * kHeight / 100);
    }
    freeShapeLibrary(library);
    r.releaseDevice();
}
