// The timed mode's random draws, through one seam so that tests can script them.
#include "game/timed/timed_random.h"

#include "core/crt_random.h"

namespace {
RandomDraw gDraw = nullptr;
}

int timedRand() { return gDraw ? gDraw() : crtRand(); }

void setTimedRandomDraw(RandomDraw draw) { gDraw = draw; }

int timedRandIndex(int count) {
    return static_cast<int>(static_cast<float>(timedRand()) / 32768.0f * static_cast<float>(count));
}
