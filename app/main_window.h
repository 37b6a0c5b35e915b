// The main window: its creation, its window procedure and the handling of activation,
// minimising and power suspension.
#pragma once

#include <cstdint>

#include "app/shell_platform.h"

extern CursorHandle gCustomCursor;
extern int gCaptionStripHeight;    // windowed: caption plus one frame; full screen: 0
extern int gWindowActive;
extern int gRunning;               // cleared while the shell destroys and recreates the window
extern int gSkipNextActivation;    // the next activating WM_NCACTIVATE skips the activation handling
extern int gMinimisedByShell;      // the shell minimised the full-screen window on deactivation
extern int gIconicPauseCountdown;  // messages to go before a minimised window pauses the game again
extern int gPowerSuspended;

inline constexpr int kIconicPauseMessages = 20;

bool createMainWindow();
void destroyMainWindow();  // hides and destroys it when there is one
intptr_t mainWindowProc(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);
void onWindowActivated();
void onWindowDeactivated();

// The application's pause and resume, when there is an application.
void pauseGame();
void resumeGame();
