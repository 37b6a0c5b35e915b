// The route preview: where a car the hovered arrow admits would go, drawn as arrow sprites
// along its lane and bands towards the turns at the run's end.
#include <cmath>

#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/draw/colour_table.h"
#include "game/gui_names.h"
#include "game/draw/play_drawing.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/colour_panel.h"
#include "game/timed/route_walk.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "model/board.h"
#include "render/renderer.h"

namespace {

// Size in pixels of one cell of the arrow sheet. The column is the direction and the row is the
// colour set minus one, as the source rects below index it.
constexpr int kArrowCell = 32;
constexpr float kSpriteSize = 16.0f;
constexpr float kBandWidth = 8.0f;
constexpr float kTurnBandLength = 32.0f;
constexpr int kBandAlpha = 0x40;
constexpr int kSpriteAlpha = 0x80;
constexpr ArgbColour kSpriteWhite = 0x80FFFFFF;
constexpr float kPlacementDepth = 5.0f;
// Indexed by direction in the order east, south, west, north. Screen y grows downwards, so south
// is +1 and north is -1.
constexpr int kDeltaX[kRouteDirections] = {1, 0, -1, 0};
constexpr int kDeltaY[kRouteDirections] = {0, 1, 0, -1};

// The lane a car moving in direction d keeps to, from the tile's centre: in left drive the
// left-hand side of the road.
void laneOffset(int d, bool driveOnLeft, float* dx, float* dy) {
    // The lane lies a quarter tile across the direction of travel. For example, east (d 0) in left
    // drive gives dx 0 and dy -kTileScreenHeight/4, the north side of the road. Right drive flips
    // the sign to the south side.
    const float side = driveOnLeft ? 1.0f : -1.0f;
    *dx = side * static_cast<float>(kDeltaY[d]) * kTileUnits / 4;
    *dy = -side * static_cast<float>(kDeltaX[d]) * kTileScreenHeight / 4;
}

// Fills the axis-aligned box around the segment, widened by half a band width on every side, so it
// only suits horizontal or vertical segments. For example, (10,20)-(50,20) gives left 6, top 16,
// width 48 and height 8.
void band(Renderer& r, ArgbColour colour, float x1, float y1, float x2, float y2) {
    const float left = std::fmin(x1, x2) - kBandWidth / 2, top = std::fmin(y1, y2) - kBandWidth / 2;
    r.fillRectTinted(colour, left, top, std::fabs(x2 - x1) + kBandWidth, std::fabs(y2 - y1) + kBandWidth);
}

}  // namespace

