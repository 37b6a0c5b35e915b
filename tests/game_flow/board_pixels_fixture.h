// The whole game on an offscreen OpenGL context with the masks of the board's pieces at hand,
// for the tests that measure what lies over or beside a car-port or a spray-shop.
#pragma once

#include <memory>
#include <string>

#include "flow_fixture.h"
#include "offscreen_renderer.h"
#include "piece_masks.h"

class BoardPixelsFixture : protected OffscreenRenderer, public FlowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(deviceReady) << "no offscreen OpenGL context";
        video = &gl;
        startGame();
        masks = std::make_unique<PieceMasks>(gl, kWidth, kHeight, game().boardArt);
    }

    // A piece's name for the fault lists: its kind and its tile.
    static std::string named(const char* kind, int x, int y) {
        return std::string(kind) + " at [" + std::to_string(x) + ", " + std::to_string(y) + "]";
    }

    std::unique_ptr<PieceMasks> masks;
};
