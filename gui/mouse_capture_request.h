// The GUI's request for window mouse capture, carried out by the message loop after the
// next dispatched message.
#pragma once

extern int gCaptureRequested;        // set by a request, cleared by the message loop
extern bool gCaptureRequestedState;  // true: capture the mouse; false: release it

void requestMouseCapture(bool capture);
