// Millisecond clock: each reading adds its own interval, truncated to whole milliseconds.
#include "core/millisecond_clock.h"

#include "core/time_source.h"

namespace {
float gMsPerTick = 0.0f;
int64_t gLastCount = 0;
int gTotal = 0;
}  // namespace

bool initMillisecondClock() {
    TimeSource* source = currentTimeSource();
    int64_t frequency = 0;
    if (!source->frequency(&frequency) || frequency < 1000) {
        gMsPerTick = 0.0f;  // no usable counter: every reading adds nothing
        return false;
    }
    gMsPerTick = 1.0f / static_cast<float>(frequency / 1000);
    gLastCount = source->counter();
    return true;
}

int millisecondClockNow() {
    const int64_t now = currentTimeSource()->counter();
    // The whole 64-bit difference: a low-word difference goes wrong once a gap passes 2^31 counts.
    int64_t counts = now - gLastCount;
    if (counts < 0) counts = 0;  // a counter that ran backwards adds nothing
    // In 32-bit floats: 10,000 counts at 10 MHz must make exactly 1 ms, which doubles miss.
    gTotal += static_cast<int>(static_cast<float>(counts) * gMsPerTick);
    gLastCount = now;
    return gTotal;
}

unsigned performanceCounterLow() { return static_cast<unsigned>(currentTimeSource()->counter()); }
