// The shell's module-wide state: display choice, start-up progress and the request flags
// that the message loop carries out.
#pragma once

#include "core/string.h"

class Application;

extern Application* gApplication;  // the application of the running game
extern int gFullScreen;            // the window is (to be) full screen
extern int gBitDepth;              // colour depth of full-screen modes and the renderer, 16 or 32
extern int gMuted;
extern int gWindowedAllowed;       // cleared when the desktop has fewer than 16 bits per pixel
extern int gHas16BitModes;         // some resolution slot has a 16-bit full-screen mode
extern int gHas32BitModes;         // some slot has a 24- or 32-bit one
extern int gOpenGlInUse;
extern int gDisplayFailed;         // a display failure is being reported; the window stays hidden
extern int gRestartRequested;      // start-up is still in progress
extern bool gGameStarted;          // windows created from now on are shown at once
extern int gWindowBusy;            // the window or the display is being changed
extern int gGameWidth;
extern int gGameHeight;
extern int gResolutionSlot;        // 0 to 14, never stored
extern int gSavedMouseSpeed;

extern int gToggleFullScreenRequested;
extern int gSwitchBitDepthRequested;
extern int gQuitRequested;
extern int gMuteChanged;
extern int gRecreateOnActivationRequested;  // an activated full-screen OpenGL window wants a new one
extern String gUrlToOpen;

// Whether a configured link may be handed to the system: http or https, nothing else, and
// no control characters.
bool isOpenableLink(const char* text);
