// The car-port's tick: its light cycle, request timers and the cars it sends.
#include "core/crt_random.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/game_mode.h"

namespace {
constexpr int kNoBonusCarIndex = 65535;  // no count of cars left equals it
}

// setHeading claims the target cell only when it is free and otherwise marks the car blocked. The
// occupy call then claims the spawn cell for a blocked car.
void CarPort::startCar(Car& car) const {
    car.position = spawnPoint;
    car.waitTicks = 0;
    car.targetCol = -1;
    car.blocked = 0;
    car.active = 1;
    car.setHeading(spawnHeading == kUnsetByte ? kNoHeading : spawnHeading);
    // A car that cannot leave yet holds its spawn cell, so that no second car is sent onto it.
    car.occupy(car.blocked ? spawnCell() : car.targetCell);
}

void CarPort::tick(int dtMs, bool maySpawn) {
    lightTimerMs -= dtMs;
    // At most one light step per tick. With a period of 300, a timer of 300 and a dt of 350, the
    // timer goes to -50, then 250.
    if (lightTimerMs < 0) {
        lightTimerMs += lightPeriodMs;
        lightPhase = lightPhase >= 2 ? 0 : lightPhase + 1;
        indicatorPhase = indicatorPhase == 0 ? 2 : indicatorPhase - 1;
    }
    if (receiveRequestMs > 0) {
        receiveRequestMs -= dtMs;
        if (receiveRequestMs < 0) receiveRequestMs = 0;
    }
    if (sendRequestMs > 0) {
        sendRequestMs -= dtMs;
        // While a send request runs, the port sends nothing; the tick on which it runs out goes on
        // to the send below.
        if (sendRequestMs >= 0) return;
        sendRequestMs = 0;
    }
    if (!maySpawn || carsLeftToSend <= 0 || sendLength == 0) return;
    if (gGameState == GameState::FrontEnd && gRandomCarColours)
        sendColours = static_cast<ColourSequence>(1 + static_cast<int>(randomFloat(7.0f)));
    sendCountdown -= dtMs;
    if (sendCountdown >= 0) return;
    // The countdown is restored before the spawn-cell and pool checks, so a failed try waits a
    // whole interval.
    sendCountdown += sendInterval;
    if (gCarGrid[spawnCell()]) return;
    const int colour = sequenceElement(sendColours, sendIndex);
    Car* car = spawnCar(colour);
    if (!car) return;
    // The count and index move on only once a car was actually spawned.
    --carsLeftToSend;
    if (++sendIndex >= sendLength) sendIndex = 0;
    startCar(*car);
    if (!gTimedMode) return;
    car->speed = carSpeed;
    if (colour == CarColour::Emergency) {
        car->countdownMs = emergencyCountdownMs;
    } else if (bonusCarIndex == carsLeftToSend && gBonusCarCount == 0) {
        car->bonus = 1;
        car->countedAsBonus = 1;
        gBonusCarCount = 1;
        bonusCarIndex = kNoBonusCarIndex;
    }
}

// Returns null when the spawn cell is held or the pool is empty. The grey car does not lower
// carsLeftToSend, and its bonus flag does not touch gBonusCarCount.
Car* CarPort::spawnReturnCar(bool bonus) {
    if (gCarGrid[spawnCell()]) return nullptr;
    Car* car = spawnCar(CarColour::Grey);
    if (!car) return nullptr;
    startCar(*car);
    if (gTimedMode) {
        car->speed = carSpeed;
        car->bonus = bonus ? 1 : 0;
    }
    return car;
}
