// The bonus events' effects on the board's car-ports and cars and on the play session.
#include "game/timed/bonus_effects.h"

#include <algorithm>
#include <utility>

#include "game/timed/bonus_event.h"
#include "game/timed/timed_random.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/play_session.h"
#include "model/spray_shop.h"

namespace {

constexpr int kLowestColour = 1;
constexpr int kHighestPlainColour = 7;
constexpr int kShuffleRounds = 32;
constexpr float kTimeOffGain = 0.25f;
constexpr float kOvertimeCost = 0.25f;
constexpr float kOvertimeLowestMeter = -0.75f;
constexpr int32_t kAddedTimeMs = 30000;

bool allows(int32_t colourSet, int colour) { return (colourSet >> colour) & 1; }

int speedFromBase(float factor) {
    const int speed = static_cast<int>(static_cast<float>(gPlaySession.baseSpeed) * factor);
    // The speed is trunc(base x factor), kept within 1..8. Base 4 at 0.5 gives 2; base 6 at 2
    // gives 12, stored as 8; base 1 at 0.5 gives 0, stored as 1.
    return std::clamp(speed, 1, kMaxCarSpeed);
}

// Every send-side field moves together, so each port takes over the other's whole send order, with
// its timing, emergency countdown and car speed.
void swapSendOrders(CarPort& a, CarPort& b) {
    std::swap(a.sendColours, b.sendColours);
    std::swap(a.sendLength, b.sendLength);
    std::swap(a.carsLeftToSend, b.carsLeftToSend);
    std::swap(a.sendInterval, b.sendInterval);
    std::swap(a.sendRequestMs, b.sendRequestMs);
    std::swap(a.bonusCarIndex, b.bonusCarIndex);
    std::swap(a.emergencyCountdownMs, b.emergencyCountdownMs);
    std::swap(a.carSpeed, b.carSpeed);
}

void swapReceiveOrders(CarPort& a, CarPort& b) {
    std::swap(a.carsToReceive, b.carsToReceive);
    std::swap(a.receiveRequestMs, b.receiveRequestMs);
    std::swap(a.receiveColours, b.receiveColours);
    std::swap(a.receiveLength, b.receiveLength);
}

template <typename Swap>
void shufflePairs(Swap swap) {
    // A draw of the same port twice is skipped, so a call can make fewer than 32 swaps.
    for (int i = 0; i < kShuffleRounds; ++i) {
        const int a = timedRandIndex(gCarPortCount);
        const int b = timedRandIndex(gCarPortCount);
        if (a != b) swap(*gCarPorts[a], *gCarPorts[b]);
    }
}

}  // namespace

int randomAllowedColour(int32_t colourSet) {
    bool any = false;
    for (int c = kLowestColour; c <= kHighestPlainColour; ++c) any = any || allows(colourSet, c);
    // Without this check the loop below would never end for a set with no colour in 1..7.
    if (!any) return 0;
    for (;;) {
        const int c = 1 + timedRandIndex(8);
        if (c <= kHighestPlainColour && allows(colourSet, c)) return c;
    }
}

// Ports get the speed from the base. Cars on the board are changed from their own current speed,
// and only the side of 1 the factor lies on counts.
void applySpeedFactor(float factor) {
    gPlaySession.speedFactor = factor;
    const int portSpeed = speedFromBase(factor);
    for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->carSpeed = portSpeed;
    wakeAllCars();
    for (Car* car = gActiveCars; car; car = car->next) {
        // A car at 5 drops to 2 by integer division when slowed; when sped up it goes to 10,
        // stored as 8.
        if (factor < 1 && car->speed > 1) car->speed /= 2;
        if (factor > 1 && car->speed < kMaxCarSpeed) car->speed = std::min(car->speed * 2, kMaxCarSpeed);
    }
}

void endSpeedEvent(BonusEvent event) {
    if (event != BonusEvent::EasyDrivin && event != BonusEvent::GettingLate) return;
    gPlaySession.speedFactor = 1.0f;
    const int speed = speedFromBase(1.0f);
    for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->carSpeed = speed;
    wakeAllCars();
    // Cars go straight to the base speed, so halvings or doublings from earlier speed events are
    // undone.
    for (Car* car = gActiveCars; car; car = car->next) car->speed = speed;
}

// A meter of 0.9 becomes 1.0.
void applyTimeOff() { gPlaySession.meter = std::min(gPlaySession.meter + kTimeOffGain, 1.0f); }

// At a meter of -0.6 the meter becomes -0.85 and the clock gains 30 s. At -0.75 or below, neither
// changes.
void applyOvertime(int32_t& levelClockMs) {
    if (gPlaySession.meter <= kOvertimeLowestMeter) return;
    gPlaySession.meter = std::max(gPlaySession.meter - kOvertimeCost, -1.0f);
    levelClockMs += kAddedTimeMs;
}

void applyExtraTime(int32_t& levelClockMs) { levelClockMs += kAddedTimeMs; }

void changeMinds() {
    // With fewer than two car-ports both draws give index 0, so nothing is touched.
    shufflePairs(swapSendOrders);
    shufflePairs(swapReceiveOrders);
}

void clearStreets() {
    for (int i = 0; i < gCarPortCount; ++i) {
        CarPort& port = *gCarPorts[i];
        // Zero colours and lengths leave every port with no order to send or receive.
        port.sendColours = port.receiveColours = 0;
        port.sendLength = port.receiveLength = 0;
        port.carsLeftToSend = 0;
        port.carsToReceive = 0;
        port.sendRequestMs = port.receiveRequestMs = 0;
    }
    for (int i = 0; i < gSprayShopCount; ++i)
        for (SpraySide& side : gSprayShops[i]->sides) side.fromColour = side.toColour = 0;
    releaseAllCars();
}
