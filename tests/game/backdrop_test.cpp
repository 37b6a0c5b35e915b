// Backdrops: the oscillator, the nodes' motion and transforms, the drawing order, and the
// shapes they keep alive.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "built_shapes.h"
#include "core/crt_random.h"
#include "game/effects/backdrop_presets.h"
#include "game/effects/drifting_shape_node.h"
#include "game/effects/spinning_shape_node.h"
#include "render/recording/recording_renderer.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

class BackdropTest : public ::testing::Test {
protected:
    void SetUp() override {
        library = readBuiltShapeLibrary();
        ASSERT_NE(library, nullptr);
        crtSrand(7);
    }
    void TearDown() override { freeShapeLibrary(library); }
    ShapeLibrary* library = nullptr;
};

// Channel k of o stays at v whatever its phase.
void hold(ColourOscillator& o, int k, float v) { o.centre[k] = v, o.amplitude[k] = 0; }

// The numbers and colours of every call a frame of the backdrop makes, in order.
std::vector<double> drawnFrame(Backdrop& backdrop) {
    RecordingRenderer r;
    backdrop.render(&r, 640, 480);
    std::vector<double> drawn;
    for (const RecordedCall& c : r.calls()) {
        drawn.insert(drawn.end(), c.args.begin(), c.args.end());
        drawn.insert(drawn.end(), c.colours.begin(), c.colours.end());
    }
    return drawn;
}
}  // namespace

TEST(ColourOscillator, BlackToGreenSwingsGreenOnlyOnceInItsPeriod) {
    ColourOscillator o;
    const float periods[3] = {10, 10, 10};
    o.initColours(0xFF000000, 0xFF00FF00, periods);
    const float start = o.value(1);
    float low = 255, high = 0;
    for (int step = 0; step < 625; ++step) {  // 10 s in 16 ms steps
        o.update(0.016f);
        EXPECT_EQ(o.value(0), 0.0f);
        EXPECT_EQ(o.value(2), 0.0f);
        low = std::min(low, o.value(1)), high = std::max(high, o.value(1));
    }
    EXPECT_LT(low, 0.5f);
    EXPECT_GT(high, 254.5f);
    EXPECT_NEAR(o.value(1), start, 0.5f);
    EXPECT_EQ(o.colour(128) & 0xFFFF00FF, 0x80000000u);
}

TEST_F(BackdropTest, DriftingNodesEnterByTheQuadrantOfTheirHeading) {
    const struct {
        float heading;
        float x, y;  // NAN: spread along that edge
        float yLow, yHigh;
    } cases[] = {
        {0.5f * kPi, -488, NAN, -304, 154},  // right: from the left, y from the band (-150)
        {1.0f * kPi, NAN, 368, 0, 0},        // up: from the bottom
        {1.5f * kPi, 448, NAN, -304, 154},   // left: from the right
        {0.0f, NAN, -368, 0, 0},             // down: from the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        DriftingShapeNode node(library->at(6), 0xFF000000, 0xFFFFFFFF,
                               {.headingMin = c.heading, .headingMax = c.heading, .speedMin = 10, .speedMax = 20,
                                .yBand = -150});
        for (int pass = 0; pass < 20; ++pass) {
            node.respawn();
            EXPECT_NEAR(std::hypot(node.vx, node.vy), 15, 5.01f);
            EXPECT_NEAR(node.vx, std::hypot(node.vx, node.vy) * std::sin(c.heading), 1e-3f);
            if (std::isnan(c.x)) {
                EXPECT_EQ(node.y, c.y);
                EXPECT_GE(node.x, -384);
                EXPECT_LE(node.x, 384);
            } else {
                EXPECT_EQ(node.x, c.x);
                EXPECT_GE(node.y, c.yLow);
                EXPECT_LE(node.y, c.yHigh);
            }
        }
    }
}

