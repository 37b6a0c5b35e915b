// The road tile tool: the tile families it steps through and turns within, and its icon.
#include <algorithm>
#include <utility>

#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/editor/editor_tool.h"
#include "model/board.h"
#include "render/renderer.h"

namespace {
// By the current code: the code before and after it in the family cycle, and the code turned
// back and forward. The car-port dead ends (12..15) are never reached by stepping.
struct TileSteps {
    uint8_t previous, next, back, forward;
};
constexpr TileSteps kSteps[kTileCodeCount] = {
    {20, 1, 0, 0},   {20, 3, 2, 2},   {20, 3, 1, 1},   {1, 7, 5, 4},    {1, 7, 3, 6},    {1, 7, 6, 3},
    {1, 7, 4, 5},    {3, 11, 8, 10},  {3, 11, 9, 7},   {3, 11, 10, 8},  {3, 11, 7, 9},   {7, 16, 11, 11},
    {0, 0, 13, 15},  {0, 0, 14, 12},  {0, 0, 15, 13},  {0, 0, 12, 14},  {11, 17, 16, 16}, {16, 1, 18, 20},
    {16, 1, 19, 17}, {16, 1, 20, 18}, {16, 1, 17, 19}, {0, 0, 0, 0},    {0, 0, 0, 0},    {0, 0, 0, 0},
};

// A code read from a level file may lie beyond the tables: it steps like the unused codes.
const TileSteps& stepsOf(uint8_t code) { return kSteps[std::min<int>(code, kHighestTileCode)]; }

constexpr int kRotationFreeDefault = 16;
}  // namespace

int RoadTileTool::capabilities() const {
    const int rotationFree = gGameConstants ? gGameConstants[GameConstant::RotationFreeTile] : kRotationFreeDefault;
    if (code == 0 || code == kTileCrossroads || code == 21 || code == rotationFree) return ToolCapability::Variants;
    return ToolCapability::Variants | ToolCapability::Rotation;
}

void RoadTileTool::previousVariant() { code = stepsOf(code).previous; }
void RoadTileTool::nextVariant() { code = stepsOf(code).next; }
void RoadTileTool::rotateBack() { code = stepsOf(code).back; }
void RoadTileTool::rotateForward() { code = stepsOf(code).forward; }

void RoadTileTool::draw(Renderer& r, const Rect& box) const {
    if (code == 0 || code > kHighestTileCode || !gTileSheet) return;
    // The same cell layout the board draws its tiles from: four cells of 64 x 48 per row.
    const float cx = float(((code - 1) & 3) * kTileUnits), cy = float(((code - 1) >> 2) * kTileScreenHeight);
    const Rect d = fitRectKeepAspect(box, kTileUnits, kTileScreenHeight);
    // Mirrored as on the board, within the cell's own texels on every renderer: a span one
    // texel to the left would show the neighbouring cell's edge down the icon's side.
    float u1 = cx, u2 = cx + kTileUnits;
    if (!gDriveOnLeft) std::swap(u1, u2);
    r.drawSprite(gTileSheet, d.x, d.y, d.x + d.w, d.y + d.h, u1, cy, u2, cy + kTileScreenHeight);
}
