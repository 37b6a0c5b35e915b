// A scripted timed-mode player: it steers each waiting colour into the junction beside its
// car-port, picking the colour with the Up key and the direction with the Left key, then
// clicking the junction. One placement a call, as a player's hand moves.
#pragma once

#include "app/host/headless_game.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/colour_panel.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car_port.h"

namespace timed_router {
constexpr unsigned kVkLeft = 0x25, kVkUp = 0x26;
constexpr int kDx[4] = {1, 0, -1, 0}, kDy[4] = {0, 1, 0, -1};

// The screen point of a tile's centre.
inline int tileScreenX(int x) { return gBoardOffsetX + x * kTileUnits + kTileUnits / 2; }
inline int tileScreenY(int y) { return gBoardOffsetY + y * kTileScreenHeight + kTileScreenHeight / 2; }

inline bool arrowThere(int x, int y, int colour, int direction) {
    for (int i = 0; i < kTimedArrowCount && i < gArrowCount; ++i) {
        const ArrowPiece& a = *gArrows[i];
        if (a.isOnTile(x, y) && a.colourSet == colour && a.direction == direction) return true;
    }
    return false;
}
}  // namespace timed_router

inline void routeOneColour(HeadlessGame& runner) {
    using namespace timed_router;
    for (int i = 0; i < gCarPortCount; ++i) {
        const CarPort& port = *gCarPorts[i];
        const int colour = static_cast<int>(port.receiveColours & 15u);
        if (colour == 0 || port.carsToReceive == 0 || !colourOffered(colour)) continue;
        const int x = port.tileX + kDx[port.direction], y = port.tileY + kDy[port.direction];
        if (x < 0 || x >= kBoardColumns || y < 0 || y >= kBoardRows) continue;
        const TileCode code = gTileCodes[y * kBoardColumns + x];
        const int direction = (port.direction + 2) & 3;
        if (code < kTileFirstTJunction || code > kTileCrossroads || arrowThere(x, y, colour, direction)) continue;
        runner.moveTo(tileScreenX(x), tileScreenY(y));
        for (int tries = 0; tries < 10 && gSelectedColour != colour; ++tries) runner.typeKey(kVkUp);
        for (int tries = 0; tries < 4 && gPlacementDirection != direction; ++tries) runner.typeKey(kVkLeft);
        runner.pressAt(tileScreenX(x), tileScreenY(y));
        runner.releaseAt(tileScreenX(x), tileScreenY(y));
        return;
    }
}
