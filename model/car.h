// One simulated car, and the pool of 256 cars with its free and active lists.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/board_types.h"

struct CarPass;

// The fields every tick reads come first and fill one cache line of their own.
struct alignas(64) Car {
    Car* next = nullptr;
    Car* previous = nullptr;
    uint8_t active = 0;          // on the board
    uint8_t blocked = 0;         // waits for the sub-cell ahead
    uint8_t countedAsBonus = 0;  // counted in gBonusCarCount, so released from it exactly once
    int32_t pauseTicks = 0;      // ticks it still stands (after a repaint)
    IntPoint position;           // simulation units
    int32_t heading = kNoHeading;
    int32_t speed = 0;           // units per tick
    int32_t targetCell = -1;     // index of the sub-cell ahead
    int32_t motionPhase = 0;     // animation counters 0..35
    int32_t idlePhase = 0;
    int32_t ticksAlive = 0;
    int32_t waitTicks = 0;       // length of the current wait (grows only in the timed mode)
    int32_t countdownMs = 0;     // remaining time of an emergency car

    int32_t colour = 0;          // CarColour
    int32_t targetCol = -1;      // the sub-cell the car drives into; -1 none
    int32_t targetRow = 0;
    int32_t previousHeading = kNoHeading;  // heading with which it reached its last centre
    int32_t heldCell = -1;       // the sub-cells that hold this car in gCarGrid
    int32_t previousHeldCell = -1;
    int32_t bonus = 0;           // non-zero on a bonus car

    bool step(int dtMs);  // false when the car was released during the tick
    void setHeading(int h);
    void occupy(int cell);
    void vacate();
    void mirror();

    int column() const { return (position.x - 8) >> 4; }
    int row() const { return (position.y - 8) >> 4; }

private:
    void deliver(struct CarPort& port);
    void repaint(struct SprayShop& shop);
    void meetObjectOnTheWayFrom(IntPoint from);
    unsigned applyArrowRule(int col, int row, unsigned mask, int h, bool noStraight) const;
    int chooseHeading(int col, int row, const int* candidates, int count, int h) const;
    void planAtCentre();
    template <bool Timed> bool advance(CarPass& pass);
    template <bool Timed> void waitForCell();
    void replanAfterLongWait();
    // Every car from first on, each taking the car that follows before its own tick.
    template <bool Timed> static void stepInOrder(Car* first, Car* Car::*following, CarPass& pass);
    friend bool stepCarsOldestFirst(int dtMs);
    friend void stepCarsNewestFirst(int dtMs);
};

static_assert(offsetof(Car, countdownMs) + sizeof(Car::countdownMs) <= 64, "a tick's fields share one cache line");

inline constexpr int kCarPoolSize = 256;
inline constexpr int kRepaintPauseTicks = 50;

extern Car* gFreeCars;
extern Car* gActiveCars;  // newest first
extern Car* gOldestCar;
extern int32_t gActiveCarCount;
extern int32_t gCarsByColour[kCarColourSlots];
extern int32_t gBonusCarCount;
extern int32_t gBlockedCarCount;
extern int32_t gDefaultCarSpeed;

// Every car one tick, the next car taken before the step (a car that leaves goes back to the
// free list). Oldest first: true when a car moved or left the board.
bool stepCarsOldestFirst(int dtMs);
void stepCarsNewestFirst(int dtMs);  // the timed mode's order

void allocateCarPool();
Car* spawnCar(int colour);  // null when all cars are in use
void releaseCar(Car* car);
void releaseAllCars();
void freeCarPool();
void resetBlockedCount();
float measureCongestion();
