// Arrows between toolbar and board.
#include "game/play/board_arrows.h"

#include "game/play/play_simulation_hooks.h"
#include "model/arrow_piece.h"
#include "model/board.h"

// The tile must be on the board, because the index is not checked. isOnTile rejects a cell whose
// object does not stand on this tile.
ArrowPiece* arrowOnTile(int column, int row) {
    LevelObjectHeader* object = gObjectGrid[row * kBoardColumns + column];
    if (!object || object->kind != ObjectKind::Arrow || !object->isOnTile(column, row)) return nullptr;
    return static_cast<ArrowPiece*>(object);
}

void returnArrowToToolbar(ArrowPiece& arrow) {
    if (arrow.isPlaced() && arrow.tileX < kBoardColumns && arrow.tileY < kBoardRows) {
        LevelObjectHeader*& cell = gObjectGrid[arrow.tileY * kBoardColumns + arrow.tileX];
        // The cell is cleared only while it still points at this arrow, so another object
        // registered there is left alone.
        if (cell == &arrow) cell = nullptr;
    }
    arrow.tileX = arrow.tileY = kUnsetByte;
    setToolbarSpriteShown(arrow, true);
}

void placeArrow(ArrowPiece& arrow, int column, int row) {
    // This overwrites whatever the cell holds; dropCarriedArrow returns an arrow standing there
    // first.
    gObjectGrid[row * kBoardColumns + column] = &arrow;
    arrow.tileX = static_cast<uint8_t>(column);
    arrow.tileY = static_cast<uint8_t>(row);
    setToolbarSpriteShown(arrow, false);
}

// This relies on the junction codes running contiguously from the first T-junction to the
// crossroads.
bool isJunctionTile(int code) { return code >= kTileFirstTJunction && code <= kTileCrossroads; }
