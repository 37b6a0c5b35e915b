// The whole-game fixture drawing with the OpenGL renderer on an offscreen Mesa context, so
// that a test reads the frames a player sees.
#pragma once

#include <string>
#include <vector>

#include "flow_fixture.h"
#include "model/arrow_piece.h"
#include "frame_pixels.h"
#include "offscreen_renderer.h"
#include "piece_masks.h"
#include "game/core/game_globals.h"
#include "game/play/board_arrows.h"
#include "gui/gui_element.h"
#include "model/board.h"
#include "model/level.h"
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

    // Whether each pixel of the area is covered by what the drawing alone draws, row by row.
    std::vector<bool> coveredBy(const CanvasArea& area, const Drawing& draw) {
        return drawnPixels(gl, kWidth, kHeight, area, {draw});
    }

    void rightPressTile(int column, int row) {
        runner->rightPressAt(gBoardOffsetX + column * kTileUnits + kTileUnits / 2,
                             gBoardOffsetY + row * kTileScreenHeight + kTileScreenHeight / 2);
        runner->runFor(600);
    }
    // The toolbar's arrow carried by the mouse onto the level's first junction with nothing
    // on it; that junction's tile, or -1 when the level has none.
    int carryArrowToAFreeJunction(const Level& level, const ArrowPiece& arrow) {
        int junction = -1;
        for (int i = 0; i < kTileCount && junction < 0; ++i)
            if (isJunctionTile(level.tiles[i]) && !gObjectGrid[i]) junction = i;
        if (junction < 0) return -1;
        const GuiElement& icon = *arrow.spriteElement;
        const int tx = gBoardOffsetX + (junction % kBoardColumns) * kTileUnits + kTileUnits / 2;
        const int ty = gBoardOffsetY + (junction / kBoardColumns) * kTileScreenHeight + kTileScreenHeight / 2;
        const int sx = int(icon.absoluteX + icon.rect.w / 2), sy = int(icon.absoluteY + icon.rect.h / 2);
        runner->pressAt(sx, sy);
        runner->moveTo((sx + tx) / 2, (sy + ty) / 2);
        runner->releaseAt(tx, ty);
        runner->runFor(300);
        return junction;
    }
};
