// Millisecond clock over an injected counter.
#include <gtest/gtest.h>

#include "core/millisecond_clock.h"
#include "fake_time_source.h"

// The divisor is the frequency over 1000 in whole counts, 3,579. So 3,579 counts make 1 ms though
// they fall slightly short of one, 35,790 make 10, 1,789 make 0, and 3,579,000 make 1000.
TEST(MillisecondClock, TruncatesEachIntervalAtTheNtscFrequency) {
    FakeTimeSource time(3'579'545);
    ScopedFakeTime scope(time);
    ASSERT_TRUE(initMillisecondClock());
    const int start = millisecondClockNow();
    struct Step {
        int64_t counts;
        int addsMs;
    };
    const Step steps[] = {{3'579, 1}, {35'790, 10}, {1'789, 0}, {1'789, 0}, {3'579'000, 1000}};
    int expected = start;
    for (const Step& s : steps) {
        time.advanceCounts(s.counts);
        expected += s.addsMs;
        EXPECT_EQ(millisecondClockNow(), expected) << s.counts << " counts";
    }
}

// At 10,000 counts per millisecond, 160,000 counts add 16 ms to the first 1.
TEST(MillisecondClock, WholeMillisecondsAtTenMegahertz) {
    FakeTimeSource time(10'000'000);
    ScopedFakeTime scope(time);
    ASSERT_TRUE(initMillisecondClock());
    const int start = millisecondClockNow();
    time.advanceCounts(10'000);
    EXPECT_EQ(millisecondClockNow() - start, 1);
    time.advanceCounts(160'000);
    EXPECT_EQ(millisecondClockNow() - start, 17);
}

TEST(MillisecondClock, LongGapsAndLowWordWrapsMeasureTheRealInterval) {
    FakeTimeSource time(10'000'000);
    ScopedFakeTime scope(time);
    ASSERT_TRUE(initMillisecondClock());
    // Past 2^31 counts (215 s at 10 MHz) the low-word difference turns negative.
    int before = millisecondClockNow();
    time.advanceCounts(300LL * 10'000'000);
    EXPECT_EQ(millisecondClockNow() - before, 300'000);
    // Across a wrap of the low 32 bits.
    time.advanceCounts(0x100000000LL - (time.counter() & 0xFFFFFFFF) - 5'000);
    before = millisecondClockNow();
    time.advanceCounts(20'000);
    EXPECT_EQ(millisecondClockNow() - before, 2);
}

TEST(MillisecondClock, WithoutACounterTheClockStandsStill) {
    FakeTimeSource time(0);
    ScopedFakeTime scope(time);
    // A zero frequency makes initialisation fail, and after that the clock ignores counter
    // advances.
    EXPECT_FALSE(initMillisecondClock());
    const int t = millisecondClockNow();
    time.advanceCounts(1'000'000);
    EXPECT_EQ(millisecondClockNow(), t);
}

TEST(MillisecondClock, PerformanceCounterLowIsTheLowWord) {
    FakeTimeSource time;
    ScopedFakeTime scope(time);
    time.advanceCounts(0x123456789LL);
    // The expected value takes a fake counter built with no frequency to start at 1,000,000; only
    // its low 32 bits come back.
    EXPECT_EQ(performanceCounterLow(), static_cast<unsigned>((1'000'000 + 0x123456789LL) & 0xFFFFFFFF));
}
