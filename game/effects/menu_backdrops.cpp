// The front-end and pause backdrops.
#include "game/effects/backdrop_presets.h"
#include "game/effects/preset_building.h"

std::unique_ptr<Backdrop> createMenuBackdrop(const ShapeLibrary& shapes) {
    PresetBuilder b(shapes, 0xFFB484E0, 0xFFA098CC, 10, 15, 17);
    for (int i = 0; i < 16; ++i) {
        const NodeDraws d;
        // The last argument, 0.006 * d.r[4] - 0.003, is 0 when d.r[4] is 0.5, negative below that
        // and positive above it.
        const float s = 16 + 100 * d.r[3];
        b.spinning(3, 0xFFC3A5DF, 0xFFE191C1, gridX(i, d.r[0]), gridY(i, d.r[1]), 10, s, s + 40 * d.r[2],
                   0.006f * d.r[4] - 0.003f);
    }
    for (int i = 0; i < 16; ++i) {
        const NodeDraws d;
        const float s = 32 + 50 * d.r[3];
        // This group is built like the first but with shape 7, a larger s of 32 + 50 d.r[3], and
        // an extra -10 passed to gridX.
        b.spinning(7, 0xFFA5DFC3, 0xFF91C1E1, gridX(i, d.r[0], -10), gridY(i, d.r[1]), 10, s, s + 40 * d.r[2],
                   0.006f * d.r[4] - 0.003f);
    }
    return b.finish();
}

std::unique_ptr<Backdrop> createPauseBackdrop(const ShapeLibrary& shapes) {
    PresetBuilder b(shapes, 0xFF96A0B4, 0xFFA0AFD2, 10, 15, 17);
    for (int i = 0; i < 16; ++i) {
        const NodeDraws d;
        const float s = 20 * (1 + d.r[3]);
        // The last argument is fixed at 0, and the colour pair repeats the one given to the
        // builder.
        b.spinning(1, 0xFF96A0B4, 0xFFA0AFD2, gridX(i, d.r[0]), gridY(i, d.r[1]), 10, s, s + 30 * d.r[2], 0);
    }
    const struct {
        ArgbColour a, b;
        float sway;
    } balloons[3] = {{0xFFDFA59A, 0xFFC391AD, 6}, {0xFF7B91C8, 0xFF91A5E9, 0}, {0xFF8FC8A3, 0xFFA5DFB7, 0}};
    // The first balloon group sways by 6 in x and y. The others pass 0, so motion's x and y
    // channels stay at 0 for them.
    for (const auto& group : balloons)
        for (int i = 0; i < 4; ++i) {
            const NodeDraws d;
            const float q = 5 + 4 * d.r[0] * d.r[0];
            // Flags 3 with a heading of pi/2 mean half the balloons enter at the left edge moving
            // right. The rest have pi added, so they enter at the right and are drawn with both
            // scales negated.
            b.drifting(4, group.a, group.b,
                       {.headingMin = kPi / 2, .headingMax = kPi / 2, .flags = 3, .speedMin = 10, .speedMax = 20,
                        .xSway = group.sway, .ySway = group.sway, .xScaleMin = 6 * q, .xScaleMax = 5 * q,
                        .yScaleMin = 5 * q, .yScaleMax = 6 * q, .initialSpin = kPi / 2});
        }
    for (int i = 0; i < 12; ++i) {
        const NodeDraws d;
        const float q = 4 * (10 + 5 * d.r[0] * d.r[0]);
        // headingMin 0 and headingMax 2 pi allow any heading, so these nodes enter from all four
        // edges. Equal scales keep the size at q whatever f is.
        b.drifting(5, 0xFF969696, 0xFFDCDCDC,
                   {.headingMin = 0, .headingMax = 2 * kPi, .speedMin = 10, .speedMax = 15, .xScaleMin = q,
                    .xScaleMax = q, .yScaleMin = q, .yScaleMax = q, .initialSpin = kPi});
    }
    return b.finish();
}
