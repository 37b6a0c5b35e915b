// Pixel buffers: zeroed allocation that reports failure by null.
#include "render/pixel_buffer.h"

#include <new>

RgbaPixel* allocatePixels(size_t count) { return new (std::nothrow) RgbaPixel[count](); }

void freePixels(RgbaPixel* pixels) { delete[] pixels; }
