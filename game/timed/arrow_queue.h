// The timed mode's four arrows: the first four of the level's arrows used as a queue, the
// arrows on the board first, oldest first.
#pragma once

#include <cstdint>

inline constexpr int kTimedArrowCount = 4;

extern int32_t gPlacementDirection;  // Direction of the arrow to place
extern int32_t gPlacedArrowCount;    // arrows of the queue on the board, 0..4

enum class ArrowClick { Nothing, Replaced, Placed };

// A left click on tile (x, y): an arrow of the queue there takes the colour and direction and
// becomes the newest; an empty junction gets the first free arrow, or the oldest when all four
// are placed. Anything else: nothing.
ArrowClick clickArrowTile(int x, int y, int colourSet, int direction);
// A right click: the queue's arrow on (x, y) leaves the board and goes behind those still
// placed. False when no arrow of the queue is there.
bool removeArrowAt(int x, int y);
// The number of the queue's arrows on the board, counted afresh.
int countPlacedArrows();
