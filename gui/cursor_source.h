// Where the input state reads the pointer position: the platform's cursor in the main
// window's client area, behind one small interface so that tests can script it.
#pragma once

#include "core/window_handle.h"

class CursorSource {
public:
    virtual ~CursorSource() = default;
    // The pointer in client pixels of the window; false when it cannot be read.
    virtual bool clientPosition(WindowHandle window, int* x, int* y) = 0;
};

CursorSource* systemCursorSource();   // the platform's own
CursorSource* currentCursorSource();  // what the input state polls
void setCursorSource(CursorSource* s);  // null restores the platform's own
