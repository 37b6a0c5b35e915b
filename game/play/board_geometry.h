// Board coordinates of the pointer: the board point, its tile, and the arrow toolbar's slots.
#pragma once

inline constexpr int kToolbarTop = 432;  // the arrow toolbar's strip starts below the playfield
inline constexpr int kToolbarSlotX = 4;
inline constexpr int kToolbarSlotPitch = 25;

// The tile of board point (x, y). Points left of or above the board are off it, however close.
bool boardTileAt(int x, int y, int* column, int* row);
// The toolbar slot under screen x, or -1 left of the first slot.
int toolbarSlotAt(int x);