// Returns false only when the cursor is not over a junction tile. The caller uses the result to
// decide whether to frame the hovered tile.
bool Game::drawRoutePreview(Renderer& r, int direction, int colourSet) {
    const int bx = gInput->mouseX - gBoardOffsetX;
    const int by = gInput->mouseY - gBoardOffsetY;
    // Negative offsets are rejected before dividing, because integer division truncates towards
    // zero and -5 would otherwise land in tile 0.
    if (bx < 0 || by < 0) return false;
    const int tx = bx / kTileUnits, ty = by / kTileScreenHeight;
    if (tx >= kBoardColumns || ty >= kBoardRows) return false;
    const TileCode code = gTileCodes[ty * kBoardColumns + tx];
    // Tile codes from the first T-junction through the crossroads are the junctions; any other
    // tile gets no preview.
    if (code < kTileFirstTJunction || code > kTileCrossroads) return false;
    const int d = direction & 3;
    const RouteWalk walk = walkRoute(tx, ty, d, colourSet);
    // A junction whose first step ends at once still counts as hovered, so it gets its frame but
    // no bands or sprites.
    if (walk.length == 0) return true;

    const bool left = gDriveOnLeft != 0;
    const ArgbColour bandColour = colourWithAlpha(colourSet, kBandAlpha);
    // Emergency arrows keep their own colour at half alpha; every other set uses half-transparent
    // white.
    const ArgbColour tint = colourSet == CarColour::Emergency ? colourWithAlpha(CarColour::Emergency, kSpriteAlpha)
                                                              : kSpriteWhite;
    Texture* sheet = gGuiResources->images.at(GuiName::ArrowImage);
    // Cuts the 32-pixel cell for this direction and colour set, draws it at 16 pixels centred on
    // (cx, cy), and draws nothing if the sheet is missing.
    auto sprite = [&](int dir, float cx, float cy) {
        if (!sheet) return;
        const Rect source{static_cast<float>(kArrowCell * dir), static_cast<float>(kArrowCell * (colourSet - 1)),
                          kArrowCell, kArrowCell};
        const Rect dest{cx - kSpriteSize / 2, cy - kSpriteSize / 2, kSpriteSize, kSpriteSize};
        r.drawSpritePartTinted(sheet, tint, &dest, &source);
    };
    auto centreX = [&](int column) { return static_cast<float>(gBoardOffsetX + column * kTileUnits + kTileUnits / 2); };
    auto centreY = [&](int row) { return static_cast<float>(gBoardOffsetY + row * kTileScreenHeight + kTileScreenHeight / 2); };

    float lx, ly;
    laneOffset(d, left, &lx, &ly);
    // The pulse is truncated to whole pixels and nudges each run sprite forward along the
    // direction. For example, gPulse 0.6 gives 4.8, which becomes 4.
    const float pulse = std::trunc(gPulse * 8.0f);
    const float startX = centreX(tx) + lx, startY = centreY(ty) + ly;
    // The run's end is the centre of the tile walk.length steps away, offset to the same lane. For
    // example, tx 3 going east with length 2 gives column 5.
    const float endX = centreX(tx + kDeltaX[d] * walk.length) + lx;
    const float endY = centreY(ty + kDeltaY[d] * walk.length) + ly;
    band(r, bandColour, startX, startY, endX, endY);
    // Starts at 1, so the hovered junction itself gets no sprite; there is one sprite for each
    // tile of the run.
    for (int i = 1; i <= walk.length; ++i)
        sprite(d, centreX(tx + kDeltaX[d] * i) + lx + kDeltaX[d] * pulse,
               centreY(ty + kDeltaY[d] * i) + ly + kDeltaY[d] * pulse);
    // Each set bit of walk.turns is a direction the car may take at the end. Each gets a 32-pixel
    // band from the end point and an arrow sprite at its tip.
    for (int turn = 0; turn < kRouteDirections; ++turn) {
        if (!((walk.turns >> turn) & 1)) continue;
        const float toX = endX + kDeltaX[turn] * kTurnBandLength, toY = endY + kDeltaY[turn] * kTurnBandLength;
        band(r, bandColour, endX, endY, toX, toY);
        sprite(turn, toX, toY);
    }
    return true;
}

void Game::drawTimedPlacement(Renderer& r) {
    // Once the run has a result, no placement cursor or preview is drawn.
    if (runResult != 0) return;
    const int bx = gInput->mouseX - gBoardOffsetX, by = gInput->mouseY - gBoardOffsetY;
    if (bx < 0 || by < 0 || bx >= kPlayfieldWidth || by >= kPlayfieldHeight) return;
    r.setDepth(kPlacementDepth);  // in front of the cars and decorations, whatever the board left
    // The preview draws at the placement depth too. Its return value says whether the cursor is on
    // a junction and so decides the frame below.
    const bool junction = drawRoutePreview(r, gPlacementDirection, gSelectedColour);
    Texture* sheet = gGuiResources->images.at(GuiName::ArrowImage);
    // Colour 0 means no colour is chosen (resetPlacement sets it), so no cursor arrow is drawn.
    // Values 1 to Emergency are the sheet's rows.
    if (sheet && gSelectedColour >= 1 && gSelectedColour <= CarColour::Emergency) {
        const Rect source{static_cast<float>(kArrowCell * (gPlacementDirection & 3)),
                          static_cast<float>(kArrowCell * (gSelectedColour - 1)), kArrowCell, kArrowCell};
        // The cursor arrow is drawn at the full 32-pixel cell size, centred on the mouse, unlike
        // the 16-pixel preview sprites.
        const Rect dest{static_cast<float>(gInput->mouseX - kArrowCell / 2), static_cast<float>(gInput->mouseY - kArrowCell / 2),
                        kArrowCell, kArrowCell};
        const ArgbColour tint = gSelectedColour == CarColour::Emergency ? gColourTable[CarColour::Emergency] : 0xFFFFFFFF;
        r.drawSpritePartTinted(sheet, tint, &dest, &source);
    }
    // bx / kTileUnits * kTileUnits rounds bx down to the hovered tile's left edge, and likewise
    // for y, so the frame snaps to the tile.
    if (junction)
        drawCellFrame(r, gBoardOffsetX + bx / kTileUnits * kTileUnits, gBoardOffsetY + by / kTileScreenHeight * kTileScreenHeight,
                      kTileUnits, kTileScreenHeight, gPulse);
}
