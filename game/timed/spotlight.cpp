// The wrong-delivery spotlight's timing: it reaches its car-port after a second of timer and
// reports its end a second later.
#include "game/timed/spotlight.h"

#include "model/board.h"
#include "model/car_port.h"

namespace {
constexpr int kSpotlightMs = 1000;
constexpr int kSpotlightEndMs = -1000;
}  // namespace

CarPort* gSpotlightPort = nullptr;
Spotlight gSpotlight;

void startSpotlight() {
    if (gSpotlight.running || !gSpotlightPort) return;
    gSpotlight = Spotlight{};
    gSpotlight.targetX = float(gBoardOffsetX + gSpotlightPort->tileX * kTileUnits + kTileUnits / 2);
    gSpotlight.targetY = float(gBoardOffsetY + gSpotlightPort->tileY * kTileScreenHeight + kTileScreenHeight / 2);
    gSpotlight.timerMs = kSpotlightMs;
    gSpotlight.running = true;
}

bool updateSpotlight(int dtMs, bool fastForward) {
    if (!gSpotlight.running || gSpotlight.timerMs <= kSpotlightEndMs) return false;
    gSpotlight.timerMs -= fastForward ? dtMs / 4 : dtMs;
    return gSpotlight.timerMs <= kSpotlightEndMs;
}

void clearSpotlight() {
    gSpotlight = Spotlight{};
    gSpotlightPort = nullptr;
}
