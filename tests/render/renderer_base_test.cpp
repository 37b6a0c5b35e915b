// Renderer base: current renderer, state reset, the blend-mode lock and the clear rules.
#include <gtest/gtest.h>

#include "render/recording/recording_renderer.h"

namespace {
// gBlendModeState is global and outlives each renderer, so it is cleared around every test.
class RendererBase : public ::testing::Test {
protected:
    void SetUp() override { gBlendModeState = 0; }
    void TearDown() override { gBlendModeState = 0; }
};
}  // namespace

TEST_F(RendererBase, TheLastConstructedRendererIsCurrent) {
    RecordingRenderer a(640, 480);
    EXPECT_EQ(gCurrentRenderer, &a);
    {
        RecordingRenderer b(800, 600);
        EXPECT_EQ(gCurrentRenderer, &b);
    }
    // Destroying the current renderer leaves no current renderer; a, still alive, is not made
    // current again.
    EXPECT_EQ(gCurrentRenderer, nullptr);  // a deleted renderer is not left current
}

TEST_F(RendererBase, ConstructorDefaults) {
    RecordingRenderer r(640, 480);
    EXPECT_EQ(r.clipRect.w, 640);
    EXPECT_EQ(r.clipRect.h, 480);
    EXPECT_EQ(r.colour, 0xFFFFFFFFu);
    EXPECT_EQ(r.globalAlpha, 255);
    EXPECT_EQ(r.cullMode, -1);
    EXPECT_FLOAT_EQ(r.scale, 1.0f);
    // setGhostMode returns the global alpha it sets: 128 on, 255 off.
    EXPECT_EQ(r.setGhostMode(true), 128);
    EXPECT_EQ(r.setGhostMode(false), 255);
    IntRect saved;
    // getClipRect copies the clip into the given rect and returns that same pointer.
    EXPECT_EQ(r.getClipRect(&saved), &saved);
    EXPECT_EQ(saved.w, 640);
}

TEST_F(RendererBase, ResetStateRestoresDefaultsInOrderAndKeepsDeferral) {
    RecordingRenderer r(640, 480);
    r.deferQuads = true;
    r.setDepth(300.0f);
    r.translate(5, 7);
    r.scale = 2.0f;
    r.globalAlpha = 128;
    r.setColour(0x80112233);
    // A non-null dummy pointer, used only so that the reset's clearing of it shows.
    r.currentTexture = reinterpret_cast<Texture*>(&r);
    r.enableLighting();
    // The log is cleared so that only the calls made by resetState are checked below.
    r.clearCalls();

    r.resetState(800, 600);
    EXPECT_TRUE(r.deferQuads);
    EXPECT_EQ(r.width, 800);
    EXPECT_FLOAT_EQ(r.depth, 0.0f);
    EXPECT_FLOAT_EQ(r.translation.x, 0.0f);
    EXPECT_FLOAT_EQ(r.scale, 1.0f);
    EXPECT_EQ(r.globalAlpha, 255);
    EXPECT_EQ(r.colour, 0xFFFFFFFFu);
    EXPECT_EQ(r.clipRect.w, 800);
    EXPECT_EQ(r.clipRect.h, 600);
    EXPECT_EQ(r.currentTexture, nullptr);
    EXPECT_EQ(r.lightingFlags & 1, 0);
    EXPECT_EQ(r.alphaTest, (2u << 16) | 1u);

    std::vector<std::string> ops;
    for (const RecordedCall& c : r.calls()) ops.push_back(c.op);
    // resetState records itself first, then applies each default through its own setter, in this
    // order.
    const std::vector<std::string> expected = {"resetState", "setDepth",    "setDepthMode",    "translate",
                                               "setColour",  "setBlendMode", "setClipRect",    "disableLighting",
                                               "setCullMode", "setAlphaTest"};
    EXPECT_EQ(ops, expected);
}

TEST_F(RendererBase, BlendModeLock) {
    RecordingRenderer r;
    // 0x11 carries the lock, so the following 0 is ignored and the mode stays 0x11.
    r.setBlendMode(0x11);
    r.setBlendMode(0);
    EXPECT_EQ(gBlendModeState, 0x11);
    EXPECT_TRUE(r.blendEnabled);
    // 8 drops the lock and keeps the base mode 1. After that, 0 turns blending off as usual.
    r.setBlendMode(8);
    EXPECT_EQ(gBlendModeState, 0x01);
    r.setBlendMode(0);
    EXPECT_EQ(gBlendModeState, 0);
    EXPECT_FALSE(r.blendEnabled);
    r.setBlendMode(2);
    EXPECT_EQ(gBlendModeState, 2);
}

TEST_F(RendererBase, ClearRules) {
    // Each case gives a colour and flags, then whether the recorded clear asks for the colour
    // buffer (args[1]) and the depth buffer (args[2]), and whether a full-target wash is drawn in
    // place of a colour clear. Bit 0 is the colour bit and bit 1 depth, as the opaque 0xF5123456
    // with flags 1 clearing colour only shows.
    struct Case {
        ArgbColour colour;
        int flags;
        bool colourBuffer, depthBuffer, wash;
    };
    const Case cases[] = {
        {0x80FF0000, 3, false, true, true},    // translucent red: depth cleared, target washed
        {0x05FF0000, 3, false, true, false},   // almost transparent: depth only
        {0xFF000000, 2, false, true, false},   // the frame loop's clear: depth only
        {0xFF123456, 3, true, true, false},    // opaque: both buffers
        {0xF5123456, 1, true, false, false},   // 0xF5 counts as opaque
        {0x80FF0000, 2, false, false, false},  // translucent without the colour bit: nothing
        {0xFFFFFFFF, 0, false, false, false},  // no flags: nothing
    };
    for (const Case& c : cases) {
        RecordingRenderer r(64, 32);
        r.clear(c.colour, c.flags);
        // The clear is the first call recorded, so front() is that call.
        const RecordedCall& clear = r.calls().front();
        EXPECT_EQ(clear.args[1] != 0, c.colourBuffer) << std::hex << c.colour << " flags " << c.flags;
        EXPECT_EQ(clear.args[2] != 0, c.depthBuffer) << std::hex << c.colour << " flags " << c.flags;
        const auto washes = r.callsOf("fillRectTinted");
        ASSERT_EQ(washes.size(), c.wash ? 1u : 0u);
        if (c.wash) {
            EXPECT_EQ(washes[0].colours[0], c.colour);
            // The wash covers the whole 64x32 target from the origin.
            EXPECT_EQ(washes[0].args, (std::vector<float>{0, 0, 64, 32}));
        }
    }
}
