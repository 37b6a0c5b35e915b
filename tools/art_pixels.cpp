// PNG reading and writing through libpng's simplified interface, and sheet compositing.
#include "tools/art_pixels.h"

#include <png.h>

#include <algorithm>

// Moves RGBA pictures between PNG and ArtPixels through libpng's simplified API and transforms
// them for sheet building. Both readers ask for PNG_FORMAT_RGBA after the header is read, so
// libpng converts any input to the packed 8-bit layout ArtPixels uses. They free the image
// themselves only when the final read fails. The drawing and transform functions all work in
// straight alpha.
bool decodeArtPng(const uint8_t* bytes, size_t length, ArtPixels* out, std::string* error) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, length)) {
        *error = image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    *out = ArtPixels(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr)) {
        *error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool readArtPng(const std::string& path, ArtPixels* out, std::string* error) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        *error = path + ": " + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    *out = ArtPixels(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr)) {
        *error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool writeArtPng(const std::string& path, const ArtPixels& pixels, std::string* error) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(pixels.width);
    image.height = png_uint_32(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.rgba.data(), 0, nullptr)) {
        *error = path + ": " + image.message;
        return false;
    }
    return true;
}

void drawArtOver(ArtPixels* target, const ArtPixels& source, int x0, int y0) {
    // Starting at -x0 or -y0 clips a negative offset; the loop conditions clip the right and
    // bottom.
    for (int y = std::max(0, -y0); y < source.height && y + y0 < target->height; ++y)
        for (int x = std::max(0, -x0); x < source.width && x + x0 < target->width; ++x) {
            const uint8_t* s = source.at(x, y);
            uint8_t* t = target->at(x + x0, y + y0);
            const int sa = s[3], ta = t[3];
            // Source-over in straight alpha: a source at alpha 128 on an opaque target gives outA
            // = 128 + 255 x 127 / 255 = 255, and each colour is (s x 128 + t x 127) / 255.
            const int outA = sa + ta * (255 - sa) / 255;
            // Both clear: the target is left as it is, which also avoids dividing by zero.
            if (outA == 0) continue;
            for (int c = 0; c < 3; ++c)
                t[c] = uint8_t((s[c] * sa + t[c] * ta * (255 - sa) / 255) / outA);
            t[3] = uint8_t(outA);
        }
}

ArtPixels halveArt(const ArtPixels& source) {
    // An odd last column or row is dropped by the integer halving.
    ArtPixels out(source.width / 2, source.height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sum[4] = {};
            for (int k = 0; k < 4; ++k) {
                const uint8_t* p = source.at(2 * x + (k & 1), 2 * y + (k >> 1));
                // Weighting by alpha keeps clear pixels' colour out: one opaque red pixel among
                // three clear ones gives pure red at alpha 63.
                for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
                sum[3] += p[3];
            }
            uint8_t* o = out.at(x, y);
            for (int c = 0; c < 3; ++c) o[c] = sum[3] ? uint8_t(sum[c] / sum[3]) : 0;
            o[3] = uint8_t(sum[3] / 4);
        }
    return out;
}

ArtPixels shadowOfArt(const ArtPixels& source, int alpha, int radius) {
    ArtPixels out(source.width, source.height);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            int sum = 0, n = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    // n counts every window position, even outside the picture, so coverage fades
                    // at the edges as if outside were clear.
                    ++n;
                    if (sx >= 0 && sy >= 0 && sx < source.width && sy < source.height) sum += source.at(sx, sy)[3];
                }
            // RGB stays 0 from the constructor, so the shadow is black; full coverage gives 255 x
            // alpha / 255 = alpha.
            out.at(x, y)[3] = uint8_t(sum / n * alpha / 255);
        }
    return out;
}

ArtPixels recolourArt(const ArtPixels& source, const float* m) {
    ArtPixels out = source;
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        // Reads come from source, so channels already written to out never feed later ones; matrix
        // row c gives output channel c.
        const float r = source.rgba[i], g = source.rgba[i + 1], b = source.rgba[i + 2];
        for (int c = 0; c < 3; ++c)
            out.rgba[i + size_t(c)] = uint8_t(std::clamp(m[3 * c] * r + m[3 * c + 1] * g + m[3 * c + 2] * b, 0.0f, 255.0f));
    }
    return out;
}
