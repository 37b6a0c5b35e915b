// ColourMatrix: the 3x3 recolouring of a texture's R, G, B channels (alpha untouched).
#pragma once

#include "render/render_types.h"

struct ColourMatrix {
    float m[9];  // row-major; row k gives output channel k (R, G, B) from the input R, G, B

    // out = the recoloured pixel, each channel clamped to 0..255 and truncated; x, y unused.
    RgbaPixel* apply(RgbaPixel* out, int x, int y, RgbaPixel in) const;
};
