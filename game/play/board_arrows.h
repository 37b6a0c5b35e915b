// Moving the current level's arrows between the toolbar and the board's junctions.
#pragma once

struct ArrowPiece;

// The placed arrow on tile (column, row), or null.
ArrowPiece* arrowOnTile(int column, int row);
// Back to the toolbar unplaced: off the grid, its sprite shown.
void returnArrowToToolbar(ArrowPiece& arrow);
void placeArrow(ArrowPiece& arrow, int column, int row);
bool isJunctionTile(int code);
