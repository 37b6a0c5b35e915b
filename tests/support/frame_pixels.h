// Reading colours off a drawn frame (RGBA words, top row first): which of the game's car
// colours a patch of it shows, and how its texts contrast with what lies under them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

struct FramePixels {
    int width = 0, height = 0;
    std::vector<uint32_t> rgba;  // red in the low byte, as glReadPixels gives GL_RGBA

    uint32_t at(int x, int y) const { return rgba[size_t(y) * width + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

inline int channel(uint32_t rgba, int i) { return int((rgba >> (8 * i)) & 0xFF); }

// The paint of the car colours 1..7 as the art draws swatches, arrows and cars.
inline constexpr std::array<uint32_t, 8> kPaintRgb = {0x555A62, 0xD52519, 0x54CE83, 0xF5E50A,
                                                       0x1A2EF0, 0xE648FE, 0x24A9B7, 0xFAFAF5};

// The car colour 1..7 whose paint most of the pixels of the box (x, y, w, h) show, among
// those that show one; 0 when too few do. With before given, only the pixels that changed
// from it are counted (what was drawn in between).
inline int paintIn(const FramePixels& f, int x, int y, int w, int h, const FramePixels* before = nullptr) {
    constexpr int kNear = 40;  // per channel: blending and filtering
    int votes[8] = {};
    int counted = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            if (!f.inside(px, py)) continue;
            const uint32_t c = f.at(px, py);
            if (before && (before->at(px, py) & 0xFFFFFF) == (c & 0xFFFFFF)) continue;
            for (int colour = 1; colour < 8; ++colour) {
                bool near = true;
                for (int i = 0; i < 3; ++i)
                    near = near && std::abs(channel(c, i) - int((kPaintRgb[colour] >> (16 - 8 * i)) & 0xFF)) <= kNear;
                if (near) {
                    ++votes[colour];
                    ++counted;
                }
            }
        }
    const int best = int(std::max_element(votes + 1, votes + 8) - votes);
    return votes[best] >= 6 && votes[best] * 2 > counted ? best : 0;
}

// WCAG relative luminance and contrast ratio.
inline double relativeLuminance(uint32_t rgba) {
    double l[3];
    for (int i = 0; i < 3; ++i) {
        const double c = channel(rgba, i) / 255.0;
        l[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}
inline double contrastRatio(uint32_t a, uint32_t b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
