// The parts of the bonus events' effects that work on the board and the play session alone.
#pragma once

#include <cstdint>

enum class BonusEvent : int32_t;

inline constexpr int kMaxCarSpeed = 8;  // the lane simulation meets every sub-cell centre up to 8 units a step

// A random colour among 1..7 that the colour set allows, drawn 1 + trunc(rand() / 32768 x 8)
// until allowed (a draw of 8 is never taken). 0, without a draw, when the set allows none.
int randomAllowedColour(int32_t colourSet);

// The speed events: every car-port's car speed from the base speed and the factor, and the
// cars on the board halved (above 1) or doubled (below the top speed).
void applySpeedFactor(float factor);
// Ends EasyDrivin or GettingLate: factor 1 and every speed back to the base; others nothing.
void endSpeedEvent(BonusEvent event);

void applyTimeOff();                       // meter + 0.25, at most 1
void applyOvertime(int32_t& levelClockMs);  // above -0.75: meter - 0.25 and 30 s more
void applyExtraTime(int32_t& levelClockMs);
// Car-ports drawn in pairs exchange their send orders, then their receive orders.
void changeMinds();
// Every order and spray-shop colour cleared and every car released.
void clearStreets();
