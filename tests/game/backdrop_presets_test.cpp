// The eight backdrop presets: node counts, and per group of nodes the kind, shapes, colour
// pairs and parameter ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "built_shapes.h"
#include "core/crt_random.h"
#include "game/effects/backdrop_presets.h"
#include "game/effects/drifting_shape_node.h"
#include "game/effects/spinning_shape_node.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// A look is a shape index in the library plus the two colours a node's oscillator reaches at
// centre + amplitude and at centre - amplitude.
struct Look {
    int shape;
    ArgbColour a, b;
};

struct Group {
    // first and last are inclusive node indices into the preset's single layer.
    int first, last;
    std::vector<Look> looks;  // any of these
    // drifting decides whether the nodes must be DriftingShapeNode or SpinningShapeNode, and so
    // which of the fields below apply.
    bool drifting;
    // Drifting: heading range (in pi), flags, speeds, x and y scale max / min, |x scale min| range.
    // Spinning: [low, high] is the range of the smaller scale, range its largest extra, spin range.
    float headingMin, headingMax;
    int flags;
    float speedMin, speedMax, xRatio, yRatio, low, high;
    // These default to 0 for drifting groups, which leave them unset.
    float extra = 0, spinLow = 0, spinHigh = 0;
};

// Fills every drifting field with 0 and keeps a single look, which all of the group's nodes must
// share.
Group spinning(int first, int last, Look look, float low, float high, float extra, float spinLow, float spinHigh) {
    return Group{first, last, {look}, false, 0, 0, 0, 0, 0, 0, 0, low, high, extra, spinLow, spinHigh};
}

// nodes is the count expected in the backdrop's only layer; in every preset the groups together
// cover indices 0 to nodes - 1.
struct Preset {
    std::string name;
    std::unique_ptr<Backdrop> (*create)(const ShapeLibrary&);
    ArgbColour backgroundA, backgroundB;
    int nodes;
    std::vector<Group> groups;
};

// These are shared looks for groups whose nodes may take any of several; kCloudLook and kWispLook
// have the same colours and differ only in shape.
const Look kStarLook{7, 0xFFDCDCDC, 0xFFE6E6E6}, kMoonLook{16, 0xFFDCA096, 0xFFE6AAA0},
    kSparkleLook{3, 0xFFDCD2A0, 0xFFE6DCAA}, kCloudLook{13, 0xFFDCDCDC, 0xFFE6E6E6}, kWispLook{14, 0xFFDCDCDC, 0xFFE6E6E6};

