// Board coordinates.
#include "game/play/board_geometry.h"

#include "model/board_types.h"

bool boardTileAt(int x, int y, int* column, int* row) {
    // Integer division truncates toward zero, so without this check x = -5 would land in column 0.
    if (x < 0 || y < 0) return false;
    *column = x / kTileUnits;
    *row = y / kTileScreenHeight;
    return *column < kBoardColumns && *row < kBoardRows;
}

// There is no upper bound; callers compare the slot with the arrow count.
int toolbarSlotAt(int x) { return x < kToolbarSlotX ? -1 : (x - kToolbarSlotX) / kToolbarSlotPitch; }
