// The Windows build checks the input state's message numbers and key codes against the
// system headers.
#include <windows.h>

#include "gui/window_messages.h"

static_assert(kWmMouseMove == WM_MOUSEMOVE);
static_assert(kWmLButtonDown == WM_LBUTTONDOWN);
static_assert(kWmLButtonUp == WM_LBUTTONUP);
static_assert(kWmLButtonDblClk == WM_LBUTTONDBLCLK);
static_assert(kWmRButtonDown == WM_RBUTTONDOWN);
static_assert(kWmRButtonUp == WM_RBUTTONUP);
static_assert(kWmMButtonDown == WM_MBUTTONDOWN);
static_assert(kWmMButtonUp == WM_MBUTTONUP);
static_assert(kWmMouseWheel == WM_MOUSEWHEEL);
static_assert(kWmKeyDown == WM_KEYDOWN);
static_assert(kWmKeyUp == WM_KEYUP);
static_assert(kWmChar == WM_CHAR);
// The virtual-key codes are checked the same way. A code added to the header is checked only once
// it gets its own assertion here.
static_assert(kVkBack == VK_BACK);
static_assert(kVkReturn == VK_RETURN);
static_assert(kVkShift == VK_SHIFT);
static_assert(kVkControl == VK_CONTROL);
static_assert(kVkEscape == VK_ESCAPE);
static_assert(kVkSpace == VK_SPACE);
static_assert(kVkPrior == VK_PRIOR);
static_assert(kVkNext == VK_NEXT);
static_assert(kVkLeft == VK_LEFT);
static_assert(kVkUp == VK_UP);
static_assert(kVkRight == VK_RIGHT);
static_assert(kVkDown == VK_DOWN);
static_assert(kVkDelete == VK_DELETE);
