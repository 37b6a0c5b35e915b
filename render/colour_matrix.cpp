// ColourMatrix: per-pixel recolouring with clamping.
#include "render/colour_matrix.h"

#include <cstdint>

namespace {
uint8_t clampChannel(float value) {
    // Truncation, not rounding: 254.9 gives 254.
    if (!(value > 0.0f)) return 0;  // negatives and NaN give 0
    if (value >= 255.0f) return 255;
    return static_cast<uint8_t>(value);
}
}  // namespace

// Each output channel is its row of m dotted with the input R, G, B, so an identity m returns the
// pixel unchanged.
RgbaPixel* ColourMatrix::apply(RgbaPixel* out, int, int, RgbaPixel in) const {
    const float r = in.r, g = in.g, b = in.b;
    out->r = clampChannel(m[0] * r + m[1] * g + m[2] * b);
    out->g = clampChannel(m[3] * r + m[4] * g + m[5] * b);
    out->b = clampChannel(m[6] * r + m[7] * g + m[8] * b);
    out->a = in.a;
    return out;
}
