// The whole-game fixture drawing with the OpenGL renderer on an offscreen Mesa context, so
// that a test reads the frames a player sees.
#pragma once

#include <string>

#include "flow_fixture.h"
#include "frame_pixels.h"
#include "offscreen_renderer.h"
#include "tests/support/gl_frame.h"

class DrawnFlowFixture : private OffscreenRenderer, public FlowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(deviceReady) << "no offscreen OpenGL context";
        video = &gl;
        startGame();
    }

    // The frame the game shows now; kept as art/<name>.png of the build when named.
    FramePixels frame(const std::string& name = "") {
        gl.beginFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
        gl.clearFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
        gl.resetViewport();
        game().render(&gl);
        FramePixels f{kWidth, kHeight, readGlFrame(kWidth, kHeight)};
        EXPECT_TRUE(gl.endFrame());
        if (!name.empty()) writeRgbaPng(std::string(CORVANEL_ART_DIR) + "/" + name + ".png", kWidth, kHeight, f.rgba);
        return f;
    }
};
