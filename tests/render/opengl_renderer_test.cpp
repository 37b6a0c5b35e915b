// OpenGL renderer on an offscreen Mesa context: the reference scenes pixel by pixel, the
// device and frame lifecycle, and the state caches against the real GL state.
#include <gtest/gtest.h>

#include <memory>

#include "gl_scene.h"
#include "render/opengl/gl_api.h"
#include "render/opengl/host/osmesa_context.h"
#include "render/opengl/opengl_renderer.h"

namespace {
// Each test gets a fresh offscreen context of scene size and a created device. gBlendModeState is
// global, so it is reset before the renderer is built.
class OpenGLRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        gBlendModeState = 0;
        auto c = std::make_unique<OsMesaContext>(kSceneWidth, kSceneHeight);
        // A raw pointer is kept before the context moves into the renderer, so tests can still
        // reach it. It stays valid while r lives.
        context = c.get();
        r = std::make_unique<OpenGLRenderer>(kSceneWidth, kSceneHeight, std::move(c));
        ASSERT_TRUE(r->createDevice());
    }
    void TearDown() override {
        // Scene textures go first, while the device still exists.
        textures.reset();
        r->releaseDevice();
    }
    // Built on first use, so tests that never draw textures skip building them.
    SceneTextures& tex() {
        if (!textures) textures = std::make_unique<SceneTextures>();
        return *textures;
    }

    OsMesaContext* context = nullptr;
    std::unique_ptr<OpenGLRenderer> r;
    std::unique_ptr<SceneTextures> textures;
};

// GL's blending as the blend cache describes it: 0 off, 1 alpha, 2 additive.
int glBlendMode() {
    // Any destination factor other than GL_ONE counts as alpha blending.
    if (!glIsEnabled(GL_BLEND)) return kBlendOff;
    GLint dst = 0;
    glGetIntegerv(GL_BLEND_DST, &dst);
    return dst == GL_ONE ? kBlendAdditive : kBlendAlpha;
}
}  // namespace

TEST_F(OpenGLRendererTest, ReferenceScenesDrawTheExpectedPixels) {
    for (const Scene& scene : referenceScenes()) {
        beginSceneFrame(*r, nullptr);
        scene.draw(*r, tex());
        // The target is read before endFrame, so the comparison sees the frame as drawn.
        const std::vector<uint32_t> target = readTarget();
        EXPECT_TRUE(r->endFrame());
        // compareScene returns an empty string on a match; otherwise its text appears in the
        // failure.
        EXPECT_EQ(compareScene(scene, target), "");
    }
}

TEST_F(OpenGLRendererTest, FrameAndDeviceLifecycle) {
    EXPECT_TRUE(r->endFrame());  // no frame begun: nothing to do
    EXPECT_TRUE(r->beginFrame(nullptr, 0, 0));
    EXPECT_TRUE(r->endFrame());
    EXPECT_TRUE(r->releaseDevice());
    EXPECT_TRUE(r->releaseDevice());  // the second only answers
    // After release, frames are refused until a device is created again.
    EXPECT_FALSE(r->beginFrame(nullptr, 0, 0));
    // failNextCreate makes only the next creation fail, so the one after it succeeds.
    context->failNextCreate = true;
    EXPECT_FALSE(r->createDevice());
    EXPECT_FALSE(r->beginFrame(nullptr, 0, 0));
    EXPECT_TRUE(r->createDevice());
    EXPECT_TRUE(r->beginFrame(nullptr, 0, 0));
    EXPECT_TRUE(r->endFrame());
}

// The reference is read after a new device comes up. The renderer must therefore set the alpha
// test on the new context again, rather than rely on what it set on the old one.
TEST_F(OpenGLRendererTest, NewDeviceAppliesTheAlphaTestAgain) {
    beginSceneFrame(*r, nullptr);
    r->endFrame();
    r->releaseDevice();
    ASSERT_TRUE(r->createDevice());  // the new context starts at GL_GREATER 0
    beginSceneFrame(*r, nullptr);
    GLfloat reference = 0;
    glGetFloatv(GL_ALPHA_TEST_REF, &reference);
    r->endFrame();
    EXPECT_NEAR(reference, 1.0f / 255.0f, 1e-4);
}

