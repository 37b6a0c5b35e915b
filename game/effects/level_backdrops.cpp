// The six level backdrops, one per theme bit of a level.
#include "game/effects/backdrop_presets.h"
#include "game/effects/preset_building.h"

std::unique_ptr<Backdrop> createLevelBackdrop0(const ShapeLibrary& shapes) {
    PresetBuilder b(shapes, 0xFF8284D6, 0xFF8CA2C2, 13, 17, 23);
    for (int i = 0; i < 40; ++i) {
        const NodeDraws d;
        // q grows with the square of d.r[0]: d.r[0] = 0.5 gives 10 + 20 * 0.25 = 15.
        const float q = 10 + 20 * d.r[0] * d.r[0];
        // Flag 1 is HalfReversed, so half the paths head the other way. The x scale runs from 5q
        // at f = 0 to -5q at f = 1 and passes 0 at f = 0.5, so the shape flips across while the y
        // scale stays at 5q.
        b.drifting(6, 0xFF828EE0, 0xFF7884F4,
                   {.headingMin = 0.45f * kPi, .headingMax = 0.55f * kPi, .flags = 1, .speedMin = 3, .speedMax = 8,
                    .xSway = 16, .xScaleMin = 5 * q, .xScaleMax = -5 * q, .yScaleMin = 5 * q, .yScaleMax = 5 * q});
    }
    for (int i = 0; i < 16; ++i) {
        const NodeDraws d;
        const float q = 2 + 5 * d.r[0] * d.r[0];
        // Flags 5 set HalfReversed and SpeedByFactor, so the speed is scaled by f. The same f
        // swings the scales between 7q by 5q and 5q by 7q.
        b.drifting(8, 0xFFDFA59A, 0xFFC391AD,
                   {.headingMin = 0.4f * kPi, .headingMax = 0.6f * kPi, .flags = 5, .speedMin = 10, .speedMax = 20,
                    .xSway = 16, .ySway = 16, .xScaleMin = 7 * q, .xScaleMax = 5 * q, .yScaleMin = 5 * q,
                    .yScaleMax = 7 * q});
    }
    for (int i = 0; i < 24; ++i) {
        const NodeDraws d;
        const float q = 10 + 15 * d.r[0] * d.r[0];
        // Headings within 0.1 pi of 0 fall through to respawn's last branch, so these nodes enter
        // at the top edge and move down.
        b.drifting(6, 0xFF69CB7C, 0xFF7DAF8F,
                   {.headingMin = -0.1f * kPi, .headingMax = 0.1f * kPi, .speedMin = 5, .speedMax = 15, .xSway = 16,
                    .xScaleMin = 4 * q, .xScaleMax = -4 * q, .yScaleMin = 5 * q, .yScaleMax = 5 * q});
    }
    return b.finish();
}

std::unique_ptr<Backdrop> createLevelBackdrop1(const ShapeLibrary& shapes) {
    PresetBuilder b(shapes, 0xFF8284D6, 0xFF8CA2C2, 13, 17, 23);
    const struct {
        int count;
        float speedMin, speedMax, size;
    } clouds[2] = {{20, 2, 5, 5}, {10, 4, 8, 7}};
    for (const auto& group : clouds)
        for (int i = 0; i < group.count; ++i) {
            const NodeDraws d;
            // Where d.r[1] is above 0.9, the node uses shape 14 instead of 13 and a negated q.
            // That negates all four scales and so turns the shape half a turn.
            const bool wisp = d.r[1] > 0.9f;
            const float q = group.size * (1 + d.r[0] * d.r[0]) * (wisp ? -1 : 1);
            // A heading of exactly pi/2 enters at the left edge. With yBand -150, respawn picks
            // the entry height as 458 r - 304 for its draw r, which spans -304 to 154 for r from 0
            // to 1.
            b.drifting(wisp ? 14 : 13, 0xFFDCDCDC, 0xFFE6E6E6,
                       {.headingMin = kPi / 2, .headingMax = kPi / 2, .speedMin = group.speedMin,
                        .speedMax = group.speedMax, .xSway = 8, .xScaleMin = 2 * q, .xScaleMax = 3 * q,
                        .yScaleMin = -3 * q, .yScaleMax = -2 * q, .initialSpin = kPi / 2, .yBand = -150});
        }
    for (int i = 0; i < 90; ++i) {
        const NodeDraws d;
        const float s = 15 + 7 * d.r[3];
        SpinningShapeNode& node =
            b.spinning(15, 0xFFA5DFC3, 0xFF91D5AF, 640 * d.r[0] - 320, 220 + 10 * d.r[1], 10, s, s + 7 * d.r[2], 0);
        // The angle is set through the reference that the builder returns, after the node has been
        // built.
        node.angle = kPi + 0.1f * d.r[4];
    }
    return b.finish();
}

