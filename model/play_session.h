// The timed mode's session: difficulty presets, level parameters, meter, pausable clock, statistics.
#pragma once

#include <cstdint>

#include "model/run_statistics.h"

inline constexpr int kDifficultyColumns = 10;
inline constexpr int kDifficultyCount = 4;
inline constexpr int kMaxCarsPerRequest = 12;
inline constexpr int kTimedLevelBudgetMs = 300000;

struct DifficultyPreset {
    int32_t values[kDifficultyColumns];
};
extern const DifficultyPreset gDifficultyPresets[kDifficultyCount];

// Clock times are readings of the game's frame clock, passed in by the caller (the game
// passes its frame-start time). The clock wraps: a negative difference has INT32_MAX added.
struct PlaySession {
    int32_t difficulty = 1;
    int32_t levelNumber = 0;
    int32_t timeBudgetMs = kTimedLevelBudgetMs;
    int32_t requestIntervalMs = 0;
    int32_t colourSet = 0;  // bit c set when requests may use car colour c
    int32_t carsPerRequest = 0;
    float meter = 0;
    float meterGain = 0;
    float meterLoss = 0;
    int32_t requestTimerMs = 0;
    int32_t emergencyWeight = 0;
    int32_t emergencyCountdownMs = 0;
    float emergencyChance = 0;
    float bonusCarChance = 0;
    int32_t baseSpeed = 1;
    float speedFactor = 1;
    RunStatistics levelStats;
    RunStatistics totals;
    int32_t levelStartMs = 0;
    int32_t pauseStartMs = -1;

    PlaySession();
    void reset();
    void beginLevel(int level, int difficultyLevel, bool tutorial, int32_t nowMs);
    void beginPause(int32_t nowMs);  // a second call keeps the first pause start
    void endPause(int32_t nowMs);    // does nothing when not paused
    bool isPaused() const { return pauseStartMs != -1; }
    void stopLevelClock(int32_t nowMs);
    void addLevelToTotals() { totals.accumulate(levelStats); }

    void addDelivered(int n);
    void addMisdelivered(int n);
    void addBonusDelivered(int n);
    void addBonusMisdelivered(int n);
    void addEmergencyMisdelivered(int n);
    int carSpeed() const;

private:
    void raiseMeter(float change);
    void lowerMeter(float change);
};

extern PlaySession gPlaySession;

// later - earlier on the wrapping clock.
int32_t clockDifference(int32_t later, int32_t earlier);
