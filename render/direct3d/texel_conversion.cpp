// Per-format packing of RGBA texels into device surfaces.
#include "render/direct3d/texel_conversion.h"

#include <cstring>

namespace {
// memcpy stores the value in host byte order without assuming out is aligned for a uint16_t.
void store16(uint8_t* out, uint32_t value) {
    const uint16_t v = uint16_t(value);
    std::memcpy(out, &v, 2);
}

void convertPixel(SurfaceFormat format, RgbaPixel p, uint8_t* out) {
    switch (format) {
        case SurfaceFormat::R8G8B8:
            // Bytes run blue, green, red (then alpha) from the lowest address, the in-memory order
            // of these formats on little-endian hosts.
            out[0] = p.b, out[1] = p.g, out[2] = p.r;
            break;
        case SurfaceFormat::A8R8G8B8:
            out[0] = p.b, out[1] = p.g, out[2] = p.r, out[3] = p.a;
            break;
        case SurfaceFormat::R5G6B5:
            // Example: r 255, g 128, b 64 packs as 31 << 11 | 32 << 5 | 8 = 0xFC08.
            store16(out, uint32_t(p.r >> 3) << 11 | uint32_t(p.g >> 2) << 5 | uint32_t(p.b >> 3));
            break;
        case SurfaceFormat::A1R5G5B5:
            // Alpha keeps one bit: 128 and above sets it.
            store16(out, uint32_t(p.a >= 128) << 15 | uint32_t(p.r >> 3) << 10 | uint32_t(p.g >> 3) << 5 |
                             uint32_t(p.b >> 3));
            break;
        case SurfaceFormat::A4R4G4B4:
            store16(out, uint32_t(p.a >> 4) << 12 | uint32_t(p.r >> 4) << 8 | uint32_t(p.g >> 4) << 4 |
                             uint32_t(p.b >> 4));
            break;
        // Not reached through convertTexels, which returns false first for any format without a
        // byte size.
        default:
            break;
    }
}
}  // namespace

int surfaceBytesPerPixel(SurfaceFormat format) {
    switch (format) {
        case SurfaceFormat::R8G8B8: return 3;
        case SurfaceFormat::A8R8G8B8: return 4;
        case SurfaceFormat::R5G6B5:
        case SurfaceFormat::A1R5G5B5:
        case SurfaceFormat::A4R4G4B4: return 2;
        default: return 0;
    }
}

bool convertTexels(SurfaceFormat format, bool hasAlpha, const RgbaPixel* source, int width, int height,
                   int sourceStride, uint8_t* surface, int pitch) {
    const int bytes = surfaceBytesPerPixel(format);
    if (bytes == 0) return false;
    // Alpha images are refused by formats with no alpha bits before any pixel is written.
    if (hasAlpha && (format == SurfaceFormat::R8G8B8 || format == SurfaceFormat::R5G6B5)) return false;
    for (int y = 0; y < height; ++y) {
        // Offsets are computed in size_t so row times stride and row times pitch do not overflow
        // int.
        const RgbaPixel* row = source + size_t(y) * size_t(sourceStride);
        uint8_t* out = surface + size_t(y) * size_t(pitch);
        for (int x = 0; x < width; ++x) convertPixel(format, row[x], out + size_t(x) * size_t(bytes));
    }
    return true;
}