std::unique_ptr<Backdrop> createLevelBackdrop2(const ShapeLibrary& shapes) {
    PresetBuilder b(shapes, 0xFFAAAABE, 0xFFB4B4E1, 10, 15, 17);
    // Snow: headings a little past straight down, bigger flakes falling faster.
    const struct {
        int count, shape;
        ArgbColour a, b;
        float headingMin, headingMax, speedMin, speedMax, sway, qMin, qRange;
    } flakes[4] = {
        {30, 10, 0xFFBEBEBE, 0xFFD2D2D2, -0.02f, -0.12f, 5, 7, 6, 3, 6},
        {15, 11, 0xFFC8C8C8, 0xFFDCDCDC, -0.06f, -0.16f, 7, 10, 8, 4, 8},
        {10, 10, 0xFFD2D2D2, 0xFFE6E6E6, -0.08f, -0.18f, 10, 14, 11, 5, 10},
        {9, 11, 0xFFDCDCDC, 0xFFF0F0F0, -0.1f, -0.2f, 14, 20, 16, 6, 12},
    };
    // Each group gives a headingMin larger than its headingMax, and respawn only interpolates
    // between them. Negative headings get 2 pi added and land past 7 pi/4, so every flake enters
    // at the top and drifts left as it falls.
    for (const auto& group : flakes)
        for (int i = 0; i < group.count; ++i) {
            const NodeDraws d;
            const float q = group.qMin + group.qRange * d.r[0] * d.r[0];
            // The x scale runs from q to -q as f goes from 0 to 1, so each flake mirrors in x
            // while keeping its height.
            b.drifting(group.shape, group.a, group.b,
                       {.headingMin = group.headingMin * kPi, .headingMax = group.headingMax * kPi,
                        .speedMin = group.speedMin, .speedMax = group.speedMax, .xSway = group.sway,
                        .ySway = group.sway, .xScaleMin = q, .xScaleMax = -q, .yScaleMin = q, .yScaleMax = q});
        }
    return b.finish();
}

std::unique_ptr<Backdrop> createLevelBackdrop3(const ShapeLibrary& shapes) {
    PresetBuilder b(shapes, 0xFFD1BE7B, 0xFFDCB982, 10, 15, 17);
    for (int i = 0; i < 20; ++i) {
        const NodeDraws d;
        const float q = 10 + 20 * d.r[0] * d.r[0];
        // Only flag 1 is set here. The x scale narrows from 3q to q as f rises, while the y scale
        // stays at 5q.
        b.drifting(6, 0xFFDCC885, 0xFFE6C38C,
                   {.headingMin = 0.45f * kPi, .headingMax = 0.55f * kPi, .flags = 1, .speedMin = 3, .speedMax = 8,
                    .xSway = 16, .xScaleMin = 3 * q, .xScaleMax = q, .yScaleMin = 5 * q, .yScaleMax = 5 * q});
    }
    for (int i = 0; i < 16; ++i) {
        const NodeDraws d;
        const float s = 4 + 10 * d.r[3];
        // The last argument is 0.006 * d.r[4] - 0.003, which is 0 when d.r[4] is 0.5.
        b.spinning(12, 0xFFC3E6B7, 0xFFAFD2C1, gridX(i, d.r[0]), gridY(i, d.r[1]), 2, s, s + 10 * d.r[2],
                   0.006f * d.r[4] - 0.003f);
    }
    for (int i = 0; i < 24; ++i) {
        const NodeDraws d;
        const float q = 20 + 40 * d.r[0] * d.r[0];
        // Flags 3 set HalfReversed and MirrorReversed, so a reversed node travels the other way
        // and is drawn with both scales negated. Its spin changes by -0.05 radians per unit of x
        // travel.
        b.drifting(7, 0xFFC8B471, 0xFFD2AF78,
                   {.headingMin = 0.4f * kPi, .headingMax = 0.6f * kPi, .flags = 3, .speedMin = 7, .speedMax = 15,
                    .xSway = 32, .ySway = 32, .xScaleMin = q, .xScaleMax = 1.2f * q, .yScaleMin = 1.2f * q,
                    .yScaleMax = q, .spinRate = -0.05f});
    }
    return b.finish();
}

