// Start-up and shutdown of the GUI (its globals, the input state and the two roots) and
// the moving of the front end's elements between the live root and the stash.
#pragma once

// Both roots cover the screen of the given size.
void initGuiSystem(int screenWidth, int screenHeight);
void shutdownGuiSystem();
void stashGuiRoot();    // the live root's elements move to the stash
void restoreGuiRoot();  // and back