// The translucent fill drops texturing and clears currentTexture. The test then unbinds the
// texture behind the renderer's back, so the next sprite is bound only if the renderer rebinds it
// because its cache was cleared.
TEST_F(OpenGLRendererTest, FillAfterSpriteSwitchesTexturingOffAndTheNextSpriteBindsAgain) {
    beginSceneFrame(*r, nullptr);
    r->drawSprite(tex().redGreen, 0, 0, 4, 4, 0, 0, 4, 4);
    EXPECT_EQ(r->currentTexture, tex().redGreen);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));  // opaque texture
    r->fillRectTinted(0x80FFFFFF, 0, 0, 4, 4);
    EXPECT_EQ(r->currentTexture, nullptr);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    glBindTexture(GL_TEXTURE_2D, 0);
    r->drawSprite(tex().redGreen, 0, 0, 4, 4, 0, 0, 4, 4);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, tex().redGreen->name);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    r->endFrame();
}

// Steps mix explicit blend modes with the changes that translucent and opaque draws make on their
// own. After each step, both the global mode and blendEnabled must agree with GL.
TEST_F(OpenGLRendererTest, BlendCacheFollowsGlThroughFillsLinesAndSprites) {
    beginSceneFrame(*r, nullptr);
    struct Step {
        const char* what;
        void (*run)(OpenGLRenderer& r, SceneTextures& t);
    } steps[] = {
        {"blending off", [](OpenGLRenderer& r, SceneTextures&) { r.setBlendMode(kBlendOff); }},
        {"translucent fill", [](OpenGLRenderer& r, SceneTextures&) { r.fillRectTinted(0x80FF0000, 0, 0, 4, 4); }},
        {"opaque sprite", [](OpenGLRenderer& r, SceneTextures& t) { r.drawSprite(t.redGreen, 0, 0, 4, 4, 0, 0, 4, 4); }},
        {"translucent line", [](OpenGLRenderer& r, SceneTextures&) { r.drawLine(0x80FFFFFF, 0, 0, 9, 9); }},
        {"additive", [](OpenGLRenderer& r, SceneTextures&) { r.setBlendMode(kBlendAdditive); }},
        {"alpha sprite", [](OpenGLRenderer& r, SceneTextures& t) { r.drawSprite(t.halfWhite, 0, 0, 4, 4, 0, 0, 4, 4); }},
        {"opaque fill", [](OpenGLRenderer& r, SceneTextures&) { r.fillRectTinted(0xFF00FF00, 0, 0, 4, 4); }},
        {"additive again", [](OpenGLRenderer& r, SceneTextures&) { r.setBlendMode(kBlendAdditive); }},
        {"opaque line", [](OpenGLRenderer& r, SceneTextures&) { r.drawLine(0xFFFFFFFF, 0, 0, 9, 9); }},
        {"alpha", [](OpenGLRenderer& r, SceneTextures&) { r.setBlendMode(kBlendAlpha); }},
    };
    for (const Step& s : steps) {
        s.run(*r, tex());
        // The lock bit is masked off, so a locked mode compares as its plain mode.
        EXPECT_EQ(glBlendMode(), gBlendModeState & ~kBlendLock) << s.what;
        EXPECT_EQ(r->blendEnabled != 0, glIsEnabled(GL_BLEND) == GL_TRUE) << s.what;
    }
    r->endFrame();
}

// Width 1 leaves the caller's smoothing and its width of 3 untouched. Width 2 turns smoothing off
// and leaves the width at 1 afterwards.
TEST_F(OpenGLRendererTest, WideLineOfWidthOneLeavesSmoothingAlone) {
    beginSceneFrame(*r, nullptr);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(3.0f);
    r->drawLineWide(0xFFFFFFFF, 0, 0, 9, 9, 1.0f);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_FLOAT_EQ(width, 3.0f);
    r->drawLineWide(0xFFFFFFFF, 0, 0, 9, 9, 2.0f);
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_FLOAT_EQ(width, 1.0f);
    r->endFrame();
}

TEST_F(OpenGLRendererTest, DeferredSpritesWaitForTheFlush) {
    beginSceneFrame(*r, nullptr);
    // With deferral on, the sprite is only queued. Pixel (15, 15), inside it, stays black until
    // flushDeferredQuads draws it.
    r->deferQuads = true;
    r->setDepth(600);
    r->drawSprite(tex().redGreen, 10, 10, 20, 20, 0, 0, 2, 2);
    // The target is row major: pixel (x, y) is at y * kSceneWidth + x.
    const uint32_t before = readTarget()[15 * kSceneWidth + 15];
    r->flushDeferredQuads();
    const uint32_t after = readTarget()[15 * kSceneWidth + 15];
    r->endFrame();
    // The top byte is masked off, so only colour is compared.
    EXPECT_EQ(before & 0xFFFFFF, 0u);
    EXPECT_EQ(after & 0xFFFFFF, 0x0000FFu);  // red: bytes R, G, B
    // Flushing does not switch deferral off.
    EXPECT_TRUE(r->deferQuads);
}
