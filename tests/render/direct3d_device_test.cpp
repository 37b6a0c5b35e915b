// The Direct3D renderer, its textures and its vertex-buffer pool against fake devices:
// creation fallbacks, lost-device recovery, ring locks, state caches and batch bounds.
#include <gtest/gtest.h>

#include <memory>

#include "fake_direct3d.h"
#include "render/direct3d/direct3d_texture.h"
#include "render/direct3d/win32/direct3d_globals.h"
#include "render/direct3d/win32/direct3d_renderer.h"
#include "render/direct3d/win32/vertex_buffer_pool.h"
#include "render/pixel_buffer.h"

namespace {
// Every test installs a fresh fake as gDirect3D. TearDown frees the textures before the renderer,
// then clears the globals and the vertex-buffer pool so no device outlives the test.
class Direct3DDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        d3d = std::make_unique<FakeDirect3D>();
        gDirect3D = d3d.get();
    }
    void TearDown() override {
        textures.clear();
        renderer.reset();
        gDirect3D = nullptr;
        for (auto*& device : gDirect3DDevices) device = nullptr;
        freeVertexBufferPool();
    }
    // A renderer with its device, on the fake's desktop in a window.
    bool start(Direct3DDisplay display = {}) {
        renderer = std::make_unique<Direct3DRenderer>(640, 480);
        renderer->setDisplay(display);
        // The device is created only if the API was.
        return renderer->createApi() && renderer->createDevice();
    }
    // Unpadded texture with fresh pixels and texel scales of 1 / size, marked dirty so its first
    // bind uploads it; the fixture owns it.
    Direct3DTexture* texture(int w, int h, bool alpha) {
        auto t = std::make_unique<Direct3DTexture>();
        t->width = t->paddedWidth = w;
        t->height = t->paddedHeight = h;
        t->pixels = allocatePixels(size_t(w) * h);
        t->pixelFormat = 1;
        t->hasAlpha = alpha;
        t->texelScaleU = 1.0f / w;
        t->texelScaleV = 1.0f / h;
        t->dirty = 1;
        textures.push_back(std::move(t));
        return textures.back().get();
    }
    FakeDevice& device() { return d3d->device; }

    std::unique_ptr<FakeDirect3D> d3d;
    std::unique_ptr<Direct3DRenderer> renderer;
    std::vector<std::unique_ptr<Direct3DTexture>> textures;
};

// ---- vertex-buffer pool

TEST_F(Direct3DDeviceTest, PoolLocksAppendThenDiscardAtTheWrap) {
    // With no renderer the device is put in slot 0 directly. The buffer holds 65536 vertices, and
    // asking again for the same format returns the same node. 16384 locks of 4 fill it exactly;
    // each appends with NOOVERWRITE at first * 28 bytes, the last at 65532 * 28. The next lock
    // wraps to 0 with DISCARD. A lock of 0 or of more than the capacity fails.
    gDirect3DDevices[0] = &device();
    PooledVertexBuffer* node = acquireVertexBuffer(kFvfScreenTextured, 0, true);
    ASSERT_EQ(node->capacity, 65536u);
    EXPECT_EQ(acquireVertexBuffer(kFvfScreenTextured, 0, true), node);
    EXPECT_EQ(device().lastBufferUsage, DWORD(D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC));
    EXPECT_EQ(device().lastBufferPool, D3DPOOL_DEFAULT);
    FakeVertexBuffer* buffer = device().buffers.back();
    for (uint32_t i = 0; i < 16384; ++i) {
        const VertexLock lock = node->lock(4);
        ASSERT_NE(lock.vertices, nullptr);
        ASSERT_EQ(lock.first, i * 4);
        node->unlock();
    }
    EXPECT_EQ(buffer->locks.back().flags, DWORD(D3DLOCK_NOOVERWRITE));
    EXPECT_EQ(buffer->locks.back().offset, 65532u * 28);
    const VertexLock wrap = node->lock(4);
    EXPECT_EQ(wrap.first, 0u);
    EXPECT_EQ(buffer->locks.back().flags, DWORD(D3DLOCK_DISCARD));
    node->unlock();
    EXPECT_EQ(node->lock(65537).vertices, nullptr);  // more than the buffer holds
    EXPECT_EQ(node->lock(0).vertices, nullptr);      // the device would read "everything"
}

