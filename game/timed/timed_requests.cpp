// Issuing, drawing and releasing the timed mode's colour requests.
#include "game/timed/timed_requests.h"

#include <cstdint>


#include "game/timed/bonus_effects.h"
#include "game/timed/timed_random.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/play_session.h"

// Counted down by the timed update. The level's first request pushes it back by
// kFirstRequestAnnounceMs, stopping at INT32_MAX.
int32_t gRequestTimerMs = 0;
int32_t gFirstRequestPending = 0;

namespace {

// Given to every request's sender as its sendInterval.
constexpr int16_t kRequestSendIntervalMs = 1000;
// The colours that rotateMixedColour swaps. Each value is also a bit position in
// gPlaySession.colourSet.
constexpr int kMixedColours[3] = {CarColour::Magenta, CarColour::Cyan, CarColour::Yellow};

// True only while the port's sendColours equals this colour and it still has both cars left and a
// non-empty send sequence.
bool sendsColour(const CarPort& port, int colour) {
    return port.sendColours == static_cast<ColourSequence>(colour) && port.carsLeftToSend > 0 && port.sendLength > 0;
}

// A colour at or beyond kCarColourSlots counts as absent, so gCarsByColour is never indexed out of
// range.
bool carsOfColourOnBoard(ColourSequence colour) {
    return colour < static_cast<ColourSequence>(kCarColourSlots) && gCarsByColour[colour] > 0;
}

}  // namespace

void issueColourRequest(int colour, int bonusMode) {
    const ColourSequence c = static_cast<ColourSequence>(colour);
    CarPort* receivers[kMaxCarPorts];
    CarPort* senders[kMaxCarPorts];
    int receiverCount = 0;
    int senderCount = 0;
    CarPort* waiting = nullptr;
    // Both bounds keep the two fixed-size arrays from overflowing when gCarPortCount exceeds
    // kMaxCarPorts.
    for (int i = 0; i < gCarPortCount && i < kMaxCarPorts; ++i) {
        CarPort* port = gCarPorts[i];
        // Once a port already waiting for this colour is found, later ports are no longer gathered
        // as receivers. They are still gathered as senders, so one port can be picked for both
        // roles.
        if (!waiting) {
            if (port->receiveColours == c && port->carsToReceive != 0)
                waiting = port;
            else if (port->receiveColours == 0 || port->carsToReceive == 0)
                receivers[receiverCount++] = port;
        }
        if (port->sendColours == 0 || port->carsLeftToSend == 0) senders[senderCount++] = port;
    }
    // With no idle sender, the function returns before any random draw and before
    // gFirstRequestPending is consumed.
    if (senderCount == 0) return;

    // The level's first request announces itself for kFirstRequestAnnounceMs and pushes the global
    // timer back by the same amount. For example, a timer at 0 becomes 10000.
    int32_t announceMs = gPlaySession.requestTimerMs;
    if (gFirstRequestPending) {
        gFirstRequestPending = 0;
        // A timer held at its top (the tutorial issues its own requests) stays there.
        gRequestTimerMs = gRequestTimerMs > INT32_MAX - kFirstRequestAnnounceMs ? INT32_MAX
                                                                               : gRequestTimerMs + kFirstRequestAnnounceMs;
        announceMs = kFirstRequestAnnounceMs;
    }
    int cars = gPlaySession.carsPerRequest;
    int32_t countdownMs = 0;
    // Emergency colours always send kEmergencyRequestCars cars and carry the session's countdown.
    // Every other colour gets a countdown of 0.
    if (colour >= CarColour::Emergency) {
        cars = kEmergencyRequestCars;
        countdownMs = gPlaySession.emergencyCountdownMs;
    }
    // This return comes after the first-request flag is cleared, so a request that finds no
    // receiver still consumes it.
    if (!waiting && receiverCount == 0) return;

    // A port that is already waiting keeps its sequence. For example, with three candidates and a
    // draw of 20000, timedRandIndex gives trunc(20000/32768×3) = 1.
    CarPort* receiver = waiting ? waiting : receivers[timedRandIndex(receiverCount)];
    if (!waiting) {
        receiver->receiveColours = c;
        receiver->receiveLength = 1;
        receiver->receiveIndex = 0;
    }
    // Either way, the receiver waits again with the full count and the new announce time.
    receiver->carsToReceive = kWaitingReceiveCount;
    receiver->receiveRequestMs = announceMs;

    // The sender is drawn after the receiver, matching the draw order that scripted tests rely on.
    CarPort* sender = senders[timedRandIndex(senderCount)];
    sender->sendColours = c;
    sender->sendLength = 1;
    sender->sendIndex = 0;  // an index left from the stored level would send grey cars
    sender->sendCount = static_cast<int16_t>(cars);
    sender->carsLeftToSend = static_cast<int16_t>(cars);
    sender->sendInterval = kRequestSendIntervalMs;
    sender->sendRequestMs = announceMs;
    sender->bonusCarIndex = -1;
    sender->emergencyCountdownMs = countdownMs;
    sender->carSpeed = gPlaySession.carSpeed();

    // In mode 0, u runs from 0 to 1. A new receiver scales the chance by the car count: 4 cars at
    // 0.1 give a bonus when u < 0.4. A waiting receiver uses the chance alone.
    bool bonus = bonusMode > 0;
    if (bonusMode == 0) {
        const float u = static_cast<float>(timedRand()) / 32767.0f;
        bonus = waiting ? u < gPlaySession.bonusCarChance
                        : static_cast<float>(cars) * gPlaySession.bonusCarChance > u;
    }
    // The bonus falls on one of the sent cars, with an index from 0 to cars-1.
    if (bonus) sender->bonusCarIndex = timedRandIndex(cars);
}

int drawRequestColour() {
    const int32_t set = gPlaySession.colourSet;
    // When the set's emergency bit is clear, no draw is taken for it.
    if ((set >> CarColour::Emergency) & 1) {
        if (static_cast<float>(timedRand()) / 32767.0f < gPlaySession.emergencyChance) return CarColour::Emergency;
    }
    return randomAllowedColour(set);
}

// Only receiveColours and receiveLength are cleared. carsToReceive is left as it is.
void releaseFinishedRequests() {
    for (int i = 0; i < gCarPortCount; ++i) {
        CarPort& port = *gCarPorts[i];
        const ColourSequence c = port.receiveColours;
        if (c == 0 || carsOfColourOnBoard(c)) continue;
        bool stillSent = false;
        for (int j = 0; j < gCarPortCount && !stillSent; ++j)
            stillSent = sendsColour(*gCarPorts[j], static_cast<int>(c));
        if (stillSent) continue;
        port.receiveColours = 0;
        port.receiveLength = 0;
    }
}

// Returns as soon as any mixed colour is on the board, still being sent, or awaited by a port with
// a non-empty receive sequence.
void rotateMixedColour() {
    for (int colour : kMixedColours) {
        if (gCarsByColour[colour] > 0) return;
        for (int i = 0; i < gCarPortCount; ++i) {
            const CarPort& port = *gCarPorts[i];
            if (sendsColour(port, colour)) return;
            if (port.receiveLength > 0 && port.receiveColours == static_cast<ColourSequence>(colour)) return;
        }
    }
    // All three bits are cleared first, so the set ends with exactly one mixed colour, even if it
    // held several before.
    int32_t set = gPlaySession.colourSet;
    for (int colour : kMixedColours) set &= ~(1 << colour);
    gPlaySession.colourSet = set | (1 << kMixedColours[timedRandIndex(3)]);
}
