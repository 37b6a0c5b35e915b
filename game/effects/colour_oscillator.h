// Three independent sine channels swinging between two values each: a colour's red, green
// and blue, or a node's position and scale.
#pragma once

#include <numbers>

#include "render/render_types.h"

inline constexpr float kOscillatorTwoPi = 2.0f * std::numbers::pi_v<float>;

struct ColourOscillator {
    float centre[3] = {};
    float amplitude[3] = {};
    float phase[3] = {};
    float speed[3] = {};  // radians per second

    // Channel k swings between a[k] and b[k] once every period[k] seconds, from a random phase
    // (drawn for channels 0, 1, 2 in turn).
    void init(const float a[3], const float b[3], const float period[3]);
    // The same between the red, green and blue bytes of two colours.
    void initColours(ArgbColour a, ArgbColour b, const float period[3]);
    // Advances the phases; the values are worked out only when read, since most updates
    // draw nothing.
    void update(float seconds) { advance(1, seconds); }
    // Advances the phases of channels 0 to channels - 1 as that many updates would, one by one.
    void advance(int updates, float seconds, int channels = 3) {
        for (int k = 0; k < channels; ++k) advanceChannel(k, seconds, updates);
    }
    void advanceChannel(int k, float seconds, int updates = 1) {
        const float step = seconds * speed[k];
        float p = phase[k];
        for (int i = 0; i < updates; ++i) {
            p += step;
            p = p > kOscillatorTwoPi ? p - kOscillatorTwoPi : p;
        }
        phase[k] = p;
    }
    // Channel k now: centre + amplitude * sin(phase).
    float value(int k) const;
    // The channels as red, green and blue bytes (truncated, kept within 0..255) under alpha.
    ArgbColour colour(int alpha) const;
};