TEST_F(Direct3DDeviceTest, PoolHalvesOnRefusalAndAgainAfterAReset) {
    gDirect3DDevices[0] = &device();
    // At 20 bytes a vertex, 65536 vertices are refused and 32768 fit.
    device().maxVertexBufferBytes = 32768 * 20;
    PooledVertexBuffer* node = acquireVertexBuffer(kFvfScreenColour, 0, true);
    EXPECT_EQ(node->capacity, 32768u);
    // Release drops the buffer but keeps the node; re-creation halves again under the lower limit,
    // to 16384.
    releaseDynamicVertexBuffers();
    EXPECT_EQ(node->buffer, nullptr);
    device().maxVertexBufferBytes = 16384 * 20;
    recreateDynamicVertexBuffers();
    EXPECT_EQ(node->capacity, 16384u);
    EXPECT_NE(node->buffer, nullptr);
}

TEST_F(Direct3DDeviceTest, PoolNodeWithoutBufferRetriesAtTheNextLock) {
    gDirect3DDevices[0] = &device();
    // With every buffer refused, sizes 65536 down to 128 are tried (ten halvings' worth), and a
    // node with no buffer is still returned.
    device().maxVertexBufferBytes = 0;
    PooledVertexBuffer* node = acquireVertexBuffer(kFvfScreenColour, 0, true);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(device().vertexBufferRequests.size(), 10u);  // 65536 down to 128
    EXPECT_EQ(device().vertexBufferRequests.back(), 128u * 20);
    // Each lock on a node without a buffer retries the whole sequence: ten more requests.
    EXPECT_EQ(node->lock(4).vertices, nullptr);
    EXPECT_EQ(device().vertexBufferRequests.size(), 20u);
    device().maxVertexBufferBytes = ~0u;
    EXPECT_NE(node->lock(4).vertices, nullptr);
}

TEST_F(Direct3DDeviceTest, PoolRefusesANestedLock) {
    gDirect3DDevices[0] = &device();
    PooledVertexBuffer* node = acquireVertexBuffer(kFvfScreenColour, 0, true);
    // While a lock is held a second lock fails, until unlock.
    ASSERT_NE(node->lock(3).vertices, nullptr);
    EXPECT_EQ(node->lock(4).vertices, nullptr);
    node->unlock();
    EXPECT_NE(node->lock(4).vertices, nullptr);
}

// ---- creation

TEST_F(Direct3DDeviceTest, WindowedDesktopGivesItsFormatAndD24S8) {
    // Windowed, the back buffer takes the desktop format, and D24S8 depth brings a stencil into
    // the creation clears.
    ASSERT_TRUE(start());
    EXPECT_EQ(gPresentParameters.BackBufferFormat, D3DFMT_X8R8G8B8);
    EXPECT_EQ(gPresentParameters.AutoDepthStencilFormat, D3DFMT_D24S8);
    EXPECT_TRUE(gPresentParameters.Windowed);
    ASSERT_EQ(device().clears.size(), 2u);
    EXPECT_EQ(device().clears[0], DWORD(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL));
}

TEST_F(Direct3DDeviceTest, SixteenBitDesktopGetsD16AndNoStencilClear) {
    // A 16-bit desktop gets D16, which has no stencil, so the clear leaves the stencil out.
    d3d->desktop.Format = D3DFMT_R5G6B5;
    ASSERT_TRUE(start());
    EXPECT_EQ(gPresentParameters.AutoDepthStencilFormat, D3DFMT_D16);
    EXPECT_EQ(device().clears[0], DWORD(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER));
}

TEST_F(Direct3DDeviceTest, FullScreenChoosesTheBestScoringMode) {
    // Both modes are 640 x 480 at 60; asking for 16-bit picks R5G6B5.
    d3d->modes = {{640, 480, 60, D3DFMT_X8R8G8B8}, {640, 480, 60, D3DFMT_R5G6B5}};
    Direct3DDisplay display;
    display.fullScreen = true;
    display.bitDepth16 = true;
    ASSERT_TRUE(start(display));
    EXPECT_EQ(gPresentParameters.BackBufferFormat, D3DFMT_R5G6B5);
    EXPECT_FALSE(gPresentParameters.Windowed);
    d3d->modes.clear();
    // With no modes at all, the mode choice fails.
    EXPECT_FALSE(renderer->chooseDisplayMode(640, 480, 16, 0, false));
}

