// JpegImage: a JPEG decoded by libjpeg into RgbaPixel rows (alpha 255), from a C file or
// from memory.
#pragma once

#include <cstdio>

#include "render/render_types.h"

struct JpegImage {
    RgbaPixel* pixels = nullptr;  // width x height, owned until a texture takes it
    int height = 0;
    int width = 0;

    JpegImage() = default;
    JpegImage(const JpegImage&) = delete;
    JpegImage& operator=(const JpegImage&) = delete;
    ~JpegImage();

    bool loadFromFile(FILE* file);
    bool loadFromMemory(const char* data, unsigned length);
};
