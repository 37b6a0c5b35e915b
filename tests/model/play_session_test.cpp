// The play session: interpolated level parameters, meter limits, the pausable clock and totals.
#include <gtest/gtest.h>

#include "model/board_types.h"
#include "model/play_session.h"

namespace {

// Builds a bit mask with one bit per listed colour value. For example, {0, 2} sets bits 0 and 2
// and gives 5, and a repeated value sets its bit only once.
int32_t colours(std::initializer_list<int> list) {
    int32_t set = 0;
    for (int c : list) set |= 1 << c;
    return set;
}

// One expected outcome: the difficulty class, level number and tutorial flag passed to beginLevel,
// and the three parameters the session must derive from them.
struct LevelCase {
    int difficulty, level;
    bool tutorial;
    int carsPerRequest, requestIntervalMs, baseSpeed;
};

}  // namespace

TEST(PlaySession, LevelParametersInterpolateBetweenPresetRows) {
    const LevelCase cases[] = {
        {2, 3, false, 8, 8000, 1},    // class 2, w 0.6
        {1, 7, false, 7, 7199, 1},    // w 1.4: 10000 x (-0.4) + 8000 x 1.4 truncates below 7200
        {4, 0, false, 10, 7000, 4},   // class 4 at weight 0: row 4 alone
        {4, 10, false, 12, 9800, 4},  // weight 0.4: 14 cars capped at 12, speed 5 clamped to 4
        {3, 3, false, 9, 7400, 2},    // speed 2 x 0.4 + 4 x 0.6 = 3.2 gives 3, which becomes 2
        {4, 6, true, 5, 10000, 1},    // the tutorial always uses the first row
    };
    // Each case gets a fresh session started at time 0, so nothing carries over between cases.
    // SCOPED_TRACE tags any failure with that case's inputs.
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " level " << c.level);
        PlaySession session;
        session.beginLevel(c.level, c.difficulty, c.tutorial, 0);
        EXPECT_EQ(session.carsPerRequest, c.carsPerRequest);
        EXPECT_EQ(session.requestIntervalMs, c.requestIntervalMs);
        EXPECT_EQ(session.baseSpeed, c.baseSpeed);
        EXPECT_EQ(session.difficulty, c.difficulty);
    }
}

// At level 0 the interpolation weight is zero, so every derived value must equal row four's column
// exactly, with no blending from a neighbouring row.
TEST(PlaySession, RowFourAtLevelZeroGivesEveryColumnOfThatRow) {
    PlaySession session;
    session.beginLevel(0, 4, false, 0);
    EXPECT_FLOAT_EQ(session.meterGain, 1.0f / 150);
    EXPECT_FLOAT_EQ(session.meterLoss, -1.0f / 100);
    EXPECT_EQ(session.requestTimerMs, 3500);
    EXPECT_EQ(session.emergencyWeight, 10);
    EXPECT_EQ(session.emergencyCountdownMs, 10000);
    EXPECT_FLOAT_EQ(session.emergencyChance, 1.0f / 6);
    EXPECT_FLOAT_EQ(session.bonusCarChance, 1.0f / 6);
    using namespace CarColour;
    EXPECT_EQ(session.colourSet, colours({Red, Green, Blue, Emergency, Magenta, Yellow, Cyan, White}));
}

// One session is reused across three beginLevel calls, which checks that each call replaces the
// colour set rather than adding to it. The tutorial call asks for level 9 at class 3, yet it must
// report level 0 and the first row's meter rates.
TEST(PlaySession, ColourSetsFollowTheClassAndTheTutorialKeepsRedGreenAndEmergency) {
    using namespace CarColour;
    PlaySession session;
    session.beginLevel(3, 2, false, 0);
    EXPECT_EQ(session.colourSet, colours({Red, Green, Blue, Magenta, Emergency}));
    session.beginLevel(0, 1, false, 0);
    EXPECT_EQ(session.colourSet, colours({Red, Green, Blue, Emergency}));
    session.beginLevel(9, 3, true, 0);
    EXPECT_EQ(session.colourSet, colours({Red, Green, Emergency}));
    EXPECT_EQ(session.levelNumber, 0);
    EXPECT_EQ(session.meterGain, 1.0f / 60);
    EXPECT_EQ(session.meterLoss, -1.0f / 180);
}