TEST_F(Direct3DDeviceTest, DepthFormatsFallBackInTurn) {
    // Three refused creations step through D24S8, D16 and D32; the fourth attempt, with D24S8
    // again, succeeds. Without hardware transform caps, software vertex processing is used.
    d3d->refusals = 3;
    ASSERT_TRUE(start());
    ASSERT_EQ(d3d->attempts.size(), 4u);
    EXPECT_EQ(d3d->attempts[0].depthFormat, D3DFMT_D24S8);
    EXPECT_EQ(d3d->attempts[1].depthFormat, D3DFMT_D16);
    EXPECT_EQ(d3d->attempts[2].depthFormat, D3DFMT_D32);
    EXPECT_EQ(d3d->attempts[3].depthFormat, D3DFMT_D24S8);
    EXPECT_EQ(d3d->attempts[0].flags, DWORD(D3DCREATE_MULTITHREADED | D3DCREATE_SOFTWARE_VERTEXPROCESSING));
}

TEST_F(Direct3DDeviceTest, HardwareTransformTriesEachVertexProcessing) {
    // With hardware transform caps, creation tries hardware, then mixed, then software vertex
    // processing, each with driver management disabled.
    d3d->caps.DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
    d3d->refusals = 2;
    ASSERT_TRUE(start());
    ASSERT_EQ(d3d->attempts.size(), 3u);
    const DWORD common = D3DCREATE_MULTITHREADED | D3DCREATE_DISABLE_DRIVER_MANAGEMENT;
    EXPECT_EQ(d3d->attempts[0].flags, common | D3DCREATE_HARDWARE_VERTEXPROCESSING);
    EXPECT_EQ(d3d->attempts[1].flags, common | D3DCREATE_MIXED_VERTEXPROCESSING);
    EXPECT_EQ(d3d->attempts[2].flags, common | D3DCREATE_SOFTWARE_VERTEXPROCESSING);
}

TEST_F(Direct3DDeviceTest, NoDeviceAtAllFails) {
    // When every attempt is refused, no device is stored.
    d3d->refusals = 100;
    EXPECT_FALSE(start());
    EXPECT_EQ(gDirect3DDevices[0], nullptr);
}

// The creation hook is a lambda without captures, so it reaches the renderer and stores its answer
// through these.
Direct3DRenderer* gReentered = nullptr;
bool gReentryAnswer = false;

TEST_F(Direct3DDeviceTest, CreationReenteredFromAMessageAnswersAtOnce) {
    renderer = std::make_unique<Direct3DRenderer>(640, 480);
    ASSERT_TRUE(renderer->createApi());
    gReentered = renderer.get();
    // createDevice is called again from inside device creation; it answers true at once, with no
    // second attempt.
    d3d->onCreate = [] { gReentryAnswer = gReentered->createDevice(); };
    ASSERT_TRUE(renderer->createDevice());
    EXPECT_TRUE(gReentryAnswer);
    EXPECT_EQ(d3d->attempts.size(), 1u);
}

TEST_F(Direct3DDeviceTest, MissingDirect3DFallsBackCleanly) {
    gDirect3D = nullptr;
    // The fake creation function returns null; it is cleared at the end so later tests use the
    // default.
    overrideDirect3DCreate([](UINT) -> IDirect3D8* { return nullptr; });
    renderer = std::make_unique<Direct3DRenderer>(640, 480);
    // Without the API, device creation and the viewport reset also fail.
    EXPECT_FALSE(renderer->createApi());
    EXPECT_FALSE(renderer->createDevice());
    EXPECT_FALSE(renderer->resetViewport());
    overrideDirect3DCreate(nullptr);
}

// ---- lost device and re-creation

TEST_F(Direct3DDeviceTest, LostDeviceIsResetAndEveryCacheReapplied) {
    ASSERT_TRUE(start());
    renderer->resetState(640, 480);
    Direct3DTexture* t = texture(4, 4, false);
    t->bind(0);
    const size_t buffersBefore = device().buffers.size();
    const size_t cullWrites = device().writesOf(D3DRS_CULLMODE).size();
    // Lost, lost, then ready to reset. The first reset fails and the second succeeds.
    device().cooperativeLevels = {D3DERR_DEVICELOST, D3DERR_DEVICELOST, D3DERR_DEVICENOTRESET};
    device().failResets = 1;
    EXPECT_TRUE(renderer->beginFrame(nullptr, 0, 0));
    EXPECT_EQ(device().resets, 2);
    EXPECT_FALSE(gDeviceResetting);
    // The reset rebuilds the four dynamic buffers and writes the render states again (one more
    // cull-mode write). It forgets the bound texture but keeps the managed texture, uploading it a
    // second time.
    EXPECT_EQ(device().buffers.size(), buffersBefore + 4);  // every dynamic buffer made again
    EXPECT_EQ(device().writesOf(D3DRS_CULLMODE).size(), cullWrites + 1);
    EXPECT_EQ(renderer->currentTexture, nullptr);
    EXPECT_EQ(device().textures.size(), 1u);  // managed textures survive, refreshed
    EXPECT_EQ(device().textures[0]->uploads, 2);
}

