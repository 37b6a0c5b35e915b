// Pixel buffers passed from the decoders to the decoded records to the textures: one
// allocator, so whichever holds a buffer last can free it.
#pragma once

#include <cstddef>

#include "render/render_types.h"

// count pixels, all zero (transparent black); null when memory is short.
RgbaPixel* allocatePixels(size_t count);
void freePixels(RgbaPixel* pixels);  // null allowed
