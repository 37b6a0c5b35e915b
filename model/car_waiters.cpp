// The cars left out of the passes while they wait for a cell: each waits on the car that holds
// the cell, which wakes them all whenever it gives up a cell of its own.
#include "model/car.h"

void Car::waitOn(Car& holder) {
    nextWaiter = holder.firstWaiter;
    if (nextWaiter) nextWaiter->waiterLink = &nextWaiter;
    waiterLink = &holder.firstWaiter;
    holder.firstWaiter = this;
}

void Car::stopWaiting() {
    if (!waiterLink) return;
    *waiterLink = nextWaiter;
    if (nextWaiter) nextWaiter->waiterLink = waiterLink;
    waiterLink = nullptr;
    nextWaiter = nullptr;
}

// Each waiter is stepped again from the next pass it meets (this one, when it comes later).
void Car::wakeWaiters() {
    for (Car* waiter = firstWaiter; waiter;) {
        Car* next = waiter->nextWaiter;
        waiter->waiterLink = nullptr;
        waiter->nextWaiter = nullptr;
        gCarSchedule.leftOut[carSlot(*waiter)] = 0;
        waiter = next;
    }
    firstWaiter = nullptr;
}