TEST_F(Direct3DDeviceTest, UnrecoverableDeviceFailsPresentation) {
    ASSERT_TRUE(start());
    // Lost, then an invalid call: presentation fails without presenting or resetting.
    device().cooperativeLevels = {D3DERR_DEVICELOST, D3DERR_INVALIDCALL};
    const int presents = device().presents;
    EXPECT_FALSE(renderer->present(nullptr));
    EXPECT_EQ(device().presents, presents);
    EXPECT_EQ(device().resets, 0);
}

TEST_F(Direct3DDeviceTest, WindowRecreationResetsEvenWhenNotLost) {
    ASSERT_TRUE(start());
    Direct3DDisplay full;
    full.fullScreen = true;
    d3d->modes = {{640, 480, 60, D3DFMT_X8R8G8B8}};
    renderer->setDisplay(full);
    // After the switch to full screen, releaseDevice returns false here.
    EXPECT_FALSE(renderer->releaseDevice());
    ASSERT_TRUE(renderer->createDevice());
    // The existing device is reset with full-screen parameters; no new device is created.
    EXPECT_EQ(device().resets, 1);
    EXPECT_FALSE(device().resetParameters.Windowed);
    EXPECT_EQ(d3d->attempts.size(), 1u);
}

// ---- states and drawing

TEST_F(Direct3DDeviceTest, ClipBecomesTheViewportAndEmptyClipDrawsNothing) {
    ASSERT_TRUE(start());
    renderer->beginFrame(nullptr, 0, 0);
    const size_t viewports = device().viewports.size();
    // The clip is clamped to the screen: x -10 with width 100 becomes x 0 with width 90.
    renderer->setClipRect(-10, 5, 100, 20);
    ASSERT_EQ(device().viewports.size(), viewports + 1);
    const D3DVIEWPORT8& vp = device().viewports.back();
    EXPECT_EQ(vp.X, 0u);
    EXPECT_EQ(vp.Y, 5u);
    EXPECT_EQ(vp.Width, 90u);
    EXPECT_EQ(vp.Height, 20u);
    // Setting the same clip again writes no viewport.
    renderer->setClipRect(-10, 5, 100, 20);
    EXPECT_EQ(device().viewports.size(), viewports + 1);
    // A clip wholly off the 640-wide screen makes both fills and lines draw nothing.
    renderer->setClipRect(700, 0, 10, 10);
    const size_t draws = device().draws.size();
    renderer->fillRect(0, 0, 640, 480);
    renderer->drawLineCurrent(0, 0, 10, 10);
    EXPECT_EQ(device().draws.size(), draws);
    renderer->setClipRect(0, 0, 640, 480);
    renderer->fillRect(0, 0, 640, 480);
    EXPECT_EQ(device().draws.size(), draws + 1);
}

TEST_F(Direct3DDeviceTest, ColourFoldsGhostAlphaAndSwitchesBlending) {
    ASSERT_TRUE(start());
    renderer->resetState(640, 480);
    renderer->setBlendMode(kBlendOff);
    renderer->setGhostMode(true);
    // Ghost mode halves the alpha, 0x80 to 0x40, and turns blending on even though the blend mode
    // was off.
    renderer->setColour(0x80FF0000);
    EXPECT_EQ(renderer->colour, 0x40FF0000u);
    EXPECT_EQ(device().renderStates[D3DRS_ALPHABLENDENABLE], DWORD(TRUE));
}

TEST_F(Direct3DDeviceTest, ResetStateLeavesTheAlphaTestCacheTruthful) {
    ASSERT_TRUE(start());
    renderer->resetState(640, 480);
    // After resetState, the device holds reference 8 with greater-or-equal, so the change that
    // follows must write both states.
    EXPECT_EQ(device().renderStates[D3DRS_ALPHAREF], 8u);
    EXPECT_EQ(device().renderStates[D3DRS_ALPHAFUNC], DWORD(D3DCMP_GREATEREQUAL));
    renderer->setAlphaTest(kAlphaTestGreater, 1);
    EXPECT_EQ(device().renderStates[D3DRS_ALPHAREF], 1u);
    EXPECT_EQ(device().renderStates[D3DRS_ALPHAFUNC], DWORD(D3DCMP_GREATER));
}

