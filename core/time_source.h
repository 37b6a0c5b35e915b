// The platform's performance counter and sleep, behind one small interface so that the
// clock and the frame loop can run on a fake time source in tests.
#pragma once

#include <cstdint>

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual bool frequency(int64_t* countsPerSecond) = 0;  // false: no performance counter
    virtual int64_t counter() = 0;
    virtual void sleep(int milliseconds) = 0;
};

TimeSource* systemTimeSource();      // the platform's own
TimeSource* currentTimeSource();     // what the clock and the frame loop use
void setTimeSource(TimeSource* s);   // null restores the platform's own
