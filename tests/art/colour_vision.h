// Colour distance as people see it: CIELAB, and the common red-green deficiencies simulated.
#pragma once

#include <array>

using Rgb = std::array<double, 3>;  // sRGB, 0..255

enum class Vision { Normal, Protanopia, Deuteranopia };

// How the colour looks with the given vision (full-strength dichromacy), in sRGB.
Rgb simulateVision(const Rgb& colour, Vision vision);
// CIE76 distance between two sRGB colours.
double labDistance(const Rgb& a, const Rgb& b);
