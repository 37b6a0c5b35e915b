// RGBA pictures for the art build: PNG in and out, and the few operations that assemble sheets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ArtPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top-down, 4 bytes a pixel, straight (not premultiplied) alpha

    ArtPixels() = default;
    ArtPixels(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
    uint8_t* at(int x, int y) { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

bool readArtPng(const std::string& path, ArtPixels* out, std::string* error);
bool decodeArtPng(const uint8_t* bytes, size_t length, ArtPixels* out, std::string* error);
bool writeArtPng(const std::string& path, const ArtPixels& pixels, std::string* error);

// Draws source over target with its top-left corner at (x, y), clipped to the target.
void drawArtOver(ArtPixels* target, const ArtPixels& source, int x, int y);
// The picture at half size, each pixel the alpha-weighted mean of a 2 x 2 block.
ArtPixels halveArt(const ArtPixels& source);
// The picture with R, G, B recoloured by a row-major 3 x 3 matrix, clamped; alpha kept.
ArtPixels recolourArt(const ArtPixels& source, const float* matrix);
// A shadow of the picture: black, its coverage times alpha / 255, box-blurred by radius.
ArtPixels shadowOfArt(const ArtPixels& source, int alpha, int radius);