// Trace: 79 deliveries at 1/80 give 0.9875, and 5 bonus deliveries push past 1, so the meter
// clamps to 1. 250 misdeliveries at -1/100 clamp it to -1. Then 8 deliveries add 0.1, and one
// emergency misdelivery costs weight 3 times the loss. The stats keep the raw counts even when the
// meter is clamped.
TEST(PlaySession, MeterStaysWithinPlusAndMinusOne) {
    PlaySession session;
    session.beginLevel(0, 1, false, 0);  // gain 1/80, loss -1/100, emergency weight 3
    session.addDelivered(79);
    session.addBonusDelivered(5);
    EXPECT_EQ(session.meter, 1.0f);
    session.addMisdelivered(250);
    EXPECT_EQ(session.meter, -1.0f);
    session.addDelivered(8);
    session.addEmergencyMisdelivered(1);
    EXPECT_FLOAT_EQ(session.meter, -1.0f + 8.0f / 80 - 3.0f / 100);
    session.addBonusMisdelivered(400);
    EXPECT_EQ(session.meter, -1.0f);
    EXPECT_EQ(session.levelStats.delivered, 87);
    EXPECT_EQ(session.levelStats.bonusDelivered, 5);
    EXPECT_EQ(session.levelStats.misdelivered, 250);
    EXPECT_EQ(session.levelStats.emergencyMisdelivered, 1);
    EXPECT_EQ(session.levelStats.bonusMisdelivered, 400);
    // Starting a new level resets both the meter and the per-level stats.
    session.beginLevel(1, 1, false, 0);
    EXPECT_EQ(session.meter, 0.0f);
    EXPECT_EQ(session.levelStats.delivered, 0);
}

TEST(PlaySession, CarSpeedTruncatesButNeverStops) {
    PlaySession session;
    session.baseSpeed = 1;
    session.speedFactor = 0.5f;
    EXPECT_EQ(session.carSpeed(), 1);
    session.baseSpeed = 4;
    EXPECT_EQ(session.carSpeed(), 2);
    session.speedFactor = 1.9f;
    EXPECT_EQ(session.carSpeed(), 7);
}

// Trace: the level starts at 1000 and the pause runs from 3000 to 5000. Those 2000 ms move the
// start to 3000, so stopping at 10000 records 7000.
TEST(PlaySession, PausesMoveTheLevelStartAndRepeatedCallsAreHarmless) {
    PlaySession session;
    session.beginLevel(0, 1, false, 1000);
    session.beginPause(3000);
    session.beginPause(4000);  // still the first pause
    EXPECT_TRUE(session.isPaused());
    session.endPause(5000);
    session.endPause(9000);  // not paused: nothing moves
    EXPECT_FALSE(session.isPaused());
    EXPECT_EQ(session.levelStartMs, 3000);
    session.stopLevelClock(10000);
    EXPECT_EQ(session.levelStats.timeMs, 7000);
}

// When the later reading is smaller, the largest signed value is added: 10 - 2147483600 +
// 2147483647 = 57. The pause from 2147483600 to 100 lasts 47 + 100 = 147 ms, which moves the start
// from 2147483000 to 2147483147. Stopping at 200 then records 700.
TEST(PlaySession, ClockDifferencesWrapAtTheLargestSignedValue) {
    EXPECT_EQ(clockDifference(10, 2147483600), 10 - 2147483600 + 2147483647);
    EXPECT_EQ(clockDifference(2147483647, -2147483647 - 1), 2147483646);
    PlaySession session;
    session.beginLevel(0, 1, false, 2147483000);
    session.beginPause(2147483600);
    session.endPause(100);  // paused 147 ms across the wrap
    EXPECT_EQ(session.levelStartMs, 2147483147);
    session.stopLevelClock(200);
    EXPECT_EQ(session.levelStats.timeMs, 200 - 2147483147 + 2147483647);
}

// After the level's totals are added and a pause is begun, reset must end the pause and clear the
// level parameters and totals. It keeps the difficulty and restores the time budget.
TEST(PlaySession, ResetClearsTheRunButKeepsTheDifficulty) {
    PlaySession session;
    session.beginLevel(5, 3, false, 0);
    session.addDelivered(2);
    session.addLevelToTotals();
    session.beginPause(10);
    session.reset();
    EXPECT_FALSE(session.isPaused());
    EXPECT_EQ(session.difficulty, 3);
    EXPECT_EQ(session.carsPerRequest, 0);
    EXPECT_EQ(session.timeBudgetMs, 300000);
    EXPECT_EQ(session.totals.levelCount, 0);
    EXPECT_EQ(session.totals.delivered, 0);
}

// Each accumulate call adds the counters and time, sums the peak congestion (0.75 twice gives 1.5)
// and counts one level. It leaves the smoothed congestion at its reset value.
TEST(RunStatistics, AccumulateSumsCountersAndPeaksButNotTheSmoothedCongestion) {
    RunStatistics totals, level;
    totals.reset();
    level.reset();
    level.score = 120;
    level.spareCounter = 1;
    level.delivered = 9;
    level.emergencyDelivered = 2;
    level.timeMs = 60000;
    level.congestion = 0.5f;
    level.peakCongestion = 0.75f;
    level.arrowsPlaced = 4;
    level.gridlocks = 1;
    totals.accumulate(level);
    totals.accumulate(level);
    EXPECT_EQ(totals.score, 240);
    EXPECT_EQ(totals.spareCounter, 2);
    EXPECT_EQ(totals.delivered, 18);
    EXPECT_EQ(totals.emergencyDelivered, 4);
    EXPECT_EQ(totals.timeMs, 120000);
    EXPECT_EQ(totals.congestion, 0.0f);
    EXPECT_EQ(totals.peakCongestion, 1.5f);
    EXPECT_EQ(totals.arrowsPlaced, 8);
    EXPECT_EQ(totals.gridlocks, 2);
    EXPECT_EQ(totals.levelCount, 2);
}
