// A spray-shop on a straight road: repaints cars of one colour on each lane.
#pragma once

#include <cstdint>

#include "model/board_types.h"
#include "model/checksum.h"
#include "model/level_object.h"

class ByteStream;

struct SpraySide {
    IntPoint point;          // where a car is repainted
    uint8_t fromColour = 0;  // 0 marks an unused side
    uint8_t toColour = 0;
};

inline constexpr int kSprayMs = 700;
inline constexpr int kSprayAnimationMs = 1000;

struct SprayShop : LevelObjectHeader {
    SpraySide sides[2];         // side A on the eastbound / northbound lane, side B opposite
    int32_t animationTimerMs = 0;  // wraps every second
    int32_t sprayTimerMs[2] = {0, 0};

    SprayShop();
    // Null when the stream runs short, the position or direction is out of range,
    // or a colour is above the highest car colour.
    static SprayShop* read(ByteStream& stream);
    void write(ByteStream& stream) const;
    static int storedSize() { return 7; }
    SprayShop* clone() const;
    void copyFrom(const SprayShop& other);
    void addToChecksum(ProductSumChecksum& check) const;
    void place();
    void mirror();

    void tick(int dtMs);
    void startSpray(int side) { sprayTimerMs[side] += kSprayMs; }

private:
    void placePoints(bool driveOnLeft);
};
