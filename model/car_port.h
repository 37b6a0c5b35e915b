// A car-port: the dead end where cars of its send sequence start and cars it expects arrive.
#pragma once

#include <cstdint>

#include "model/board_types.h"
#include "model/checksum.h"
#include "model/level_object.h"

class ByteStream;
struct Car;

inline constexpr int16_t kUnlimitedReceiveCount = 255;  // a receive count that is never lowered

struct CarPort : LevelObjectHeader {
    IntPoint spawnPoint;              // where sent cars start
    IntPoint arrivalPoint;            // where a car counts as arrived
    int32_t lightPeriodMs = 300;
    int32_t lightTimerMs = 300;
    uint8_t lightPhase = 2;           // cycles 0, 1, 2
    uint8_t indicatorPhase = 0;       // cycles 2, 1, 0
    uint8_t spawnHeading = kUnsetByte;  // heading of sent cars once placed
    uint8_t sendLength = 0;           // colours in the send sequence; 0 sends nothing
    uint8_t sendIndex = 0;            // next element to send
    uint8_t receiveLength = 0;        // colours in the receive sequence
    uint8_t receiveIndex = 0;         // element now expected
    int16_t sendCount = 8;            // cars sent per order
    int16_t receiveCount = 8;         // cars expected per receive element
    int16_t carsLeftToSend = 0;
    ColourSequence sendColours = 0;
    ColourSequence receiveColours = 0;
    int16_t sendInterval = 500;       // ms between cars
    int32_t sendCountdown = 500;      // ms to the next car
    int32_t carsToReceive = 0;        // still expected for the current receive element
    int32_t receiveRequestMs = 0;     // timed-mode request timers
    int32_t sendRequestMs = 0;
    int32_t bonusCarIndex = -1;       // carsLeftToSend at which the sent car is a bonus car
    int32_t emergencyCountdownMs = 0; // given to the emergency cars it sends
    int32_t carSpeed = 2;             // speed of its cars in the timed mode (set there)

    CarPort();
    // Null when the stream runs short or a value is out of range: position, direction,
    // a colour above the highest car colour, or a sequence longer than 8.
    static CarPort* read(ByteStream& stream);
    void write(ByteStream& stream) const;
    static int storedSize() { return 17; }
    CarPort* clone() const;
    void copyFrom(const CarPort& other);
    void addToChecksum(ProductSumChecksum& check) const;
    // flags bit 0 reloads the cars to send, bit 1 the cars to receive.
    void place(int flags);
    void mirror();

    void tick(int dtMs, bool maySpawn);
    Car* spawnReturnCar(bool bonus);

    int spawnCell() const;  // the lane sub-cell of the spawn point
    int receiveElement() const { return sequenceElement(receiveColours, receiveIndex); }

private:
    void copyPlayFields(const CarPort& other);
    void placePoints(bool driveOnLeft);
    void startCar(Car& car) const;
};
