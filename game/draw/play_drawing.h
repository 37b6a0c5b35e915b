// What the game draws over the board during play: the cars, the revealed hints, the
// selection frame, the software cursor, and the sparkles it scatters.
#pragma once

#include "core/window_handle.h"

class CursorSource;
class Renderer;
class ParticleSystem;
struct BoardArt;
struct Car;
struct Level;

inline constexpr int kMaxCountdownCars = 32;

// Emergency cars whose countdown runs, in the order the car pass met them.
struct CountdownCars {
    Car* cars[kMaxCountdownCars] = {};
    int count = 0;
};

// Every car once, at its current sub-cell, into the deferred queue (the caller translates by
// the board offset). In the timed mode, once no emergency car runs and none is waiting to be
// sent, the car-ports' emergency requests end.
void drawCars(Renderer& r, const BoardArt& art, CountdownCars& countdowns);
// The level's revealed hints as arrow icons pulsing between 24 and 48 pixels once a second;
// now and then a sparkle rises from one (at screen points, hence the board offset).
void drawHintMarkers(Renderer& r, const Level& level, const BoardArt& art, int hintDisplayTimerMs,
                     ParticleSystem* sparkles);
// A black and white frame that breathes with pulse (0..1); a negative w means one 64 x 48 tile.
void drawCellFrame(Renderer& r, int x, int y, int w, int h, float pulse);
// The cursor sheet's frame at the pointer, while the pointer is inside the window's client area.
void drawCursor(Renderer& r, const BoardArt& art, CursorSource& cursor, WindowHandle window, int frame);
// Adds ms to the timer and throws a pair of sparkles from the fixed points for every stretch
// of 300 to 1323 ms beyond 600.
void emitAmbientSparkles(int& sparkleTimerMs, int ms, ParticleSystem& sparkles);
