// What the current OpenGL context drew, read back top row first, and kept as a PNG file for
// a person to look at (tests and benchmarks that draw offscreen).
#pragma once

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "render/opengl/gl_api.h"

// The width x height pixels of the current target as RGBA words, the top row first.
inline std::vector<uint32_t> readGlFrame(int width, int height) {
    std::vector<uint32_t> bottomUp(size_t(width) * height), rows(bottomUp.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int y = 0; y < height; ++y)
        std::copy_n(&bottomUp[size_t(height - 1 - y) * width], width, &rows[size_t(y) * width]);
    return rows;
}

inline bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgba) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}
