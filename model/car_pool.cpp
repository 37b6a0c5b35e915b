// The pool of 256 cars: allocated once, spawned and released through two linked lists.
#include "model/car.h"

#include <algorithm>

#include "core/crt_random.h"
#include "model/car_cruise.h"

// Free cars form a list linked through next, with the most recently freed record at the head. So
// spawnCar reuses it first, and after allocateCarPool the last slot is taken first.
Car* gFreeCars = nullptr;
Car* gActiveCars = nullptr;
// The tail of the active list: spawnCar pushes at the head, so this is the earliest-spawned car
// still active.
Car* gOldestCar = nullptr;
int32_t gActiveCarCount = 0;
// Raised in spawnCar and lowered in releaseCar, indexed by the colour passed to spawnCar.
int32_t gCarsByColour[kCarColourSlots] = {};
int32_t gBonusCarCount = 0;
int32_t gBlockedCarCount = 0;
int32_t gDefaultCarSpeed = 2;
CarSchedule gCarSchedule;

namespace {
Car* gCarRecords = nullptr;

// Clears the slot's left-out count and removes it from the order, shifting later entries down one
// so the rest keep their spawn order. A slot not in the order only has its count cleared.
void dropFromSchedule(int slot) {
    CarSchedule& s = gCarSchedule;
    s.leftOut[slot] = 0;
    for (int i = 0; i < s.count; ++i) {
        if (s.order[i] != slot) continue;
        std::copy(s.order + i + 1, s.order + s.count, s.order + i);
        --s.count;
        return;
    }
}
}  // namespace

// The index by pointer difference, valid only for a record inside gCarRecords.
int carSlot(const Car& car) { return static_cast<int>(&car - gCarRecords); }
Car& carInSlot(int slot) { return gCarRecords[slot]; }

void allocateCarPool() {
    gCarRecords = new Car[kCarPoolSize];
    gCarSchedule = CarSchedule{};
    gFreeCars = nullptr;
    for (int i = 0; i < kCarPoolSize; ++i) {
        Car& car = gCarRecords[i];
        car = Car{};
        car.heading = car.previousHeading = 0;
        car.targetRow = 0;
        car.next = gFreeCars;
        gFreeCars = &car;
    }
}

// Returns null when no record is free. The colour indexes gCarsByColour unchecked, so it must be
// below kCarColourSlots.
Car* spawnCar(int colour) {
    Car* car = gFreeCars;
    if (!car) return nullptr;
    gFreeCars = car->next;
    car->next = gActiveCars;
    car->previous = nullptr;
    if (gActiveCars) gActiveCars->previous = car;
    else gOldestCar = car;
    gActiveCars = car;
    car->colour = colour;
    ++gCarsByColour[colour];
    ++gActiveCarCount;
    car->pauseTicks = 0;
    car->motionPhase = static_cast<int>(randomFloat(8.0f));
    car->idlePhase = static_cast<int>(randomFloat(8.0f));
    car->ticksAlive = 0;
    car->speed = gDefaultCarSpeed;
    car->bonus = 0;
    car->countedAsBonus = 0;
    car->countdownMs = 0;
    car->syncedPass = gCarSchedule.pass;
    car->leftOutAs = kNotLeftOut;
    // Slots are stored as bytes, which holds for a pool of up to 256 records.
    gCarSchedule.order[gCarSchedule.count++] = static_cast<uint8_t>(carSlot(*car));
    return car;
}

// Waiters are handled and the schedule entry dropped before unlinking. An unlinked head or tail
// moves gActiveCars or gOldestCar to its neighbour.
void releaseCar(Car* car) {
    if (car->countedAsBonus) --gBonusCarCount;
    car->countedAsBonus = 0;
    --gCarsByColour[car->colour];
    car->active = 0;
    car->stopWaiting();
    car->wakeWaiters();
    dropFromSchedule(carSlot(*car));
    if (car->previous) car->previous->next = car->next;
    else gActiveCars = car->next;
    if (car->next) car->next->previous = car->previous;
    else gOldestCar = car->previous;
    car->previous = nullptr;
    car->next = gFreeCars;
    gFreeCars = car;
    --gActiveCarCount;
}

// Each release unlinks the head, so the loop ends when the active list is empty.
void releaseAllCars() {
    while (gActiveCars) releaseCar(gActiveCars);
}

void freeCarPool() {
    // Releasing touches the records, so it runs only while they exist.
    if (gCarRecords) releaseAllCars();
    delete[] gCarRecords;
    gCarRecords = nullptr;
    gFreeCars = gActiveCars = gOldestCar = nullptr;
    gActiveCarCount = gBonusCarCount = gBlockedCarCount = 0;
    for (int32_t& count : gCarsByColour) count = 0;
}

void resetBlockedCount() { gBlockedCarCount = 0; }

// The fraction of active cars counted as blocked, for example 3 of 12 gives 0.25. With no active
// cars it returns 0 instead of dividing by zero.
float measureCongestion() {
    if (gActiveCarCount == 0) return 0.0f;
    return static_cast<float>(gBlockedCarCount) / static_cast<float>(gActiveCarCount);
}
