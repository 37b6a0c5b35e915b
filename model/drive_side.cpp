// The drive side: mirroring lane masks, the lane table, levels and the live board east-west.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car.h"
#include "model/level.h"
#include "model/level_centring.h"
#include "model/simulation_hooks.h"

namespace {

// Left-right pairs of scenery types, exchanged when a level is mirrored.
constexpr std::pair<int, int> kMirroredSceneryPairs[] = {
    {56, 57}, {58, 59}, {66, 67}, {68, 69}, {76, 77}, {78, 79},
    {85, 86}, {87, 88}, {94, 95}, {96, 97}, {106, 107}, {108, 109},
};

// Mirrors a row-major grid left to right in place: each row's cells are reversed and the rows keep
// their order, so doing it twice restores the grid.
template <typename T>
void reverseRows(T* cells, int columns, int rows) {
    for (int r = 0; r < rows; ++r) std::reverse(cells + r * columns, cells + (r + 1) * columns);
}

}  // namespace

// Bits 0 and 4 stay where they are, and every other bit h from 1 to 7 moves to 8 − h: a mask of
// bits 1 and 2 (0x06) becomes bits 7 and 6 (0xC0), and mirroring twice gives the mask back.
LaneMask mirrorLaneMask(LaneMask mask) {
    LaneMask result = mask & 0x11;
    for (int h = 1; h < 8; ++h)
        if (h != 4 && (mask & (1u << h))) result |= static_cast<LaneMask>(1u << (8 - h));
    return result;
}

// Each tile code owns 16 masks, a 4 × 4 block of sub-cells; the block's rows are reversed, then
// each mask is mirrored.
void mirrorLaneTable(LaneMask* table) {
    for (int code = 0; code < kEditorTileCodeCount; ++code) {
        LaneMask* block = table + 16 * code;
        reverseRows(block, kSubCellsPerTile, kSubCellsPerTile);
        for (int i = 0; i < 16; ++i) block[i] = mirrorLaneMask(block[i]);
    }
}

void Level::mirror() {
    reverseRows(tiles, kBoardColumns, kBoardRows);
    for (int i = 0; i < arrowCount; ++i) arrows[i]->mirror();
    for (int i = 0; i < carPortCount; ++i) carPorts[i]->mirror();
    for (int i = 0; i < sprayShopCount; ++i) sprayShops[i]->mirror();
    uint16_t mirroredXs = 0;
    for (int i = 0; i < hintCount; ++i)
        mirroredXs |= static_cast<uint16_t>(((kBoardColumns - 1 - hintX(i)) & 15) << (4 * i));
    // Hint columns are packed four bits each; only the first hintCount are rewritten, and the bits
    // above them are kept as they were.
    hintXs = static_cast<uint16_t>((hintXs & ~((1u << (4 * hintCount)) - 1)) | mirroredXs);
    for (int g = 0; g < sceneryGroupCount; ++g) {
        SceneryGroup& group = *sceneryGroups[g];
        for (int i = 0; i < group.count; ++i) {
            // centreLevel reads a scenery x by its absolute value, so 10 becomes 10 −
            // kBoardUnitsWide, read as kBoardUnitsWide − 10, and mirroring again gives 10.
            const int x = group.points[i].x;
            group.points[i].x = static_cast<int16_t>(x >= 0 ? x - kBoardUnitsWide : x + kBoardUnitsWide);
        }
        for (const auto& [left, right] : kMirroredSceneryPairs) {
            if (group.type == left) group.type = right;
            else if (group.type == right) group.type = left;
        }
    }
    validate();
    centreLevel(*this, 0);
}

void mirrorLiveBoard() {
    // Level::mirror re-centred each level and left the board offsets at the last one's, so they
    // are set back from the current level.
    if (gCurrentLevel) {
        gBoardOffsetX = gCurrentLevel->offsetX;
        gBoardOffsetY = gCurrentLevel->offsetY;
    }
    if (gLaneTable) mirrorLaneTable(gLaneTable);
    gDriveOnLeft = !gDriveOnLeft;
    for (int i = 0; i < gArrowCount; ++i)
        if (gArrows[i]->isPlaced()) gArrows[i]->tileX = static_cast<uint8_t>(kBoardColumns - 1 - gArrows[i]->tileX);
    reverseRows(gObjectGrid, kBoardColumns, kBoardRows);
    for (int i = 0; i < gArrowCount; ++i) simulationHooks().showToolbarArrow(i, *gArrows[i]);
    reverseRows(gCarGrid, kLaneColumns, kLaneRows);
    reverseRows(gLaneMap, kLaneColumns, kLaneRows);
    for (int i = 0; i < kLaneCellCount; ++i) gLaneMap[i] = mirrorLaneMask(gLaneMap[i]);
    // Cars are brought up to date with their unmirrored cruise steps, and their left-out counts
    // cleared, before each mirrors itself.
    wakeAllCars();
    for (Car* car = gActiveCars; car; car = car->next) car->mirror();
}

void setDriveSide(bool left, Level* const* levels, int levelCount) {
    // The setting is stored even when the board already drives on that side; the levels are
    // checked again once the live board and the lane table are mirrored too.
    gDriveOnLeftSetting = left ? 1 : 0;
    if (left == (gDriveOnLeft != 0)) return;
    for (int i = 0; i < levelCount; ++i) levels[i]->mirror();
    mirrorLiveBoard();
    for (int i = 0; i < levelCount; ++i) levels[i]->validate();
}