std::unique_ptr<Backdrop> createLevelBackdrop4(const ShapeLibrary& shapes) {
    PresetBuilder b(shapes, 0xFF503278, 0xFF5A3E90, 13, 17, 23);
    // The night sky drifting slowly left: mostly sparkles, some stars and a few moons; the
    // second group nearer and so larger.
    const struct {
        int count;
        float size, starSpinRate;
        bool sparkleSpinDrawn;  // a spin rate of 0.05 - 0.1 r, else sparkleSpinRate
        float sparkleSpinRate;
    } groups[2] = {{30, 1, -0.02f, true, 0}, {15, 2, -0.07f, false, 0.1f}};
    for (const auto& group : groups)
        for (int i = 0; i < group.count; ++i) {
            const NodeDraws d;
            const float grow = 1 + d.r[0] * d.r[0];
            // A heading of -pi/2 becomes 3 pi/2 in respawn, so these nodes enter at the right edge
            // and move left.
            DriftParameters p{.headingMin = -kPi / 2, .headingMax = -kPi / 2, .speedMin = 2, .speedMax = 5};
            int shape;
            ArgbColour a, c;
            float q;
            // d.r[1] is tested before d.r[2], so a node past both limits takes the first branch.
            if (d.r[1] > 0.9f) {
                shape = 7, a = 0xFFDCDCDC, c = 0xFFE6E6E6, q = 3 * group.size * grow;
                p.initialSpin = 2 * kPi * d.r[3], p.spinRate = group.starSpinRate;
            } else if (d.r[2] > 0.8f) {
                shape = 16, a = 0xFFDCA096, c = 0xFFE6AAA0, q = 3 * group.size * grow;
                // initialSpin lies between pi/4 and 3 pi/4 for d.r[4] from 0 to 1.
                p.initialSpin = kPi / 4 + kPi / 2 * d.r[4];
            } else {
                shape = 3, a = 0xFFDCD2A0, c = 0xFFE6DCAA, q = 1.5f * group.size * grow;
                p.initialSpin = 2 * kPi * d.r[3];
                p.spinRate = group.sparkleSpinDrawn ? 0.05f - 0.1f * d.r[5] : group.sparkleSpinRate;
            }
            // All four scales equal 3q, so f leaves the size alone. A group.size of 2 doubles q.
            p.xScaleMin = p.xScaleMax = p.yScaleMin = p.yScaleMax = 3 * q;
            b.drifting(shape, a, c, p);
        }
    for (int i = 0; i < 10; ++i) {
        const NodeDraws d;
        const float q = 5 * (1 + d.r[0] * d.r[0]);
        // Headings from 0.4 pi to 0.6 pi lie between pi/4 and 3 pi/4, so these nodes enter at the
        // left edge.
        b.drifting(17, 0xFFDCB4A0, 0xFFA0C8DC,
                   {.headingMin = 0.4f * kPi, .headingMax = 0.6f * kPi, .speedMin = 10, .speedMax = 15, .xSway = 8,
                    .xScaleMin = 3 * q, .xScaleMax = 2 * q, .yScaleMin = 2 * q, .yScaleMax = 3 * q});
    }
    return b.finish();
}

std::unique_ptr<Backdrop> createLevelBackdrop5(const ShapeLibrary& shapes) {
    PresetBuilder b(shapes, 0xFF96BEDC, 0xFFA0B4D7, 10, 15, 17);
    for (int i = 0; i < 16; ++i) {
        const NodeDraws d;
        const float s = 16 + 50 * d.r[3];
        // The last argument is 0 when d.r[4] is 0.5, negative below that and positive above it.
        b.spinning(7, 0xFFDC98A4, 0xFFE1E6E6, gridX(i, d.r[0]), gridY(i, d.r[1]), 10, s, s + 40 * d.r[2],
                   0.006f * d.r[4] - 0.003f);
    }
    for (int i = 0; i < 16; ++i) {
        const NodeDraws d;
        const float q = 10 + 12 * d.r[0] * d.r[0];
        // These take the flags, scale shape and spinRate of createLevelBackdrop3's third group,
        // with a smaller q of 10 + 12 d.r[0]^2 and slower speeds.
        b.drifting(18, 0xFFA0C871, 0xFFB4D778,
                   {.headingMin = 0.4f * kPi, .headingMax = 0.6f * kPi, .flags = 3, .speedMin = 5, .speedMax = 10,
                    .xSway = 32, .ySway = 32, .xScaleMin = q, .xScaleMax = 1.2f * q, .yScaleMin = 1.2f * q,
                    .yScaleMax = q, .spinRate = -0.05f});
    }
    for (int i = 0; i < 16; ++i) {
        const NodeDraws d;
        const float q = 15 * (1 + d.r[0] * d.r[0]);
        // initialSpin pi turns the shape half a turn. The x scale flips from q to -q as f rises.
        b.drifting(19, 0xFFDCDCDC, 0xFFF0F0F0,
                   {.headingMin = -0.1f * kPi, .headingMax = 0.1f * kPi, .speedMin = 5, .speedMax = 10, .xSway = 16,
                    .ySway = 16, .xScaleMin = q, .xScaleMax = -q, .yScaleMin = q, .yScaleMax = q,
                    .initialSpin = kPi});
    }
    return b.finish();
}
