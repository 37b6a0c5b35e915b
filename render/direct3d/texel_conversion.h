// Conversion of a texture's memory pixels into the pixel format of a device surface.
#pragma once

#include <cstdint>

#include "render/direct3d/direct3d_constants.h"
#include "render/render_types.h"

// Bytes per pixel of a surface format the upload can fill; 0 for any other format.
int surfaceBytesPerPixel(SurfaceFormat format);

// Converts width x height pixels (rows of sourceStride pixels) into a surface with the
// given row pitch in bytes. False, with nothing written, when the format is not one the
// upload fills, or has no alpha while the image needs it.
bool convertTexels(SurfaceFormat format, bool hasAlpha, const RgbaPixel* source, int width, int height,
                   int sourceStride, uint8_t* surface, int pitch);
