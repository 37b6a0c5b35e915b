// Dichromacy simulation (Machado, Oliveira and Fernandes 2009, severity 1) in linear RGB, and
// CIELAB under D65.
#include "colour_vision.h"

#include <algorithm>
#include <cmath>

namespace {
// Converts one 0..255 sRGB channel to linear light in 0..1 using the sRGB transfer curve: a
// straight segment up to 0.04045 and the 2.4 power above it.
double toLinear(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// Inverse of toLinear. It clamps first because the matrices in simulateVision have negative
// entries and can push a channel outside 0..1, so the result always lands in 0..255.
double toGamma(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return 255.0 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}
// CIELAB's f(t): the cube root above the small-t threshold, and a straight line below it so very
// dark colours get a finite slope.
double labF(double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; }

// Goes from linear RGB to XYZ, with X and Z divided by the D65 white so that white comes out near
// L 100, a 0, b 0. The returned array holds L, a, b rather than sRGB.
Rgb lab(const Rgb& c) {
    const double r = toLinear(c[0]), g = toLinear(c[1]), b = toLinear(c[2]);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    return {116 * labF(y) - 16, 500 * (labF(x) - labF(y)), 200 * (labF(y) - labF(z))};
}
}  // namespace

// Multiplies the linearised colour by a row-major 3x3 matrix: output channel i is row i dotted
// with the linear input, then gamma-encoded again. Any Vision other than Normal or Protanopia
// takes the deuteranopia matrix.
Rgb simulateVision(const Rgb& colour, Vision vision) {
    static const double kProtanopia[9] = {0.152286, 1.052583, -0.204868, 0.114503, 0.786281,
                                          0.099216, -0.003882, -0.048116, 1.051998};
    static const double kDeuteranopia[9] = {0.367322, 0.860646, -0.227968, 0.280085, 0.672501,
                                            0.047413, -0.011820, 0.042940, 0.968881};
    if (vision == Vision::Normal) return colour;
    const double* m = vision == Vision::Protanopia ? kProtanopia : kDeuteranopia;
    const double l[3] = {toLinear(colour[0]), toLinear(colour[1]), toLinear(colour[2])};
    Rgb out;
    for (int i = 0; i < 3; ++i) out[size_t(i)] = toGamma(m[3 * i] * l[0] + m[3 * i + 1] * l[1] + m[3 * i + 2] * l[2]);
    return out;
}

// Worked example: black maps to L 0 with a and b at 0, and white maps to about L 100, so their
// distance is about 100.
double labDistance(const Rgb& a, const Rgb& b) {
    const Rgb p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}
