// The window-message numbers and virtual-key codes the input state reads. The Windows
// build takes them from the system headers; the host build defines the same values, so
// the same scripted input runs in both.
#pragma once

extern const unsigned kWmMouseMove;
extern const unsigned kWmLButtonDown;
extern const unsigned kWmLButtonUp;
extern const unsigned kWmLButtonDblClk;
extern const unsigned kWmRButtonDown;
extern const unsigned kWmRButtonUp;
extern const unsigned kWmMButtonDown;
extern const unsigned kWmMButtonUp;
extern const unsigned kWmMouseWheel;
extern const unsigned kWmKeyDown;
extern const unsigned kWmKeyUp;
extern const unsigned kWmChar;

extern const unsigned kVkBack;
extern const unsigned kVkReturn;
extern const unsigned kVkShift;
extern const unsigned kVkControl;
extern const unsigned kVkEscape;
extern const unsigned kVkSpace;
extern const unsigned kVkPrior;
extern const unsigned kVkNext;
extern const unsigned kVkLeft;
extern const unsigned kVkUp;
extern const unsigned kVkRight;
extern const unsigned kVkDown;
extern const unsigned kVkDelete;
