// Clamping of the clip rectangle to the render target.
#include "render/direct3d/clip_viewport.h"

#include <algorithm>

namespace {
// One axis: start and length clamped to [0, extent].
void clampSpan(int& start, int& length, int extent) {
    if (start < 0) {
        length = std::max(0, length + start);
        start = 0;
    }
    start = std::min(start, std::max(0, extent));
    length = std::clamp(length, 0, std::max(0, extent - start));
}
}  // namespace

IntRect clampClipRect(int x, int y, int w, int h, int targetWidth, int targetHeight) {
    clampSpan(x, w, targetWidth);
    clampSpan(y, h, targetHeight);
    return {x, y, w, h};
}
