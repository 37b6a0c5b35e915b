// Clip clamping, colour folding, depth-mode changes and vertex building of the Direct3D renderer.
#include <gtest/gtest.h>

#include <cmath>

#include "render/direct3d/clip_viewport.h"
#include "render/direct3d/depth_mode_changes.h"
#include "render/direct3d/direct3d_colour_rules.h"
#include "render/direct3d/direct3d_vertices.h"

namespace {
// Each case pairs a requested clip rect with the rect expected after clamping to a 640 x 480
// target. For example, x -10 with w 100 drops the 10 pixels left of 0 and becomes x 0, w 90, while
// x 600 with w 100 keeps only the 40 pixels before 640.
TEST(ClipClamp, ClampsToTheTarget) {
    struct Case {
        // in is passed to clampClipRect as x, y, w, h; out is compared field by field with the
        // result.
        IntRect in, out;
    } cases[] = {
        {{-10, 5, 100, 20}, {0, 5, 90, 20}},
        {{0, 0, 640, 480}, {0, 0, 640, 480}},
        {{600, 470, 100, 100}, {600, 470, 40, 10}},
        {{-200, -5, 100, 10}, {0, 0, 0, 5}},
        {{700, 500, 10, 10}, {640, 480, 0, 0}},
        {{10, 10, -5, 20}, {10, 10, 0, 20}},
    };
    for (const Case& c : cases) {
        const IntRect r = clampClipRect(c.in.x, c.in.y, c.in.w, c.in.h, 640, 480);
        EXPECT_EQ(r.x, c.out.x);
        EXPECT_EQ(r.y, c.out.y);
        EXPECT_EQ(r.w, c.out.w);
        EXPECT_EQ(r.h, c.out.h);
    }
    // A rect lying wholly left of the target, from -200 to -100, clamps to width 0 and counts as
    // empty, while a single on-target pixel does not.
    EXPECT_TRUE(isEmptyClip(clampClipRect(-200, 0, 100, 10, 640, 480)));
    EXPECT_FALSE(isEmptyClip(clampClipRect(0, 0, 1, 1, 640, 480)));
}

TEST(ColourRules, GlobalAlphaFoldsIntoTheColour) {
    // Alpha 0x80 scaled by a global alpha of 128 comes out as 0x40 with red, green and blue
    // untouched. A global alpha of 255 leaves any colour unchanged, even a fully transparent one.
    EXPECT_EQ(foldGlobalAlpha(0x80FF0000, 128), 0x40FF0000u);
    EXPECT_EQ(foldGlobalAlpha(0xFF123456, 255), 0xFF123456u);
    EXPECT_EQ(foldGlobalAlpha(0x00FFFFFF, 255), 0x00FFFFFFu);
    EXPECT_EQ(blendModeForAlpha(0x40), kBlendAlpha);
    // The plain rule already turns blending off at 245.
    EXPECT_EQ(blendModeForAlpha(245), kBlendOff);
    // The banded rule gives -1 at exactly 245 and only chooses a mode below or above it.
    EXPECT_EQ(blendModeForAlphaBanded(244), kBlendAlpha);
    EXPECT_EQ(blendModeForAlphaBanded(245), -1);
    EXPECT_EQ(blendModeForAlphaBanded(246), kBlendOff);
}

TEST(DepthModeChanges, OnlyDifferencesReachTheDevice) {
    // Fields hold 0 or 1 for a state that must be switched, the compare function to set, or -1
    // where the old and new modes agree. Going from a less-equal test to no test and no writes
    // switches both off and gives zFunction 0.
    DepthModeChanges c = depthModeChanges(kDepthCompareLessEqual, kDepthTestOff | kDepthWritesOff);
    EXPECT_EQ(c.zEnable, 0);
    EXPECT_EQ(c.zWrite, 0);
    EXPECT_EQ(c.zFunction, 0);
    c = depthModeChanges(kDepthTestOff | kDepthWritesOff, kDepthCompareLess);
    EXPECT_EQ(c.zEnable, 1);
    EXPECT_EQ(c.zWrite, 1);
    EXPECT_EQ(c.zFunction, kDepthCompareLess);
    // Only the compare function differs here, so enable and write stay at -1.
    c = depthModeChanges(kDepthCompareLess, kDepthCompareLessEqual);
    EXPECT_EQ(c.zEnable, -1);
    EXPECT_EQ(c.zWrite, -1);
}

// The expected values fit rhw = 1 / (layer + 1) and z = 1 - rhw; layer 3 gives 0.25 and 0.75, and
// layer 1 gives 0.5 and 0.5.
TEST(VertexDepth, LayersMapIntoTheDepthRange) {
    EXPECT_FLOAT_EQ(vertexDepthForLayer(0).z, 0.0f);
    EXPECT_FLOAT_EQ(vertexDepthForLayer(0).rhw, 1.0f);
    EXPECT_FLOAT_EQ(vertexDepthForLayer(3).rhw, 0.25f);
    EXPECT_FLOAT_EQ(vertexDepthForLayer(3).z, 0.75f);
    // Negative and NaN layers must still give a finite rhw and a depth not below zero.
    for (float bad : {-1.0f, -5.0f, NAN}) {
        const VertexDepth d = vertexDepthForLayer(bad);
        EXPECT_TRUE(std::isfinite(d.rhw));
        EXPECT_GE(d.z, 0.0f);
    }
}

TEST(VertexBuilding, SpriteIsHalfPixelShiftedWithScaledTexels) {
    ScreenTexturedVertex v[4];
    const VertexPlacement place{{10, 20}, vertexDepthForLayer(1)};
    // Corners come in the order top-left, top-right, bottom-left, bottom-right. Each is moved by
    // the placement offset and back half a pixel, so 100 + 10 - 0.5 = 109.5. Texel coordinates are
    // source pixels times the per-axis scale: 32 / 64 = 0.5 across and 32 / 32 = 1 down.
    buildSpriteVertices(v, rectCorners(100, 100, 132, 132), rectCorners(0, 0, 32, 32), 1 / 64.0f, 1 / 32.0f,
                        {1, 2, 3, 4}, place);
    EXPECT_FLOAT_EQ(v[0].x, 109.5f);
    EXPECT_FLOAT_EQ(v[0].y, 119.5f);
    EXPECT_FLOAT_EQ(v[3].x, 141.5f);
    EXPECT_FLOAT_EQ(v[3].y, 151.5f);
    EXPECT_FLOAT_EQ(v[1].u, 0.5f);
    EXPECT_FLOAT_EQ(v[2].v, 1.0f);
    EXPECT_FLOAT_EQ(v[2].z, 0.5f);
    EXPECT_FLOAT_EQ(v[2].rhw, 0.5f);
    // Each corner takes its own colour, in corner order, from the four given.
    EXPECT_EQ(v[1].diffuse, 2u);
    EXPECT_EQ(v[2].diffuse, 3u);
}

TEST(VertexBuilding, FillsAndLinesKeepTheirCoordinates) {
    const VertexPlacement place{{0, 0}, vertexDepthForLayer(0)};
    ScreenVertex fill[4];
    // A fill spans x to x + w and y to y + h, here 5..15 and 6..26, with no half-pixel shift.
    buildFillVertices(fill, 5, 6, 10, 20, {7, 7, 7, 7}, place);
    EXPECT_FLOAT_EQ(fill[0].x, 5);
    EXPECT_FLOAT_EQ(fill[3].x, 15);
    EXPECT_FLOAT_EQ(fill[3].y, 26);
    ScreenVertex line[2];
    // A line keeps its x but its y moves back half a pixel, from 2 to 1.5, and each end takes its
    // own colour, 8 then 9.
    buildLineVertices(line, 1, 2, 3, 4, 8, 9, place);
    EXPECT_FLOAT_EQ(line[0].x, 1);
    EXPECT_FLOAT_EQ(line[0].y, 1.5f);
    EXPECT_EQ(line[1].diffuse, 9u);
}

TEST(VertexBuilding, WideLineCornersAndZeroLength) {
    const VertexPlacement place{{0, 0}, vertexDepthForLayer(0)};
    ScreenVertex v[4];
    ASSERT_TRUE(buildWideLineVertices(v, 0, 10, 20, 10, 4, 1, 2, place));
    EXPECT_FLOAT_EQ(v[0].y, 11.5f);
    EXPECT_FLOAT_EQ(v[1].y, 7.5f);
    EXPECT_FLOAT_EQ(v[2].x, 20.0f);
    EXPECT_EQ(v[3].diffuse, 2u);
    // A line whose two ends coincide builds no vertices and returns false.
    EXPECT_FALSE(buildWideLineVertices(v, 5, 5, 5, 5, 4, 1, 2, place));
}
}  // namespace