const std::vector<Preset>& presets() {
    // Built once, on the first call. Headings are given as multiples of pi, and an x ratio of -1
    // means xScaleMax is the negative of xScaleMin.
    static const std::vector<Preset> table = {
        {"menu", createMenuBackdrop, 0xFFB484E0, 0xFFA098CC, 32,
         {spinning(0, 15, {3, 0xFFC3A5DF, 0xFFE191C1}, 16, 116, 40, -0.003f, 0.003f),
          spinning(16, 31, {7, 0xFFA5DFC3, 0xFF91C1E1}, 32, 82, 40, -0.003f, 0.003f)}},
        {"pause", createPauseBackdrop, 0xFF96A0B4, 0xFFA0AFD2, 40,
         {spinning(0, 15, {1, 0xFF96A0B4, 0xFFA0AFD2}, 20, 40, 30, 0, 0),
          {16, 19, {{4, 0xFFDFA59A, 0xFFC391AD}}, true, 0.5f, 0.5f, 3, 10, 20, 5.0f / 6, 6.0f / 5, 30, 54},
          {20, 23, {{4, 0xFF7B91C8, 0xFF91A5E9}}, true, 0.5f, 0.5f, 3, 10, 20, 5.0f / 6, 6.0f / 5, 30, 54},
          {24, 27, {{4, 0xFF8FC8A3, 0xFFA5DFB7}}, true, 0.5f, 0.5f, 3, 10, 20, 5.0f / 6, 6.0f / 5, 30, 54},
          {28, 39, {{5, 0xFF969696, 0xFFDCDCDC}}, true, 0, 2, 0, 10, 15, 1, 1, 40, 60}}},
        {"theme 0x01", createLevelBackdrop0, 0xFF8284D6, 0xFF8CA2C2, 80,
         {{0, 39, {{6, 0xFF828EE0, 0xFF7884F4}}, true, 0.45f, 0.55f, 1, 3, 8, -1, 1, 50, 150},
          {40, 55, {{8, 0xFFDFA59A, 0xFFC391AD}}, true, 0.4f, 0.6f, 5, 10, 20, 5.0f / 7, 7.0f / 5, 14, 49},
          {56, 79, {{6, 0xFF69CB7C, 0xFF7DAF8F}}, true, -0.1f, 0.1f, 0, 5, 15, -1, 1, 40, 100}}},
        {"theme 0x02", createLevelBackdrop1, 0xFF8284D6, 0xFF8CA2C2, 120,
         {{0, 19, {kCloudLook, kWispLook}, true, 0.5f, 0.5f, 0, 2, 5, 1.5f, 2.0f / 3, 10, 20},
          {20, 29, {kCloudLook, kWispLook}, true, 0.5f, 0.5f, 0, 4, 8, 1.5f, 2.0f / 3, 14, 28},
          spinning(30, 119, {15, 0xFFA5DFC3, 0xFF91D5AF}, 15, 22, 7, 0, 0)}},
        {"theme 0x04", createLevelBackdrop2, 0xFFAAAABE, 0xFFB4B4E1, 64,
         {{0, 29, {{10, 0xFFBEBEBE, 0xFFD2D2D2}}, true, -0.02f, -0.12f, 0, 5, 7, -1, 1, 3, 9},
          {30, 44, {{11, 0xFFC8C8C8, 0xFFDCDCDC}}, true, -0.06f, -0.16f, 0, 7, 10, -1, 1, 4, 12},
          {45, 54, {{10, 0xFFD2D2D2, 0xFFE6E6E6}}, true, -0.08f, -0.18f, 0, 10, 14, -1, 1, 5, 15},
          {55, 63, {{11, 0xFFDCDCDC, 0xFFF0F0F0}}, true, -0.1f, -0.2f, 0, 14, 20, -1, 1, 6, 18}}},
        {"theme 0x08", createLevelBackdrop3, 0xFFD1BE7B, 0xFFDCB982, 60,
         {{0, 19, {{6, 0xFFDCC885, 0xFFE6C38C}}, true, 0.45f, 0.55f, 1, 3, 8, 1.0f / 3, 1, 30, 90},
          spinning(20, 35, {12, 0xFFC3E6B7, 0xFFAFD2C1}, 4, 14, 10, -0.003f, 0.003f),
          {36, 59, {{7, 0xFFC8B471, 0xFFD2AF78}}, true, 0.4f, 0.6f, 3, 7, 15, 1.2f, 1 / 1.2f, 20, 60}}},
        {"theme 0x10", createLevelBackdrop4, 0xFF503278, 0xFF5A3E90, 55,
         {{0, 29, {kStarLook, kMoonLook, kSparkleLook}, true, -0.5f, -0.5f, 0, 2, 5, 1, 1, 4.5f, 18},
          {30, 44, {kStarLook, kMoonLook, kSparkleLook}, true, -0.5f, -0.5f, 0, 2, 5, 1, 1, 9, 36},
          {45, 54, {{17, 0xFFDCB4A0, 0xFFA0C8DC}}, true, 0.4f, 0.6f, 0, 10, 15, 2.0f / 3, 1.5f, 15, 30}}},
        {"theme 0x20", createLevelBackdrop5, 0xFF96BEDC, 0xFFA0B4D7, 48,
         {spinning(0, 15, {7, 0xFFDC98A4, 0xFFE1E6E6}, 16, 66, 40, -0.003f, 0.003f),
          {16, 31, {{18, 0xFFA0C871, 0xFFB4D778}}, true, 0.4f, 0.6f, 3, 5, 10, 1.2f, 1 / 1.2f, 10, 22},
          {32, 47, {{19, 0xFFDCDCDC, 0xFFF0F0F0}}, true, -0.1f, 0.1f, 0, 5, 10, -1, 1, 15, 30}}},
    };
    return table;
}

