// The sine channels of backdrop colours and motions.
#include "game/effects/colour_oscillator.h"

#include <algorithm>
#include <cmath>

#include "core/crt_random.h"

namespace {
// Truncates toward zero before clamping, so 255.9 gives 255 and -3.2 gives 0.
int channelByte(float v) { return std::clamp(static_cast<int>(v), 0, 255); }
}  // namespace

void ColourOscillator::init(const float a[3], const float b[3], const float period[3]) {
    for (int k = 0; k < 3; ++k) {
        centre[k] = (a[k] + b[k]) / 2.0f;
        // value(k) reaches a[k] when the sine is 1 and b[k] when it is -1. For a = 0 and b = 1,
        // the centre is 0.5 and the amplitude is -0.5.
        amplitude[k] = a[k] - centre[k];
        speed[k] = kOscillatorTwoPi / period[k];
    }
    for (float& p : phase) p = randomFloat(kOscillatorTwoPi);
}

void ColourOscillator::initColours(ArgbColour a, ArgbColour b, const float period[3]) {
    // The alpha byte of both colours is dropped, because colour() takes alpha separately.
    const float from[3] = {float((a >> 16) & 0xFF), float((a >> 8) & 0xFF), float(a & 0xFF)};
    const float to[3] = {float((b >> 16) & 0xFF), float((b >> 8) & 0xFF), float(b & 0xFF)};
    init(from, to, period);
}

float ColourOscillator::value(int k) const { return centre[k] + amplitude[k] * std::sin(phase[k]); }

ArgbColour ColourOscillator::colour(int alpha) const {
    return (ArgbColour(alpha & 0xFF) << 24) | (ArgbColour(channelByte(value(0))) << 16) |
           (ArgbColour(channelByte(value(1))) << 8) | ArgbColour(channelByte(value(2)));
}