TEST_F(Direct3DDeviceTest, DepthWriteKeepsTheDepthModeCacheTruthful) {
    ASSERT_TRUE(start());
    renderer->resetState(640, 480);
    renderer->setDepthWrite(false);
    renderer->setDepthMode(kDepthCompareLessEqual);
    // The last Z-write write is TRUE: this depth mode turns writing back on after
    // setDepthWrite(false).
    EXPECT_EQ(device().writesOf(D3DRS_ZWRITEENABLE).back(), DWORD(TRUE));
}

TEST_F(Direct3DDeviceTest, ThinAndZeroLengthWideLines) {
    ASSERT_TRUE(start());
    renderer->beginFrame(nullptr, 0, 0);
    const size_t draws = device().draws.size();
    // A line of width 1 is drawn as one line-list primitive.
    renderer->drawLineWideCurrent(0, 0, 10, 0, 1.0f);
    ASSERT_EQ(device().draws.size(), draws + 1);
    EXPECT_EQ(device().draws.back().type, D3DPT_LINELIST);
    EXPECT_EQ(device().draws.back().count, 1u);
    // A wide line of zero length draws nothing.
    renderer->drawLineWideCurrent(5, 5, 5, 5, 4.0f);
    EXPECT_EQ(device().draws.size(), draws + 1);
}

TEST_F(Direct3DDeviceTest, TriangleBatchNeverWritesPastItsLock) {
    ASSERT_TRUE(start());
    renderer->beginFrame(nullptr, 0, 0);
    // There is room for one triangle, so the second add is dropped and one primitive is drawn.
    renderer->beginTriangles(1, nullptr);
    renderer->addTriangle(0, 0, 10, 0, 0, 10);
    renderer->addTriangle(0, 0, 20, 0, 0, 20);
    renderer->endTriangles();
    ASSERT_FALSE(device().draws.empty());
    EXPECT_EQ(device().draws.back().type, D3DPT_TRIANGLELIST);
    EXPECT_EQ(device().draws.back().count, 1u);
    const size_t draws = device().draws.size();
    // A batch with room for none draws nothing.
    renderer->beginTriangles(0, nullptr);
    renderer->addTriangle(0, 0, 10, 0, 0, 10);
    renderer->endTriangles();
    EXPECT_EQ(device().draws.size(), draws);
}

TEST_F(Direct3DDeviceTest, DeferredSpritesDrawAtTheFlush) {
    ASSERT_TRUE(start());
    renderer->beginFrame(nullptr, 0, 0);
    Direct3DTexture* t = texture(4, 4, false);
    const size_t draws = device().draws.size();
    renderer->deferQuads = true;
    renderer->setDepth(600);
    renderer->drawSpriteTinted(t, 0xFFFFFFFF, 0, 0, 4, 4, 0, 0, 4, 4);
    const Point2 p[4] = {{0, 0}, {4, 0}, {0, 4}, {4, 4}};
    // While deferring, the tinted sprite is queued and the free quad is not drawn at all.
    renderer->drawSpriteQuad(t, &p[0], &p[1], &p[2], &p[3]);  // free quads draw nothing while deferring
    EXPECT_EQ(device().draws.size(), draws);
    renderer->flushDeferredQuads();
    EXPECT_EQ(device().draws.size(), draws + 1);
    EXPECT_TRUE(renderer->deferQuads);
}

// ---- textures

TEST_F(Direct3DDeviceTest, FirstBindInSixteenBitModeMakesA4R4G4B4ManagedWithAllLevels) {
    Direct3DDisplay display;
    display.bitDepth16 = true;
    ASSERT_TRUE(start(display));
    // In 16-bit mode an alpha texture becomes A4R4G4B4 in the managed pool, with levels 0, which
    // in Direct3D 8 means a full mip chain; binding clears dirty and records the current texture.
    Direct3DTexture* t = texture(8, 8, true);
    t->bind(0);
    ASSERT_EQ(device().textures.size(), 1u);
    EXPECT_EQ(device().textures[0]->format, D3DFMT_A4R4G4B4);
    EXPECT_EQ(device().textures[0]->pool, D3DPOOL_MANAGED);
    EXPECT_EQ(device().textures[0]->levels, 0u);
    EXPECT_EQ(t->dirty, 0);
    EXPECT_EQ(renderer->currentTexture, t);
}

