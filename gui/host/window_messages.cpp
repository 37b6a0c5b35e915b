// Window-message numbers and virtual-key codes for the host build, with the values the
// Windows headers give them.
#include "gui/window_messages.h"

// Mouse messages; InputState::onMouseMessage compares against them and, for kWmMouseWheel, reads a
// signed delta from the high word of wParam.
const unsigned kWmMouseMove = 0x0200;
const unsigned kWmLButtonDown = 0x0201;
const unsigned kWmLButtonUp = 0x0202;
const unsigned kWmLButtonDblClk = 0x0203;
const unsigned kWmRButtonDown = 0x0204;
const unsigned kWmRButtonUp = 0x0205;
const unsigned kWmMButtonDown = 0x0207;
const unsigned kWmMButtonUp = 0x0208;
const unsigned kWmMouseWheel = 0x020A;
// Key messages; onKeyMessage queues a code on a key-down, clears held bits on a key-up and takes
// typed characters from kWmChar.
const unsigned kWmKeyDown = 0x0100;
const unsigned kWmKeyUp = 0x0101;
const unsigned kWmChar = 0x0102;

// Virtual-key codes, compared with the wParam of the key messages.
const unsigned kVkBack = 0x08;
const unsigned kVkReturn = 0x0D;
const unsigned kVkShift = 0x10;
const unsigned kVkControl = 0x11;
const unsigned kVkEscape = 0x1B;
const unsigned kVkSpace = 0x20;
const unsigned kVkPrior = 0x21;
const unsigned kVkNext = 0x22;
const unsigned kVkLeft = 0x25;
const unsigned kVkUp = 0x26;
const unsigned kVkRight = 0x27;
const unsigned kVkDown = 0x28;
const unsigned kVkDelete = 0x2E;
