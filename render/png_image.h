// PngImage: a PNG decoded by libpng into RgbaPixel rows, from a C file or from memory.
#pragma once

#include <cstdio>

#include "render/render_types.h"

struct PngImage {
    int width = 0;
    int height = 0;
    int flags = 0;                 // bit 0: some pixel has an alpha below 240
    RgbaPixel* pixels = nullptr;   // width x height, owned until a texture takes it
    int consumed = 0;              // memory form: bytes read by the decoder
    const char* start = nullptr;   // memory form: start of the data
    const char* cursor = nullptr;  // memory form: next byte for the decoder
    int length = 0;                // memory form: size of the data

    PngImage() = default;
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage();

    bool loadFromFile(FILE* file);
    bool loadFromMemory(const char* data, unsigned length);
};

inline constexpr unsigned kPngMinLength = 8;
inline constexpr unsigned kPngMaxLength = 10000000;
