// The frame loop's clock readings and the main window handle.
#include "core/frame_clock.h"

int gFrameTime = 0;
int gPreviousFrameTime = 0;
int gFrameDelta = 0;
float gSmoothedFrameDelta = 0.0f;
WindowHandle gMainWindow = nullptr;