// The two colours an oscillator swings between.
ArgbColour ends(const ColourOscillator& o, float sign) {
    // Channel k of centre +/- amplitude is rounded and shifted to bit 16, 8 or 0 under an opaque
    // alpha. kStarLook's 0xDC and 0xE6 in each channel therefore mean a centre of 225 and an
    // amplitude of -5.
    ArgbColour c = 0xFF000000;
    for (int k = 0; k < 3; ++k) c |= ArgbColour(std::lround(o.centre[k] + sign * o.amplitude[k])) << (16 - 8 * k);
    return c;
}

bool isLook(const Look& look, const ShapeLibrary& library, const Shape* shape, const ColourOscillator& colour) {
    // The shape must be the very object the library holds at the look's index, compared by
    // pointer.
    return library.at(look.shape) == shape && ends(colour, 1) == look.a && ends(colour, -1) == look.b;
}
}  // namespace

TEST(BackdropPresets, EveryGroupHasItsShapesColoursAndRanges) {
    ShapeLibrary* library = readBuiltShapeLibrary();
    ASSERT_NE(library, nullptr);
    // Seeding the shared generator makes every run check the same random draws.
    crtSrand(11);
    for (const Preset& preset : presets()) {
        SCOPED_TRACE(preset.name);
        std::unique_ptr<Backdrop> backdrop = preset.create(*library);
        ASSERT_EQ(backdrop->layers().size(), 1u);
        const auto& nodes = backdrop->layers()[0].nodes;
        ASSERT_EQ(int(nodes.size()), preset.nodes);
        EXPECT_EQ(ends(backdrop->background, 1), preset.backgroundA);
        EXPECT_EQ(ends(backdrop->background, -1), preset.backgroundB);
        // Every index of each preset falls in one of its groups, so every node is checked.
        for (const Group& g : preset.groups)
            for (int i = g.first; i <= g.last; ++i) {
                SCOPED_TRACE(i);
                if (g.drifting) {
                    const auto* node = dynamic_cast<const DriftingShapeNode*>(nodes[i].get());
                    ASSERT_NE(node, nullptr);
                    int matches = 0;
                    // Exactly one look must match, so a node cannot fit two looks of the same
                    // group.
                    for (const Look& look : g.looks) matches += isLook(look, *library, node->shape, node->colour);
                    EXPECT_EQ(matches, 1);
                    const DriftParameters& p = node->parameters;
                    // The stored headings are in radians: the group's multiples of pi, times pi.
                    EXPECT_FLOAT_EQ(p.headingMin, g.headingMin * kPi);
                    EXPECT_FLOAT_EQ(p.headingMax, g.headingMax * kPi);
                    EXPECT_EQ(p.flags, g.flags);
                    // The speed limits are compared exactly, while the drawn velocity's length
                    // only has to fall within them, to within 1e-3.
                    EXPECT_EQ(p.speedMin, g.speedMin);
                    EXPECT_EQ(p.speedMax, g.speedMax);
                    const float speed = std::hypot(node->vx, node->vy);
                    EXPECT_GE(speed, g.speedMin - 1e-3f);
                    EXPECT_LE(speed, g.speedMax + 1e-3f);
                    EXPECT_NEAR(p.xScaleMax / p.xScaleMin, g.xRatio, 1e-4f);
                    EXPECT_NEAR(p.yScaleMax / p.yScaleMin, g.yRatio, 1e-4f);
                    // The absolute value is taken because xScaleMin may be negative.
                    EXPECT_GE(std::abs(p.xScaleMin), g.low - 1e-3f);
                    EXPECT_LE(std::abs(p.xScaleMin), g.high + 1e-3f);
                    EXPECT_TRUE(std::abs(node->x) <= 500 && std::abs(node->y) <= 400);
                } else {
                    const auto* node = dynamic_cast<const SpinningShapeNode*>(nodes[i].get());
                    ASSERT_NE(node, nullptr);
                    EXPECT_TRUE(isLook(g.looks[0], *library, node->shape, node->colour));
                    // The third motion channel is the scale. centre + amplitude is the smaller end
                    // and centre - amplitude the larger, so amplitude is at most 0 and the gap, -2
                    // x amplitude, is at most extra. In the menu's first group, for example, the
                    // smaller end lies in 16..116 and the larger is at most 40 above it.
                    const float smaller = node->motion.centre[2] + node->motion.amplitude[2];
                    const float larger = node->motion.centre[2] - node->motion.amplitude[2];
                    EXPECT_GE(smaller, g.low - 1e-3f);
                    EXPECT_LE(smaller, g.high + 1e-3f);
                    EXPECT_GE(larger - smaller, -1e-3f);
                    EXPECT_LE(larger - smaller, g.extra + 1e-3f);
                    // A group with a spin range of 0..0, such as the pause backdrop's first group,
                    // needs spin within 1e-6 of zero.
                    EXPECT_GE(node->spin, g.spinLow - 1e-6f);
                    EXPECT_LE(node->spin, g.spinHigh + 1e-6f);
                }
            }
    }
    freeShapeLibrary(library);
}

