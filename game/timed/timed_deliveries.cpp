// Scoring and counting the timed mode's deliveries.
#include "game/timed/timed_deliveries.h"

#include <algorithm>

#include "model/board_types.h"
#include "model/car.h"
#include "model/play_session.h"

namespace {
constexpr int32_t kPrimaryPoints = 50;
constexpr int32_t kMixedPoints = 100;
constexpr int32_t kTicksPerPoint = 100;
}  // namespace

int32_t deliveryPoints(int colour, int32_t ticksOnBoard) {
    const bool primary = colour == CarColour::Red || colour == CarColour::Green || colour == CarColour::Blue;
    // For example, red after 2350 ticks scores 50 - 23 = 27, and a mixed colour after 12000 ticks
    // would be 100 - 120, clamped to 0.
    return std::max(0, (primary ? kPrimaryPoints : kMixedPoints) - ticksOnBoard / kTicksPerPoint);
}

bool countDelivery(const Car& car) {
    PlaySession& session = gPlaySession;
    bool bonus = false;
    // Colours above White count as emergency deliveries. They raise the meter by weight times
    // gain, capped at 1.
    if (car.colour > CarColour::White) {
        ++session.levelStats.emergencyDelivered;
        session.meter = std::min(session.meter + static_cast<float>(session.emergencyWeight) * session.meterGain, 1.0f);
    } else if (car.bonus) {
        session.addBonusDelivered(1);
        bonus = true;
    } else {
        session.addDelivered(1);
    }
    // Every correct delivery scores, whichever counter it went to, multiplied by the session's
    // difficulty.
    session.levelStats.score += session.difficulty * deliveryPoints(car.colour, car.ticksAlive);
    return bonus;
}

bool countWrongDelivery(const Car& car) {
    // Grey cars are returns: they count nothing and get no return car of their own.
    if (car.colour == CarColour::Grey) return false;
    PlaySession& session = gPlaySession;
    if (car.colour >= CarColour::Emergency)
        session.addEmergencyMisdelivered(1);
    else if (car.bonus)
        session.addBonusMisdelivered(1);
    else
        session.addMisdelivered(1);
    return true;
}
