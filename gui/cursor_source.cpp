// Selection of the cursor source the input state polls.
#include "gui/cursor_source.h"

namespace {
CursorSource* gCursorSource = nullptr;
}

CursorSource* currentCursorSource() { return gCursorSource ? gCursorSource : systemCursorSource(); }

void setCursorSource(CursorSource* s) { gCursorSource = s; }
