// The play session: level parameters interpolated from the difficulty presets, meter and clock.
#include "model/play_session.h"

#include <algorithm>

#include "model/board_types.h"

// Columns: meter gain and loss divisors, cars per request, request interval, request timer,
// emergency weight, emergency countdown, emergency and bonus-car chance divisors, base speed.
const DifficultyPreset gDifficultyPresets[kDifficultyCount] = {
    {{80, 100, 5, 10000, 5000, 3, 20000, 10, 10, 1}},
    {{100, 100, 7, 8000, 4000, 5, 20000, 8, 8, 1}},
    {{150, 150, 9, 8000, 4000, 7, 10000, 7, 7, 2}},
    {{150, 100, 10, 7000, 3500, 10, 10000, 6, 6, 4}},
};

PlaySession gPlaySession;

namespace {

// Indexes into DifficultyPreset::values, in the order of the table's column comment.
enum PresetColumn {
    kGainDivisor, kLossDivisor, kCarsPerRequest, kRequestInterval, kRequestTimer,
    kEmergencyWeight, kEmergencyCountdown, kEmergencyChanceDivisor, kBonusChanceDivisor, kBaseSpeed,
};

// INT32_MAX, added to a negative clock difference.
constexpr int32_t kClockWrap = 2147483647;
constexpr int kLevelsPerClass = 8;
// Within a class the second preset's weight rises 0.2 per level: level 3 gives 0.6.
constexpr double kWeightPerLevel = 0.2;

int32_t wrapNegative(int32_t value) { return value < 0 ? value + kClockWrap : value; }

// Summed as unsigned so an overflow wraps modulo 2^32 instead of being undefined.
int32_t addWrapping(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t colourBit(int colour) { return 1 << colour; }

// The interpolation of one preset class. The weight w stays in double precision while the
// first weight (1 - w) is rounded to float, and products and sums are taken in double; only
// then do whole-number columns truncate and the reciprocal columns round to float on storing.
struct Blend {
    const DifficultyPreset& first;
    const DifficultyPreset& second;
    double firstWeight;
    double secondWeight;

    double value(int column) const {
        return first.values[column] * firstWeight + second.values[column] * secondWeight;
    }
    int32_t whole(int column) const { return static_cast<int32_t>(value(column)); }
    // A non-positive blended divisor gives 0 instead of a reciprocal.
    float reciprocal(int column) const {
        const double v = value(column);
        return v <= 0 ? 0.0f : static_cast<float>(1.0 / v);
    }
};

Blend blendFor(int presetClass, int level) {
    if (presetClass < kDifficultyCount) {
        // Classes 1..3 blend presets class-1 and class; at difficulty 1, level 3, the gain divisor
        // is about 80 × 0.4 + 100 × 0.6 = 92 and cars per request 6.2, truncated to 6.
        const double w = (level % kLevelsPerClass) * kWeightPerLevel;
        return {gDifficultyPresets[presetClass - 1], gDifficultyPresets[presetClass],
                static_cast<float>(1.0 - w), w};
    }
    // The top class scales its own preset by 1 + w, with w counted from level 8: at difficulty 4,
    // level 13 gives w 1.0, doubling cars per request to 20, which beginLevel caps at 12.
    const double w = std::max(0.0, (level - kLevelsPerClass) * kWeightPerLevel);
    const DifficultyPreset& top = gDifficultyPresets[kDifficultyCount - 1];
    return {top, top, 1.0, w};
}

// Red, green, blue and emergency always; magenta from class 2, yellow and cyan from 3, white from
// 4.
int32_t colourSetOfClass(int presetClass) {
    int32_t set = colourBit(CarColour::Red) | colourBit(CarColour::Green) | colourBit(CarColour::Blue) |
                  colourBit(CarColour::Emergency);
    if (presetClass >= 2) set |= colourBit(CarColour::Magenta);
    if (presetClass >= 3) set |= colourBit(CarColour::Yellow) | colourBit(CarColour::Cyan);
    if (presetClass >= 4) set |= colourBit(CarColour::White);
    return set;
}

}  // namespace

int32_t clockDifference(int32_t later, int32_t earlier) {
    // Later 5, earlier 2147483640: the wrapped difference -2147483635 plus INT32_MAX gives 12.
    return wrapNegative(static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier)));
}

PlaySession::PlaySession() { reset(); }

void PlaySession::reset() {
    pauseStartMs = -1;
    requestIntervalMs = 0;
    colourSet = 0;
    carsPerRequest = 0;
    meter = 0;
    meterGain = 0;
    meterLoss = 0;
    timeBudgetMs = kTimedLevelBudgetMs;
    levelNumber = 0;
    speedFactor = 1.0f;
    // RunStatistics leaves its fields uninitialised, so both records must be reset here.
    levelStats.reset();
    totals.reset();
}

