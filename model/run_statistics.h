// Statistics of one timed level or of a whole run, and how level records add up to run totals.
#pragma once

#include <cstdint>

struct RunStatistics {
    int32_t score;
    int32_t spareCounter;  // summed like the others; nothing in the game sets it
    int32_t delivered;
    int32_t misdelivered;
    int32_t bonusDelivered;
    int32_t bonusMisdelivered;
    int32_t emergencyDelivered;
    int32_t emergencyMisdelivered;
    int32_t timeMs;
    float congestion;  // smoothed share of blocked cars; not summed into totals
    float peakCongestion;
    int32_t arrowsPlaced;
    int32_t levelCount;  // levels accumulated into this record
    int32_t gridlocks;

    RunStatistics() {}  // left uninitialised on purpose: owners call reset
    void reset();
    void accumulate(const RunStatistics& other);
};