TEST_F(BackdropTest, HalfOfAReversingNodesPassesRunTheOtherWayAndLeaveAtTheEdge) {
    DriftingShapeNode node(library->at(6), 0xFF000000, 0xFFFFFFFF,
                           {.headingMin = 0.45f * kPi, .headingMax = 0.55f * kPi, .flags = DriftFlag::HalfReversed,
                            .speedMin = 100, .speedMax = 100, .yBand = 40});
    int reversed = 0;
    for (int pass = 0; pass < 200; ++pass) {
        node.respawn();
        const bool back = node.flags & DriftFlag::Reversed;
        reversed += back;
        EXPECT_EQ(node.x, back ? 448 : -488);
        EXPECT_EQ(node.vx < 0, back);
        EXPECT_GE(node.y, 40 - 304);
                EXPECT_LE(node.y, 304);  // band 40: y from b - 304 to 304
    }
    EXPECT_GT(reversed, 70);
    EXPECT_LT(reversed, 130);
    // A pass ends once the node is beyond x = 500, and the next begins at an edge.
    node.x = 499.9f, node.vx = 100, node.vy = 0;
    node.update(0.01f);
    EXPECT_TRUE(node.x == -488 || node.x == 448);
}

TEST_F(BackdropTest, NodeTransformsMirrorAndTurnTheShape) {
    RecordingRenderer r;
    // Drifting to the right with no spin: b = -pi/2, so shape +y points along the travel.
    DriftingShapeNode drift(library->at(0), 0xFF000000, 0xFFFFFFFF,
                            {.headingMin = kPi / 2, .headingMax = kPi / 2, .flags = 3, .speedMin = 1,
                             .speedMax = 1, .xScaleMin = 5, .xScaleMax = -5, .yScaleMin = 2, .yScaleMax = 2});
    hold(drift.motion, 0, 0), hold(drift.motion, 1, 0);
    drift.x = 10, drift.y = 20;
    const struct {
        float factor;
        bool reversed;
        float m00, m01, m10, m11;
    } cases[] = {
        {0, false, 0, 2, -5, 0},  // f = 0: x scale 5
        {1, false, 0, 2, 5, 0},   // f = 1: x scale -5, the shape mirrored
        {0, true, 0, 2, -5, 0},      // reversed (heading 3pi/2): flags 2 and 8 undo the half turn
    };
    for (const auto& c : cases) {
        hold(drift.motion, 2, c.factor);
        drift.heading = c.reversed ? 1.5f * kPi : 0.5f * kPi;
        drift.flags = 3 | (c.reversed ? DriftFlag::Reversed : 0);
        drift.render(&r);
        EXPECT_EQ(gBackdropTransform.m00, 1);  // restored after drawing
        const auto triangles = r.callsOf("addTriangle");
        ASSERT_FALSE(triangles.empty());
        // The square's first point (-1, -1) lands at (tx - m00 - m01, ty - m10 - m11).
        EXPECT_NEAR(triangles[0].args[0], 10 - c.m00 - c.m01, 1e-4f);
        EXPECT_NEAR(triangles[0].args[1], 20 - c.m10 - c.m11, 1e-4f);
        r.clearCalls();
    }
    // A spinning node turns by its spin every update: 0.003 at 60 updates a second is 0.18 rad/s.
    SpinningShapeNode spin(library->at(0), 0xFF000000, 0xFFFFFFFF, 0, 0, 0, 0, 2, 2, 0.003f);
    const float start = spin.angle;
    for (int i = 0; i < 60; ++i) spin.update(1.0f / 60);
    EXPECT_NEAR(std::remainder(spin.angle - start, 2 * kPi), 0.18f, 1e-4f);
    spin.angle = 0;
    hold(spin.motion, 0, 30), hold(spin.motion, 1, 40), hold(spin.motion, 2, 2);
    spin.render(&r);
    // At angle 0 a point (px, py) is drawn at (x - s px, y + s py).
    EXPECT_EQ(r.callsOf("addTriangle")[0].args[0], 30 + 2);
    EXPECT_EQ(r.callsOf("addTriangle")[0].args[1], 40 - 2);
    EXPECT_EQ(r.callsOf("setColour")[0].colours[0] >> 24, 128u);
}

