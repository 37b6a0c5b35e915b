// Window-message numbers and virtual-key codes from the Windows headers.
#include <windows.h>

#include "gui/window_messages.h"

// Each message name takes its value from the system header's macro of the same message, so that
// code linked with this file reads the numbers Windows itself sends.
const unsigned kWmMouseMove = WM_MOUSEMOVE;
const unsigned kWmLButtonDown = WM_LBUTTONDOWN;
const unsigned kWmLButtonUp = WM_LBUTTONUP;
const unsigned kWmLButtonDblClk = WM_LBUTTONDBLCLK;
const unsigned kWmRButtonDown = WM_RBUTTONDOWN;
const unsigned kWmRButtonUp = WM_RBUTTONUP;
const unsigned kWmMButtonDown = WM_MBUTTONDOWN;
const unsigned kWmMButtonUp = WM_MBUTTONUP;
const unsigned kWmMouseWheel = WM_MOUSEWHEEL;
const unsigned kWmKeyDown = WM_KEYDOWN;
const unsigned kWmKeyUp = WM_KEYUP;
const unsigned kWmChar = WM_CHAR;

// Virtual-key codes come from the same header. VK_PRIOR and VK_NEXT are the Page Up and Page Down
// keys, and the Shift and Control keys are the generic codes, not the left or right ones.
const unsigned kVkBack = VK_BACK;
const unsigned kVkReturn = VK_RETURN;
const unsigned kVkShift = VK_SHIFT;
const unsigned kVkControl = VK_CONTROL;
const unsigned kVkEscape = VK_ESCAPE;
const unsigned kVkSpace = VK_SPACE;
const unsigned kVkPrior = VK_PRIOR;
const unsigned kVkNext = VK_NEXT;
const unsigned kVkLeft = VK_LEFT;
const unsigned kVkUp = VK_UP;
const unsigned kVkRight = VK_RIGHT;
const unsigned kVkDown = VK_DOWN;
const unsigned kVkDelete = VK_DELETE;