void PlaySession::beginLevel(int level, int difficultyLevel, bool tutorial, int32_t nowMs) {
    levelStartMs = nowMs;
    difficulty = difficultyLevel;
    meter = 0;
    speedFactor = 1.0f;
    // A tutorial uses class 1 at level 0, so weight 0 takes preset 0 exactly before the overrides
    // below; negative levels count as 0.
    const int base = tutorial ? 1 : std::clamp(difficultyLevel, 1, kDifficultyCount);
    const int l = tutorial ? 0 : std::max(level, 0);
    levelNumber = l;
    // Every 8 levels raise the class by one, up to 4: difficulty 2, level 17 gives class 4.
    const int presetClass = std::min(base + l / kLevelsPerClass, kDifficultyCount);
    colourSet = colourSetOfClass(presetClass);

    const Blend blend = blendFor(presetClass, l);
    meterGain = blend.reciprocal(kGainDivisor);
    // Stored negative, since lowerMeter adds it.
    meterLoss = -blend.reciprocal(kLossDivisor);
    carsPerRequest = std::min(blend.whole(kCarsPerRequest), kMaxCarsPerRequest);
    requestIntervalMs = blend.whole(kRequestInterval);
    requestTimerMs = blend.whole(kRequestTimer);
    emergencyWeight = blend.whole(kEmergencyWeight);
    emergencyCountdownMs = blend.whole(kEmergencyCountdown);
    emergencyChance = blend.reciprocal(kEmergencyChanceDivisor);
    bonusCarChance = blend.reciprocal(kBonusChanceDivisor);
    baseSpeed = std::clamp(blend.whole(kBaseSpeed), 1, 4);
    if (baseSpeed == 3) baseSpeed = 2;  // speeds are 1, 2 or 4 units per step

    if (tutorial) {
        meterGain = 1.0f / 60;
        meterLoss = -1.0f / 180;
        // From class 1's colours this leaves red, green and emergency.
        colourSet &= ~(colourBit(CarColour::Yellow) | colourBit(CarColour::Blue) |
                       colourBit(CarColour::Magenta) | colourBit(CarColour::Cyan) |
                       colourBit(CarColour::White));
    }
    // Only the level record is cleared; totals grow through addLevelToTotals.
    levelStats.reset();
}

void PlaySession::beginPause(int32_t nowMs) {
    if (!isPaused()) pauseStartMs = nowMs;
}

void PlaySession::endPause(int32_t nowMs) {
    if (!isPaused()) return;
    // The start moves forward by the pause length: start 1000, pause 5000..8000 gives start 4000,
    // so the paused time is left out of the level time.
    levelStartMs = wrapNegative(addWrapping(levelStartMs, clockDifference(nowMs, pauseStartMs)));
    pauseStartMs = -1;
}

// A pause still running is not taken off.
void PlaySession::stopLevelClock(int32_t nowMs) { levelStats.timeMs = clockDifference(nowMs, levelStartMs); }

// The meter stays within -1..1.
void PlaySession::raiseMeter(float change) { meter = std::min(meter + change, 1.0f); }
void PlaySession::lowerMeter(float change) { meter = std::max(meter + change, -1.0f); }

void PlaySession::addDelivered(int n) {
    levelStats.delivered += n;
    raiseMeter(static_cast<float>(n) * meterGain);
}

void PlaySession::addMisdelivered(int n) {
    levelStats.misdelivered += n;
    lowerMeter(static_cast<float>(n) * meterLoss);
}

void PlaySession::addBonusDelivered(int n) {
    levelStats.bonusDelivered += n;
    raiseMeter(static_cast<float>(n) * meterGain);
}

void PlaySession::addBonusMisdelivered(int n) {
    levelStats.bonusMisdelivered += n;
    lowerMeter(static_cast<float>(n) * meterLoss);
}

void PlaySession::addEmergencyMisdelivered(int n) {
    levelStats.emergencyMisdelivered += n;
    // Each emergency car costs emergencyWeight ordinary losses: weight 3 and loss -1/100 take 0.03
    // per car.
    lowerMeter(static_cast<float>(emergencyWeight) * meterLoss * static_cast<float>(n));
}

int PlaySession::carSpeed() const {
    const int speed = static_cast<int>(static_cast<float>(baseSpeed) * speedFactor);
    // Truncation can give 0, raised to 1: base 2 with factor 0.4 gives 0.8, so speed 1.
    return speed == 0 ? 1 : speed;
}