TEST_F(BackdropTest, RenderDrawsTheBackgroundThenEachLayerAboutTheCentre) {
    std::unique_ptr<Backdrop> menu = createMenuBackdrop(*library);
    RecordingRenderer r;
    menu->render(&r, 640, 480);
    const auto& calls = r.calls();
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, "setDepth");
    EXPECT_EQ(calls[0].args[0], 1005);
    EXPECT_EQ(calls[1].op, "setColour");
    EXPECT_EQ(calls[1].colours[0] >> 24, 255u);
    EXPECT_EQ(calls[2].op, "fillRect");
    EXPECT_EQ(calls[2].args, (std::vector<float>{0, 0, 640, 480}));
    EXPECT_EQ(r.count("beginTriangles"), 32);
    EXPECT_EQ(r.count("endTriangles"), 32);
    const auto translations = r.callsOf("translate");
    ASSERT_EQ(translations.size(), 2u);
    EXPECT_EQ(translations[0].args, (std::vector<float>{320, 240}));
    EXPECT_EQ(translations[1].args, (std::vector<float>{-320, -240}));
    EXPECT_EQ(r.callsOf("addTriangle").front().translation.x, 320);
    EXPECT_EQ(calls.back().op, "setBlendMode");
    EXPECT_EQ(calls.back().args[0], 0);
    EXPECT_EQ(r.translation.x, 0);
}

TEST_F(BackdropTest, BackdropsKeepTheirShapesAfterTheLibraryIsFreed) {
    Shape* star = library->at(7);
    std::unique_ptr<Backdrop> menu = createMenuBackdrop(*library);
    std::unique_ptr<Backdrop> theme = createLevelBackdrop3(*library);
    EXPECT_EQ(star->referenceCount, 1 + 16 + 24);
    freeShapeLibrary(library);
    library = nullptr;
    EXPECT_EQ(star->referenceCount, 16 + 24);
    RecordingRenderer r;
    for (int frame = 0; frame < 10; ++frame) {
        menu->update(16), theme->update(16);
        menu->render(&r, 640, 480), theme->render(&r, 640, 480);  // reads every shape: ASan sees a freed one
    }
    menu.reset();
    EXPECT_EQ(star->referenceCount, 24);
    theme.reset();  // the last references: the shapes go now, which LeakSanitizer checks
}

// A backdrop runs most of its nodes' updates late, when it is drawn. Drawn now and then, and
// with updates of two lengths, it must show what it would have shown had every node been
// updated in full every update, and draw its random numbers (for a drifting node's new path)
// at the same updates.
TEST_F(BackdropTest, ABackdropDrawnNowAndThenShowsWhatUpdatingEveryNodeInFullShows) {
    using Create = std::unique_ptr<Backdrop> (*)(const ShapeLibrary&);
    int newPaths = 0;
    for (Create create : {createMenuBackdrop, createPauseBackdrop, createLevelBackdrop0, createLevelBackdrop1,
                          createLevelBackdrop2, createLevelBackdrop3, createLevelBackdrop4, createLevelBackdrop5}) {
        const auto run = [&](bool inFull) {
            crtSrand(5);
            std::unique_ptr<Backdrop> backdrop = create(*library);
            std::vector<std::vector<double>> frames;
            std::vector<unsigned> randomStates;
            for (int update = 1; update <= 3000; ++update) {
                const int ms = update > 1500 && update <= 2200 ? 33 : 16;
                if (inFull) {
                    for (const auto& node : backdrop->layers()[0].nodes) node->update(static_cast<float>(ms) * 0.001f);
                    backdrop->background.update(static_cast<float>(ms) * 0.001f);
                } else {
                    backdrop->update(ms);
                }
                randomStates.push_back(crtRandState());
                if (update % 500 == 0 || update == 1501) frames.push_back(drawnFrame(*backdrop));
            }
            return std::pair{frames, randomStates};
        };
        const auto inFull = run(true), late = run(false);
        EXPECT_TRUE(inFull.first == late.first);
        EXPECT_TRUE(inFull.second == late.second);
        for (size_t i = 1; i < inFull.second.size(); ++i) newPaths += inFull.second[i] != inFull.second[i - 1];
    }
    EXPECT_GT(newPaths, 20);  // the updates at which drifting nodes started new paths
}
