// One simulated car, and the pool of 256 cars with its free and active lists.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/board_types.h"

struct CarPass;

// The fields a pass reads of a car it steps come first and fill one cache line of their own.
// A car that cruises (drives on where nothing can happen to it, up to its next sub-cell centre)
// or waits for a cell that another car holds is left out of the passes; its fields are brought
// up to date when it is next stepped or read (catchUpCars).
struct alignas(64) Car {
    uint8_t active = 0;          // on the board
    uint8_t blocked = 0;         // waits for the sub-cell ahead
    uint8_t countedAsBonus = 0;  // counted in gBonusCarCount, so released from it exactly once
    uint8_t leftOutAs = 0;       // LeftOutAs: how the passes leave it out
    int8_t cruiseDx = 0;         // its move each pass it cruised through
    int8_t cruiseDy = 0;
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
    uint32_t syncedPass = 0;     // the pass its fields are up to date with
    Car** waiterLink = nullptr;  // what points at this car in its holder's list of waiters

    Car* next = nullptr;
    Car* previous = nullptr;
    int32_t colour = 0;          // CarColour
    int32_t targetCol = -1;      // the sub-cell the car drives into; -1 none
    int32_t targetRow = 0;
    int32_t previousHeading = kNoHeading;  // heading with which it reached its last centre
    int32_t heldCell = -1;       // the sub-cells that hold this car in gCarGrid
    int32_t previousHeldCell = -1;
    int32_t bonus = 0;           // non-zero on a bonus car
    Car* firstWaiter = nullptr;  // the cars left out until this one gives up a cell
    Car* nextWaiter = nullptr;

    bool step(int dtMs);  // false when the car was released during the tick (outside the passes)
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
    template <bool Timed> bool arrive(CarPass& pass);
    bool meetOrLeave(IntPoint from, CarPass& pass);
    template <bool Timed> void waitForCell();
    void replanAfterLongWait();
    void catchUp(uint32_t pass);
    int cruisePasses() const;
    template <bool Timed> int waitPasses() const;
    void waitOn(Car& holder);
    void stopWaiting();
    void wakeWaiters();
    template <bool Timed> bool stepInPass(CarPass& pass);
    template <bool Timed> static void stepOldestFirst(CarPass& pass);
    template <bool Timed> static void stepNewestFirst(CarPass& pass);
    friend bool stepCarsOldestFirst(int dtMs);
    friend void stepCarsNewestFirst(int dtMs);
    friend void catchUpCars();
    friend void wakeAllCars();
    friend void releaseCar(Car* car);
};

static_assert(offsetof(Car, waiterLink) + sizeof(Car::waiterLink) <= 64, "a stepped car's fields share one cache line");

inline constexpr int kCarPoolSize = 256;

// The order the passes step the active cars in, by pool slot (oldest first), and how many
// passes each slot is still left out of (waiting or cruising). Spawning and releasing keep it;
// a tool that saves and restores the pool saves it with the lists.
struct CarSchedule {
    uint32_t pass = 0;  // passes over the cars so far
    int32_t count = 0;
    uint8_t order[kCarPoolSize] = {};
    uint8_t leftOut[kCarPoolSize] = {};
    uint8_t waiting[kCarPoolSize] = {};
};
extern CarSchedule gCarSchedule;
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
// Brings every car's fields up to date (their drawing and every reader outside the passes
// call it first); the cruises go on.
void catchUpCars();
// Brings every car up to date and has the next pass step each one, before something outside
// the passes changes a car's speed, heading or position.
void wakeAllCars();

void allocateCarPool();
Car* spawnCar(int colour);  // null when all cars are in use
void releaseCar(Car* car);
void releaseAllCars();
int carSlot(const Car& car);
Car& carInSlot(int slot);
void freeCarPool();
void resetBlockedCount();
float measureCongestion();
