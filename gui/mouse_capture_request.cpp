// Mouse-capture request flags.
#include "gui/mouse_capture_request.h"

int gCaptureRequested = 0;
bool gCaptureRequestedState = false;

// A second request before the message loop acts overrides the first's state.
void requestMouseCapture(bool capture) {
    gCaptureRequested = 1;
    gCaptureRequestedState = capture;
}
