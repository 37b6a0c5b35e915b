// The glows of lamp decorations: flickering additive halos, and the colour cycle of the
// signal lamps (type 32).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/crt_random.h"
#include "game/draw/board_art.h"
#include "game/gui_names.h"
#include "game/draw/colour_table.h"
#include "game/draw/level_drawing.h"
#include "model/scenery_catalogue.h"
#include "render/deferred_quad.h"
#include "render/renderer.h"
#include "render/texture.h"

namespace {
constexpr int kSignalLampType = 32;
constexpr int kLastCycledColour = 7;

struct Glow {
    float cx, cy, s;  // centre and half size
    ArgbColour colour;
};

// Wraps 1-based colours into 1..7: 8 gives 1 and 9 gives 2.
int wrapColour(int c) { return (c - 1) % kLastCycledColour + 1; }

// Channel by channel between two colour-table entries.
ArgbColour blendColours(int a, int b, float f) {
    const ArgbColour ca = gColourTable[wrapColour(a)], cb = gColourTable[wrapColour(b)];
    ArgbColour out = 0;
    // Only the three colour channels are mixed; alpha is left zero for withAlpha to set.
    for (int shift = 0; shift <= 16; shift += 8) {
        const float first = float((ca >> shift) & 255), second = float((cb >> shift) & 255);
        out |= ArgbColour(static_cast<int>((1 - f) * first + f * second) & 255) << shift;
    }
    return out;
}

ArgbColour withAlpha(ArgbColour rgb, int alpha) { return (ArgbColour(alpha) << 24) | (rgb & 0xFFFFFF); }

// x' is mirrored around the lamp's own post, which is off-centre on most sprites.
float lampX(int x, int rightShift, int mirroredShift) { return float(x >= 0 ? x - rightShift : -x + mirroredShift); }

Glow glowOf(int type, int x, int y, int signalIndex, float phase) {
    // A fresh random 0..31 is added to the alpha on every frame, which makes the glows flicker.
    const int r = crtRand() & 31;
    switch (type) {
        case 17: return {lampX(x, 4, 4), float(y - 38), float(28 + (crtRand() & 3)), withAlpha(0xFFC080, 64 + r)};
        case 29: return {lampX(x, 2, 2), float(y - 36), 32.0f, 0x40FFFFC0};
        case kSignalLampType: {
            const int i = static_cast<int>(phase);
            // For example, phase 2.4 for lamp 1 blends colours 4 and 5 at 0.4; each next lamp runs
            // one colour ahead.
            const ArgbColour c = blendColours(i + 1 + signalIndex, i + 2 + signalIndex, phase - float(i));
            return {lampX(x, 9, 11), float(y - 24), float(12 + (crtRand() & 3)), withAlpha(c, 96 + r)};
        }
        case 42: return {lampX(x, 7, 8), float(y - 42), float(12 + (crtRand() & 3)), withAlpha(0xFF8040, 96 + r)};
        // Type 51 takes |x| with no shift, so mirroring does not move it.
        case 51: return {float(std::abs(x)), float(y - 8), float(24 + crtRand() % 9), withAlpha(0xFF8040, 64 + r)};
        default: return {lampX(x, 16, 16), float(y - 24), float(24 + (crtRand() & 3)), withAlpha(0xFFC080, 64 + r)};
    }
}
}  // namespace

void drawLevelLampGlows(Renderer& r, const BoardArt& art, const SceneryFrameLists& lists, float phase) {
    Texture* glow = art.image(GuiName::GlowImage);
    Texture* primer = art.image(GuiName::SceneryImageFirst);
    if (!glow) return;
    // The clamp to 0..7 keeps the blended indices at 1 or more, which wrapColour needs.
    phase = std::clamp(phase, 0.0f, float(kLastCycledColour));
    for (int g = 0; g < lists.lampCount; ++g) {
        const SceneryGroup& group = *lists.lamps[g];
        const bool signal = group.type == kSignalLampType;
        const Rect* source = art.rect(signal ? GuiName::SignGlowRect : GuiName::LampGlowRect);
        if (!source) continue;
        // Halos write no depth, so overlapping halos both show and add up.
        r.setDepthWrite(false);
        // Binding another texture first makes the glow's bind apply its blend mode.
        if (primer) r.drawSprite(primer, -8, -8, 2, 2, 0, 0, 2, 2);
        // The glow sheet is switched to additive blending for the group and set back to alpha
        // blending at its end, because drawCarPortSignals draws the same image.
        glow->hasAlpha = kBlendAdditive;
        for (int i = 0; i < group.count; ++i) {
            const SceneryPoint p = group.points[i];
            const Glow q = glowOf(group.type, p.x, p.y, i, phase);
            // Signal lamps sort 8 pixels lower than other lamps.
            r.setDepth(kDeferredDepthBase - float(signal ? p.y + 8 : p.y));
            r.drawSpriteTinted(glow, q.colour, q.cx - q.s, q.cy - q.s, q.cx + q.s, q.cy + q.s, source->x, source->y,
                               source->x + source->w, source->y + source->h);
        }
        r.setDepthWrite(true);
        glow->hasAlpha = kBlendAlpha;
    }
}
