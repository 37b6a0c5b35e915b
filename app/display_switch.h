// Rebuilding the main window for a change of display: the full-screen toggle, the 16/32-bit
// switch and the new window an activated full-screen OpenGL game needs.
#pragma once

bool createRenderDevice();  // tells the renderer its display, then creates the device
bool recreateMainWindow(bool toggle);
bool switchBitDepth();
void toggleFullScreenNow();         // with the window busy; the setting follows the outcome
void leaveFullScreen();             // the same, from full screen
void recreateAfterActivation();     // the activation's deferred rebuild
bool requestLeaveFullScreen();      // from the message loop; false when no window is allowed
void reportDisplayLost();           // no window could be made: tell the player and end
