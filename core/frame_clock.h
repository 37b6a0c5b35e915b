// The frame loop's clock readings and the window frames are begun on, kept below both the
// loop and the GUI so that each can read them without the other.
#pragma once

#include "core/window_handle.h"

extern int gFrameTime;             // millisecondClockNow at the start of the current frame
extern int gPreviousFrameTime;     // gFrameTime of the previous frame
extern int gFrameDelta;            // gFrameTime - gPreviousFrameTime, capped at 250
extern float gSmoothedFrameDelta;  // smoothed frame delta in milliseconds
extern WindowHandle gMainWindow;   // the window frames are begun on and the pointer is read in
