// Centring a level's used area (tiles and scenery) in the playfield.
#pragma once

struct Level;

inline constexpr int kCurrentLevelExtraOffsetY = 5;  // a current level sits 5 pixels lower
// A car-port's body stands this far above its tile. A board whose roads reach its top edge moves
// down by as much as it needs to show a top-row piece whole, and no further: the bottom row's
// pieces then still end above the arrow bar.
inline constexpr int kPieceRise = 9;

// Stores the offsets in the level and in gBoardOffsetX / gBoardOffsetY.
void centreLevel(Level& level, int extraY);
