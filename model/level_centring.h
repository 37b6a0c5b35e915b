// Centring a level's used area (tiles and scenery) in the playfield, moved as far as it takes
// to show its pieces whole.
#pragma once

struct Level;

inline constexpr int kCurrentLevelExtraOffsetY = 5;  // a current level sits 5 pixels lower
// The arrow bar covers the screen below the board from this height down.
inline constexpr int kArrowBarTop = 442;

// The nearest board offset to the one wanted at which every car-port and spray-shop of the
// level lies whole on the screen, left of the side panel and above the arrow bar (a piece's
// picture reaches past its tile); the wanted one when the pieces cannot all be shown.
int offsetXShowingPieces(const Level& level, int wantedX);
int offsetYShowingPieces(const Level& level, int wantedY);

// Stores the offsets in the level and in gBoardOffsetX / gBoardOffsetY.
void centreLevel(Level& level, int extraY);
