// Image fixtures: a minimal PNG writer over zlib and libjpeg's compressor into memory.
#include "image_fixtures.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <zlib.h>

namespace {
// Writes v most significant byte first, the big-endian order PNG uses for lengths and CRCs; 13
// becomes 00 00 00 0D.
void put32(Bytes& b, uint32_t v) {
    for (int k = 3; k >= 0; --k) b.push_back(uint8_t(v >> (8 * k)));
}
// Emits one PNG chunk. The length counts only the data, while the CRC covers type and data
// together, so both go into body before the CRC is taken.
void chunk(Bytes& png, const char* type, const Bytes& data) {
    put32(png, uint32_t(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, uint32_t(crc32(0, body.data(), uInt(body.size()))));
}
// Samples per pixel by PNG colour type: RGB 3, grey with alpha 2, RGBA 4. Grey (0) and palette (3)
// take one.
int samplesPerPixel(int colourType) {
    switch (colourType) {
        case 2: return 3;
        case 4: return 2;
        case 6: return 4;
        default: return 1;
    }
}
}  // namespace

Bytes makePng(int width, int height, int colourType, int bitDepth, unsigned (*sample)(int, int, int),
              const Bytes& trns) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    header.insert(header.end(), {uint8_t(bitDepth), uint8_t(colourType), 0, 0, 0});
    chunk(png, "IHDR", header);
    if (colourType == 3) chunk(png, "PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
    if (!trns.empty()) chunk(png, "tRNS", trns);
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        // Each scanline starts with filter type 0, so the rows go into zlib unfiltered.
        raw.push_back(0);
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < samplesPerPixel(colourType); ++k) {
                const unsigned v = sample(x, y, k);
                // At depth 16 a sample is two bytes, high byte first. At depth 8 only the low byte
                // of v is kept, so 0x1234 gives 0x34.
                if (bitDepth == 16) raw.push_back(uint8_t(v >> 8));
                raw.push_back(uint8_t(v));
            }
    }
    // compressBound is zlib's worst case for this input. compress then writes the real size into
    // size, and the buffer is cut to it.
    uLongf size = compressBound(uLong(raw.size()));
    Bytes packed(size);
    compress(packed.data(), &size, raw.data(), uLong(raw.size()));
    packed.resize(size);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

Bytes makeJpeg(int width, int height, int components) {
    jpeg_compress_struct c;
    jpeg_error_mgr errors;
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // libjpeg allocates out and fills in outSize when compression finishes. The buffer is released
    // with free after the copy.
    jpeg_mem_dest(&c, &out, &outSize);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.input_components = components;
    c.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // jpeg_set_defaults reads in_color_space, so it must come after that is set and before the
    // quality is changed.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    // Every row is the same: each RGB pixel is 200, 40, 40, and each grey sample is 90.
    Bytes row(size_t(width * components));
    while (c.next_scanline < c.image_height) {
        for (size_t i = 0; i < row.size(); ++i) row[i] = components == 3 ? uint8_t(i % 3 == 0 ? 200 : 40) : 90;
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    Bytes result(out, out + outSize);
    jpeg_destroy_compress(&c);
    std::free(out);
    return result;
}

// Returns prefix followed by image; neither argument is changed.
Bytes withPrefix(const Bytes& prefix, const Bytes& image) {
    Bytes out = prefix;
    out.insert(out.end(), image.begin(), image.end());
    return out;
}
