// The host build has no windows and no pointer: the position cannot be read, so the
// input state keeps the one it has.
#include "gui/cursor_source.h"

namespace {
class HostCursorSource final : public CursorSource {
public:
    bool clientPosition(WindowHandle, int*, int*) override { return false; }
};
}  // namespace

CursorSource* systemCursorSource() {
    static HostCursorSource source;
    return &source;
}
