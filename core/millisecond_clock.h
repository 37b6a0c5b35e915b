// Whole-millisecond clock over the performance counter of the current time source.
#pragma once

bool initMillisecondClock();       // false when there is no performance counter (the clock then stays 0)
int millisecondClockNow();         // the clock's value now; only differences of readings mean anything
unsigned performanceCounterLow();  // low 32 bits of the counter now
