// Centring a level's used area (tiles and scenery) in the playfield.
#pragma once

struct Level;

inline constexpr int kCurrentLevelExtraOffsetY = 5;  // a current level sits 5 pixels lower

// Stores the offsets in the level and in gBoardOffsetX / gBoardOffsetY.
void centreLevel(Level& level, int extraY);
