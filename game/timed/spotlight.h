// The spotlight that closes in on the car-port of the last wrong delivery.
#pragma once

#include <cstdint>

struct CarPort;

extern CarPort* gSpotlightPort;  // car-port of the last wrong delivery, or null

struct Spotlight {
    float startX = 256.0f, startY = 216.0f, startRadius = 1024.0f;
    float targetX = 0.0f, targetY = 0.0f, endRadius = 42.0f;
    int32_t timerMs = 0;
    bool running = false;
};
extern Spotlight gSpotlight;

// Starts on gSpotlightPort unless one runs already (or there is no port).
void startSpotlight();
// Moves the timer by dtMs (a quarter of it in fast-forward); true in the step it reaches its end.
bool updateSpotlight(int dtMs, bool fastForward);
void clearSpotlight();
