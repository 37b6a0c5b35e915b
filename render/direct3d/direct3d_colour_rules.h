// Colour rules of the Direct3D renderer: the global alpha folded into a colour, and the
// blend mode an untextured draw takes from its colour's alpha.
#pragma once

#include "render/direct3d/direct3d_constants.h"
#include "render/render_types.h"

// The colour with alpha ((globalAlpha + 1) * a) >> 8.
inline ArgbColour foldGlobalAlpha(ArgbColour colour, unsigned globalAlpha) {
    const unsigned alpha = ((globalAlpha + 1) * (colour >> 24)) >> 8;
    return ArgbColour(alpha) << 24 | (colour & 0x00FFFFFFu);
}

inline unsigned alphaOf(ArgbColour colour) { return colour >> 24; }

// Translucent below the opaque threshold: alpha blending, else blending off.
inline int blendModeForAlpha(unsigned alpha) { return alpha < kOpaqueAlpha ? kBlendAlpha : kBlendOff; }

// As blendModeForAlpha, but the threshold itself leaves the mode as it is (-1).
inline int blendModeForAlphaBanded(unsigned alpha) {
    if (alpha < kOpaqueAlpha) return kBlendAlpha;
    if (alpha > kOpaqueAlpha) return kBlendOff;
    return -1;
}
