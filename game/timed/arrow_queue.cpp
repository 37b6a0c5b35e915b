// Placing, recycling and removing the timed mode's four arrows.
#include "game/timed/arrow_queue.h"

#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/board_types.h"

int32_t gPlacementDirection = Direction::North;
int32_t gPlacedArrowCount = 0;

namespace {

// The queue is the first min(gArrowCount, 4) arrows. With no arrows every click does nothing.
int queueLength() { return gArrowCount < kTimedArrowCount ? gArrowCount : kTimedArrowCount; }

// Only queue entries are searched, so an arrow beyond the first four is never found here.
int queueIndexAt(int x, int y) {
    for (int i = 0; i < queueLength(); ++i)
        if (gArrows[i]->isPlaced() && gArrows[i]->isOnTile(x, y)) return i;
    return -1;
}

// Moves queue entry `from` to position `to`, the entries between shifting by one.
void moveEntry(int from, int to) {
    ArrowPiece* moved = gArrows[from];
    for (; from < to; ++from) gArrows[from] = gArrows[from + 1];
    for (; from > to; --from) gArrows[from] = gArrows[from - 1];
    gArrows[to] = moved;
}

bool isJunction(TileCode code) { return code >= kTileFirstTJunction && code <= kTileCrossroads; }

void takeOff(ArrowPiece& arrow) {
    gObjectGrid[arrow.tileY * kBoardColumns + arrow.tileX] = nullptr;
    // After this the arrow lies on no tile, and its grid cell is free.
    arrow.tileX = arrow.tileY = kUnsetByte;
}

}  // namespace

int countPlacedArrows() {
    int n = 0;
    for (int i = 0; i < queueLength(); ++i) n += gArrows[i]->isPlaced() ? 1 : 0;
    return n;
}

ArrowClick clickArrowTile(int x, int y, int colourSet, int direction) {
    if (x < 0 || x >= kBoardColumns || y < 0 || y >= kBoardRows || queueLength() == 0) return ArrowClick::Nothing;
    const int placed = countPlacedArrows();
    const int hit = queueIndexAt(x, y);
    if (hit >= 0) {
        gArrows[hit]->colourSet = colourSet;
        gArrows[hit]->direction = static_cast<uint8_t>(direction);
        // The changed arrow becomes the newest placed entry, so the placed arrows stay first,
        // oldest first.
        moveEntry(hit, placed - 1);
        return ArrowClick::Replaced;
    }
    const int tile = y * kBoardColumns + x;
    // Only an empty junction tile takes a new arrow.
    if (!isJunction(gTileCodes[tile]) || gObjectGrid[tile]) return ArrowClick::Nothing;
    int used;
    // All arrows are on the board: the oldest, at index 0, is taken off and reused as the newest.
    // The placed count is unchanged.
    if (placed == queueLength()) {
        takeOff(*gArrows[0]);
        moveEntry(0, placed - 1);
        used = placed - 1;
    } else {
        int free = 0;
        while (gArrows[free]->isPlaced()) ++free;
        moveEntry(free, placed);
        used = placed;
        ++gPlacedArrowCount;
    }
    ArrowPiece& arrow = *gArrows[used];
    arrow.tileX = static_cast<uint8_t>(x);
    arrow.tileY = static_cast<uint8_t>(y);
    arrow.colourSet = colourSet;
    arrow.direction = static_cast<uint8_t>(direction);
    gObjectGrid[tile] = &arrow;
    return ArrowClick::Placed;
}

bool removeArrowAt(int x, int y) {
    const int hit = queueIndexAt(x, y);
    if (hit < 0) return false;
    const int placed = countPlacedArrows();
    takeOff(*gArrows[hit]);
    moveEntry(hit, placed - 1);
    --gPlacedArrowCount;
    return true;
}