TEST(BackdropPresets, TheMenuGridAndTheRowOfBushes) {
    ShapeLibrary* library = readBuiltShapeLibrary();
    ASSERT_NE(library, nullptr);
    std::unique_ptr<Backdrop> menu = createMenuBackdrop(*library);
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        const auto& node = dynamic_cast<const SpinningShapeNode&>(*menu->layers()[0].nodes[i]);
        // Each group of 16 nodes is a 4 x 4 grid, with cells 150 apart in x and 140 in y. Node 21,
        // for example, is column 1, row 1, so left = 150 - 250 = -100 and top = 140 - 230 = -90,
        // and its centre must fall within 50 of that corner.
        const int column = i % 4, row = (i % 16) / 4;
        const float left = 150.0f * column - (i < 16 ? 240 : 250), top = 140.0f * row - 230;
        EXPECT_GE(node.motion.centre[0], left);
        EXPECT_LE(node.motion.centre[0], left + 50);
        EXPECT_GE(node.motion.centre[1], top);
        EXPECT_LE(node.motion.centre[1], top + 50);
        // Both position amplitudes must have size 10, with either sign.
        EXPECT_FLOAT_EQ(std::abs(node.motion.amplitude[0]), 10);
        EXPECT_FLOAT_EQ(std::abs(node.motion.amplitude[1]), 10);
    }
    std::unique_ptr<Backdrop> meadow = createLevelBackdrop1(*library);
    // Nodes 30 to 119 are the meadow's spinning group. They are expected in a strip 640 wide at y
    // 220 to 230, each turned by between pi and pi + 0.1.
    for (int i = 30; i < 120; ++i) {
        const auto& node = dynamic_cast<const SpinningShapeNode&>(*meadow->layers()[0].nodes[i]);
        EXPECT_GE(node.motion.centre[0], -320);
        EXPECT_LE(node.motion.centre[0], 320);
        EXPECT_GE(node.motion.centre[1], 220);
        EXPECT_LE(node.motion.centre[1], 230);
        EXPECT_GE(node.angle, kPi);
        EXPECT_LE(node.angle, kPi + 0.1f);
    }
    freeShapeLibrary(library);
}
