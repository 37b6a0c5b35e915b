// A time source the test moves by hand; sleeps are recorded, not slept.
#pragma once

#include <vector>

#include "core/time_source.h"

class FakeTimeSource final : public TimeSource {
public:
    explicit FakeTimeSource(int64_t countsPerSecond = 10'000'000) : frequency_(countsPerSecond) {}

    bool frequency(int64_t* countsPerSecond) override {
        if (frequency_ <= 0) return false;
        *countsPerSecond = frequency_;
        return true;
    }
    int64_t counter() override { return counter_; }
    void sleep(int milliseconds) override { sleeps.push_back(milliseconds); }

    void advanceCounts(int64_t counts) { counter_ += counts; }
    void advanceMs(int ms) { counter_ += frequency_ / 1000 * ms; }

    std::vector<int> sleeps;

private:
    int64_t frequency_;
    int64_t counter_ = 1'000'000;
};

// Installs a fake time source for the lifetime of a test.
class ScopedFakeTime {
public:
    explicit ScopedFakeTime(FakeTimeSource& source) { setTimeSource(&source); }
    ~ScopedFakeTime() { setTimeSource(nullptr); }
};
