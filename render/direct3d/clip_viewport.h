// The clip rectangle clamped to the render target, as the viewport takes it.
#pragma once

#include "render/render_types.h"

// Negative x (or y) shortens w (or h) and becomes 0; the rectangle is then cut to end
// inside the target, and no size is left below 0.
IntRect clampClipRect(int x, int y, int w, int h, int targetWidth, int targetHeight);

// A viewport of zero size is refused by the device, which would keep the previous one
// and draw unclipped: an empty clip must draw nothing instead.
inline bool isEmptyClip(const IntRect& r) { return r.w <= 0 || r.h <= 0; }
