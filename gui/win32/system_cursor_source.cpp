// The Win32 cursor position, converted to the window's client coordinates.
#include <windows.h>

#include "gui/cursor_source.h"

namespace {
class Win32CursorSource final : public CursorSource {
public:
    bool clientPosition(WindowHandle window, int* x, int* y) override {
        POINT p;
        if (!GetCursorPos(&p)) return false;
        if (!ScreenToClient(static_cast<HWND>(window), &p)) return false;
        *x = p.x;
        *y = p.y;
        return true;
    }
};
}  // namespace

CursorSource* systemCursorSource() {
    static Win32CursorSource source;
    return &source;
}
