// What a delivery, right or wrong, counts in the timed mode.
#pragma once

#include <cstdint>

struct Car;

// 50 for red, green and blue, else 100, less one per 100 ticks on the board, never below 0.
int32_t deliveryPoints(int colour, int32_t ticksOnBoard);

// Counts a correct delivery into the play session and scores it; true for a bonus car,
// whose delivery starts a bonus event.
bool countDelivery(const Car& car);
// Counts a wrong delivery; false for a grey return car, which counts nothing.
bool countWrongDelivery(const Car& car);
