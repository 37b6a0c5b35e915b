// Clearing and summing run statistics.
#include "model/run_statistics.h"

#include <cstring>
#include <type_traits>

// reset clears the record with memset, which this type check allows.
static_assert(std::is_trivially_copyable_v<RunStatistics>);

// Every field goes to zero, congestion and levelCount included.
void RunStatistics::reset() { std::memset(this, 0, sizeof *this); }

void RunStatistics::accumulate(const RunStatistics& other) {
    score += other.score;
    spareCounter += other.spareCounter;
    delivered += other.delivered;
    misdelivered += other.misdelivered;
    bonusDelivered += other.bonusDelivered;
    bonusMisdelivered += other.bonusMisdelivered;
    emergencyDelivered += other.emergencyDelivered;
    emergencyMisdelivered += other.emergencyMisdelivered;
    timeMs += other.timeMs;
    peakCongestion += other.peakCongestion;
    arrowsPlaced += other.arrowsPlaced;
    gridlocks += other.gridlocks;
    // Counts one per call; the other record's own levelCount is not added, nor is congestion.
    ++levelCount;
}
