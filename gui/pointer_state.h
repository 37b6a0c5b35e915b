// Pointer state shared by the GUI tree and the frame loop.
#pragma once

// Set during an update when the pointer is over an element that takes clicks; the frame
// loop clears it before each run of updates.
extern int gPointerOverClickable;
