// Ring arithmetic of a dynamic vertex buffer: each lock appends behind what was handed
// out, and the lock that does not fit starts again at vertex 0 and discards the rest.
#pragma once

#include <cstdint>

struct RingLock {
    bool granted;    // false: the request can never fit the buffer
    uint32_t first;  // first vertex of the locked range
    bool discard;    // the range wrapped to 0: the device may drop the old contents
};

// Hands out n vertices of a ring of the given capacity, advancing writePosition.
// Zero vertices (which the device reads as "the whole buffer") and more than the
// capacity are refused and leave the position alone.
RingLock reserveRing(uint32_t& writePosition, uint32_t capacity, uint32_t n);
