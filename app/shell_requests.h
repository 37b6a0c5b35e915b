// What the game asks of the shell and what it may ask about it. Requests only set flags;
// the message loop carries them out between messages, outside any frame.
#pragma once

#include "core/window_handle.h"

void requestFullScreenToggle();
void requestBitDepthSwitch();
void requestQuit();
void toggleMute();
void requestOpenUrl(const char* text);  // only http and https links are ever opened

bool isMuted();
bool isFullScreen();
bool isBitDepth16();
bool canToggleFullScreen();
bool isMuteToggleEnabled();
WindowHandle mainWindow();
bool isWindowActive();