TEST_F(Direct3DDeviceTest, FilterFollowsTheTextureAndRepeatsChangeNothing) {
    ASSERT_TRUE(start());
    renderer->resetState(640, 480);
    Direct3DTexture* linear = texture(4, 4, false);
    Direct3DTexture* nearest = texture(4, 4, false);
    // Point filtering for this texture only.
    nearest->linearFilter = 0;
    linear->bind(0);
    device().stageStateLog.clear();
    nearest->bind(0);
    // Switching filter writes two stage states; binding the same texture again writes none.
    ASSERT_EQ(device().stageStateLog.size(), 2u);
    EXPECT_EQ(device().stageStateLog[0].second, DWORD(D3DTEXF_POINT));
    nearest->bind(0);
    EXPECT_EQ(device().stageStateLog.size(), 2u);
    linear->bind(0);
    ASSERT_EQ(device().stageStateLog.size(), 4u);
    EXPECT_EQ(device().stageStateLog[3].second, DWORD(D3DTEXF_LINEAR));
}

TEST_F(Direct3DDeviceTest, BindSetsBlendFromAlphaUnlessAskedNotTo) {
    ASSERT_TRUE(start());
    renderer->resetState(640, 480);
    Direct3DTexture* t = texture(4, 4, false);
    // bind(1) turns on alpha blending even for a texture without alpha; bind(0) leaves the blend
    // to the texture, which here means off.
    t->bind(1);
    EXPECT_EQ(gBlendModeState, kBlendAlpha);
    t->bind(0);
    EXPECT_EQ(gBlendModeState, kBlendOff);
}

TEST_F(Direct3DDeviceTest, DirtyTextureIsUploadedAgainNotRecreated) {
    d3d->caps.VertexShaderVersion = D3DVS_VERSION(1, 1);
    d3d->caps.PixelShaderVersion = D3DPS_VERSION(1, 1);  // 32-bit textures from shader level 2
    ASSERT_TRUE(start());
    Direct3DTexture* t = texture(4, 4, false);
    t->pixels[0] = {10, 20, 30, 255};
    // A dirty rebind uploads into the same device texture: one texture, two uploads.
    t->bind(0);
    t->dirty = 1;
    t->bind(0);
    ASSERT_EQ(device().textures.size(), 1u);
    EXPECT_EQ(device().textures[0]->uploads, 2);
    const BYTE* texel = device().textures[0]->memory.data();
    // The pixel's bytes land reversed in the first three: 10, 20, 30 become 30, 20, 10, with alpha
    // last.
    EXPECT_EQ(texel[0], 30);  // B, G, R, A
    EXPECT_EQ(texel[2], 10);
    // This release keeps the device texture but drops the renderer's record of the bound one.
    releaseAllD3DTextures(false);
    EXPECT_NE(t->deviceTexture, nullptr);
    EXPECT_EQ(renderer->currentTexture, nullptr);
}

TEST_F(Direct3DDeviceTest, FailedLockKeepsTheTextureDirtyForTheNextBind) {
    ASSERT_TRUE(start());
    Direct3DTexture* t = texture(4, 4, false);
    t->bind(0);
    device().textures[0]->failLocks = true;
    t->dirty = 1;
    // The failed lock leaves the texture dirty, so the next bind retries; only successful uploads
    // are counted.
    t->bind(0);
    EXPECT_EQ(t->dirty, 1);
    device().textures[0]->failLocks = false;
    t->bind(0);
    EXPECT_EQ(t->dirty, 0);
    EXPECT_EQ(device().textures[0]->uploads, 2);
}

TEST_F(Direct3DDeviceTest, RestoreSkipsEmptyTexturesAndStopsOnRefusal) {
    ASSERT_TRUE(start());
    textures.push_back(std::make_unique<Direct3DTexture>());  // no image
    texture(4, 4, false);
    // A texture with no image is skipped, so only one device texture is made.
    EXPECT_TRUE(restoreAllD3DTextures(false));
    EXPECT_EQ(device().textures.size(), 1u);
    texture(4, 4, false);
    device().failTextures = true;
    // A refused texture creation makes the restore report failure.
    EXPECT_FALSE(restoreAllD3DTextures(false));
}
}  // namespace
