// Validation: a level can be played when its lanes join at every tile edge and it has a car-port.
#include "model/board.h"
#include "model/level.h"

namespace {

bool hasLane(TileCode code, int row, int column) { return gLaneTable[16 * code + 4 * row + column] != 0; }

// Whether the lanes of tile (c, r) that touch the edge towards (dc, dr) find lanes beyond it.
bool edgeJoins(const Level& level, int c, int r, int dc, int dr) {
    const TileCode code = levelTileAt(level, c, r);
    const TileCode neighbour = levelTileAt(level, c + dc, r + dr);
    for (int i = 0; i < kSubCellsPerTile; ++i) {
        int row = i, column = i, otherRow = i, otherColumn = i;
        if (dc != 0) {
            column = dc < 0 ? 0 : 3;
            otherColumn = 3 - column;
        } else {
            row = dr < 0 ? 0 : 3;
            otherRow = 3 - row;
        }
        if (hasLane(code, row, column) && !hasLane(neighbour, otherRow, otherColumn)) return false;
    }
    return true;
}

}  // namespace

bool Level::validate() {
    bool joined = true;
    bool anyTile = false;
    // Without a lane table nothing can be checked, and nothing can be played.
    if (!gLaneTable) joined = false;
    for (int r = 0; r < kBoardRows && joined; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            if (levelTileAt(*this, c, r) == kTileEmpty) continue;
            anyTile = true;
            if (!edgeJoins(*this, c, r, -1, 0) || !edgeJoins(*this, c, r, 1, 0) ||
                !edgeJoins(*this, c, r, 0, -1) || !edgeJoins(*this, c, r, 0, 1))
                joined = false;
        }
    valid = joined && anyTile && carPortCount > 0;
    return valid;
}
