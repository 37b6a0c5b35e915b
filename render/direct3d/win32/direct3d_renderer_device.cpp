// Direct3DRenderer, device side: the Direct3D object, display-mode choice, device
// creation with fallbacks, presentation, lost-device recovery, frames and shutdown.
#include <initializer_list>

#include "render/direct3d/direct3d_texture.h"
#include "render/direct3d/win32/direct3d_globals.h"
#include "render/direct3d/win32/direct3d_renderer.h"
#include "render/direct3d/win32/vertex_buffer_pool.h"

namespace {
constexpr int kDesktopModeReads = 3;
constexpr DWORD kDesktopModeRetryMs = 1000;
constexpr int kLostPolls = 10;
constexpr DWORD kLostPollMs = 50;
constexpr int kResetAttempts = 3;

HWND hwndOf(WindowHandle w) { return static_cast<HWND>(w); }
}  // namespace

// The viewport starts as the full w by h surface.
Direct3DRenderer::Direct3DRenderer(int w, int h) : Renderer(w, h), viewport{0, 0, w, h} { makeCurrent(); }

Direct3DRenderer::~Direct3DRenderer() { shutdown(); }

// The 16-bit choice is mirrored in gBitDepth16, so code that reads the global sees the same
// choice.
void Direct3DRenderer::setDisplay(const Direct3DDisplay& d) {
    display = d;
    gBitDepth16 = d.bitDepth16;
}

// Drawing needs both a Direct3D object whose capabilities were read and a device in slot 0.
bool Direct3DRenderer::usable() const { return apiReady && direct3DDevice(); }

// Fills desktopMode from adapter 0. When there is no Direct3D object or the query fails, it
// returns false and leaves desktopMode as it was.
bool Direct3DRenderer::readDesktopMode() {
    D3DDISPLAYMODE mode;
    if (!gDirect3D || FAILED(gDirect3D->GetAdapterDisplayMode(0, &mode))) return false;
    desktopMode = {int(mode.Width), int(mode.Height), int(mode.RefreshRate), fromD3DFormat(mode.Format)};
    return true;
}

bool Direct3DRenderer::createApi() {
    // The flag is cleared when the Direct3D object has gone, so a stale true cannot outlive a
    // failed re-creation.
    if (apiReady && !gDirect3D) apiReady = false;
    if (!gDirect3D) gDirect3D = createDirect3D();
    if (!gDirect3D) return false;
    if (gDirect3D->GetAdapterCount() == 0 || !readDesktopMode()) return false;
    gDeviceCaps = {};
    // Without the capabilities of a hardware device there is nothing to draw with.
    if (FAILED(gDirect3D->GetDeviceCaps(0, D3DDEVTYPE_HAL, &gDeviceCaps))) return false;
    // Shader level is 0 without vertex shaders, 1 with vertex shaders only and 2 with both. For
    // example, vertex shader 1.1 with pixel shader 1.3 gives 2, while pixel shaders without vertex
    // shaders still give 0.
    gShaderCapsLevel = 0;
    if (D3DSHADER_VERSION_MAJOR(gDeviceCaps.VertexShaderVersion) >= 1) {
        gShaderCapsLevel = D3DSHADER_VERSION_MAJOR(gDeviceCaps.PixelShaderVersion) >= 1 ? 2 : 1;
    }
    apiReady = true;
    return true;
}

// Fills gPresentParameters for adapter 0. It returns false and leaves them untouched when nothing
// fits.
bool Direct3DRenderer::chooseDisplayMode(int w, int h, int bits, int refreshRate, bool windowed) {
    if (!gDirect3D || !apiReady) return false;
    SurfaceFormat format = SurfaceFormat::Unknown;
    int modeWidth = w, modeHeight = h;
    // A window is kept only when the desktop is at least as large and fast as asked; with
    // refreshRate 0 any desktop rate passes. Example: 800x600 on a 1920x1080 desktop stays
    // windowed in the desktop format, while 1024x768 on an 800x600 desktop falls through to full
    // screen.
    if (windowed && desktopMode.width >= w && desktopMode.height >= h && desktopMode.refreshRate >= refreshRate) {
        if (!isWindowedBackBufferFormat(desktopMode.format)) return false;
        format = desktopMode.format;
    } else {
        // Falling through forces full screen, so a windowed request larger than the desktop
        // switches the display mode.
        windowed = false;
        const UINT count = gDirect3D->GetAdapterModeCount(0);
        const ModeRequest request{w, h, bits, refreshRate};
        // Each adapter mode is scored against the request, and the first mode with the highest
        // positive score wins. The back buffer then takes that mode's size, which need not be w by
        // h.
        int bestScore = 0;
        for (UINT i = 0; i < count; ++i) {
            D3DDISPLAYMODE m;
            if (FAILED(gDirect3D->EnumAdapterModes(0, i, &m))) continue;
            const DisplayModeDesc mode{int(m.Width), int(m.Height), int(m.RefreshRate), fromD3DFormat(m.Format)};
            const int score = displayModeScore(mode, request);
            if (score > bestScore) {
                bestScore = score;
                format = mode.format;
                modeWidth = mode.width;
                modeHeight = mode.height;
            }
        }
        // A best score of zero means no mode scored at all, so nothing is set.
        if (bestScore == 0) return false;
    }
    gPresentParameters = {};
    gPresentParameters.BackBufferWidth = UINT(modeWidth);
    gPresentParameters.BackBufferHeight = UINT(modeHeight);
    gPresentParameters.BackBufferFormat = toD3DFormat(format);
    // Direct3D 8 treats a count of zero as one back buffer.
    gPresentParameters.BackBufferCount = 0;
    gPresentParameters.MultiSampleType = D3DMULTISAMPLE_NONE;
    // With DISCARD the back buffer contents after Present are undefined, which is why createDevice
    // clears again after presenting.
    gPresentParameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    gPresentParameters.hDeviceWindow = hwndOf(display.window);
    gPresentParameters.Windowed = windowed;
    gPresentParameters.EnableAutoDepthStencil = TRUE;
    // The depth format follows the colour format; createDevice may overwrite it while retrying.
    gPresentParameters.AutoDepthStencilFormat = toD3DFormat(depthFormatForBackBuffer(format));
    return true;
}

// Example: a 32-bit full-screen display on hardware without vertex shaders asks for 16 bits at
// first creation but 32 when recovering. A display marked 16-bit always asks for 16.
int Direct3DRenderer::requestedBits(bool recovering) const {
    if (display.bitDepth16) return 16;
    if (!recovering && gShaderCapsLevel == 0 && display.fullScreen) return 16;
    return 32;
}

// Tries CreateDevice with ever weaker vertex processing and keeps the first device in slot 0. With
// hardware T&L the order is hardware, mixed, software, all with driver management disabled;
// without it only software is tried, with driver management left on. D3DCREATE_MULTITHREADED makes
// the device guard its calls across threads.
bool Direct3DRenderer::createDirect3DDevice() {
    const DWORD common = D3DCREATE_MULTITHREADED;
    const DWORD managed = common | D3DCREATE_DISABLE_DRIVER_MANAGEMENT;
    const bool hardwareTnl = (gDeviceCaps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) != 0;
    const DWORD withTnl[] = {managed | D3DCREATE_HARDWARE_VERTEXPROCESSING,
                             managed | D3DCREATE_MIXED_VERTEXPROCESSING,
                             managed | D3DCREATE_SOFTWARE_VERTEXPROCESSING};
    const DWORD withoutTnl[] = {common | D3DCREATE_SOFTWARE_VERTEXPROCESSING};
    const DWORD* flags = hardwareTnl ? withTnl : withoutTnl;
    const int attempts = hardwareTnl ? 3 : 1;
    for (int i = 0; i < attempts; ++i) {
        IDirect3DDevice8* device = nullptr;
        // A call counts as success only when a non-null device comes back.
        if (SUCCEEDED(gDirect3D->CreateDevice(0, D3DDEVTYPE_HAL, hwndOf(display.window), flags[i],
                                              &gPresentParameters, &device)) &&
            device) {
            gDirect3DDevices[0] = device;
            return true;
        }
    }
    return false;
}

void Direct3DRenderer::invalidateStateCaches() {
    cullMode = -1;
    currentTexture = nullptr;
    blendEnabled = -1;
    alphaTest = kAlphaTestUnset;
    gDepthModeState = kStateUnset;
    gTextureFilterState = kStateUnset;
    lightingFlags = 0;  // resetState writes lighting off directly
    ambientColourSet = false;
}

bool Direct3DRenderer::createDevice() {
    // A nested call made while creation is under way reports success and does nothing; the outer
    // call finishes the work.
    if (creating_) return true;
    bool haveMode = false;
    // No sleep follows the last read, so a desktop mode that never comes back costs two seconds,
    // not three.
    for (int i = 0; i < kDesktopModeReads && !(haveMode = readDesktopMode()); ++i) {
        if (i + 1 < kDesktopModeReads) Sleep(kDesktopModeRetryMs);
    }
    if (!haveMode) return false;
    if (!chooseDisplayMode(width, height, requestedBits(false), 0, !display.fullScreen)) return false;
    creating_ = true;
    // A device cannot outlive the window it was made for: one whose window was destroyed
    // (a full-screen toggle, a bit-depth switch) is given up and made again for the new one.
    if (direct3DDevice() && deviceWindow_ != display.window) releaseDirect3DDevice();
    // The depth format chosen by chooseDisplayMode is tried first, then D16, D32 and D24S8 in
    // turn, each with every vertex-processing fallback. That makes at most twelve CreateDevice
    // calls, and the last format tried stays in gPresentParameters.
    if (!direct3DDevice()) {
        bool created = createDirect3DDevice();
        for (SurfaceFormat depth : {SurfaceFormat::D16, SurfaceFormat::D32, SurfaceFormat::D24S8}) {
            if (created) break;
            gPresentParameters.AutoDepthStencilFormat = toD3DFormat(depth);
            created = createDirect3DDevice();
        }
        if (!created) {
            creating_ = false;
            return false;
        }
        // Remembering the window lets a later call tell whether the device must be made again.
        deviceWindow_ = display.window;
        // A new device holds no textures, so every texture is loaded again at the current bit
        // depth.
        restoreAllD3DTextures(display.bitDepth16);
    } else if (!resetDevice()) {
        // A re-created window brings new presentation parameters: reset even when the
        // device is not lost, or it would go on presenting with the old ones.
        creating_ = false;
        return false;
    }
    // The four stream buffers are acquired only when missing; buffers that survived a reset are
    // kept.
    const uint32_t formats[] = {kFvfScreenColour, kFvfScreenTextured, kFvfWorldColour, kFvfWorldTextured};
    PooledVertexBuffer** nodes[] = {&screenColourBuffer, &screenTexturedBuffer, &worldColourBuffer,
                                    &worldTexturedBuffer};
    for (int i = 0; i < 4; ++i) {
        if (!*nodes[i]) *nodes[i] = acquireVertexBuffer(formats[i], 0, true);
    }
    invalidateStateCaches();
    IDirect3DDevice8* device = direct3DDevice();
    DWORD clearFlags = D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER;
    // The stencil is cleared only when the depth format has one, because Direct3D rejects a
    // stencil clear otherwise.
    if (depthFormatHasStencil(fromD3DFormat(gPresentParameters.AutoDepthStencilFormat))) {
        clearFlags |= D3DCLEAR_STENCIL;
    }
    // Clear, present, then clear again: the window first shows a blank frame, and the next frame
    // starts from a cleared back buffer.
    device->Clear(0, nullptr, clearFlags, 0, 1.0f, 0);
    device->Present(nullptr, nullptr, hwndOf(display.window), nullptr);
    device->Clear(0, nullptr, clearFlags, 0, 1.0f, 0);
    creating_ = false;
    return true;
}

bool Direct3DRenderer::present(WindowHandle window) {
    // A minimized window is skipped and reported as success, so the caller carries on.
    if (window && IsIconic(hwndOf(window))) return true;
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return false;
    const HRESULT level = device->TestCooperativeLevel();
    // A lost device is recovered before presenting; if recovery fails, nothing is presented. A
    // null window makes Present use the device window.
    if ((level == D3DERR_DEVICELOST || level == D3DERR_DEVICENOTRESET) && !recoverLostDevice()) return false;
    return SUCCEEDED(device->Present(nullptr, nullptr, hwndOf(window), nullptr));
}

bool Direct3DRenderer::recoverLostDevice() {
    IDirect3DDevice8* device = direct3DDevice();
    if (!device || !apiReady) return false;
    const HRESULT level = device->TestCooperativeLevel();
    // INVALIDCALL is not a loss that Reset can undo, so it fails. Any success code means nothing
    // needs doing, and the remaining codes go to resetDevice, which waits out the lost state.
    if (level == D3DERR_INVALIDCALL) return false;
    if (SUCCEEDED(level)) return true;
    return resetDevice();
}

bool Direct3DRenderer::resetDevice() {
    IDirect3DDevice8* device = direct3DDevice();
    // Dynamic buffers and non-managed textures go first, because Direct3D 8 refuses Reset while
    // default-pool resources exist.
    releaseDynamicVertexBuffers();
    releaseAllD3DTextures(false);
    // Recovery passes true, so the bit depth stays at 32 unless the display itself asks for 16.
    if (!chooseDisplayMode(width, height, requestedBits(true), 0, !display.fullScreen)) return false;
    gDeviceResetting = true;
    bool reset = false;
    for (int attempt = 0; attempt < kResetAttempts && !reset; ++attempt) {
        // Reset fails while the device is still lost, so each attempt first waits up to 500 ms for
        // it to become resettable. Three attempts give at most 1.5 s of sleeping.
        for (int poll = 0; poll < kLostPolls && device->TestCooperativeLevel() == D3DERR_DEVICELOST; ++poll) {
            Sleep(kLostPollMs);
        }
        reset = SUCCEEDED(device->Reset(&gPresentParameters));
    }
    if (!reset) return false;
    gDeviceResetting = false;
    sceneOpen = false;
    recreateDynamicVertexBuffers();
    restoreAllD3DTextures(display.bitDepth16);
    // The device is back at its default states, whatever the caches remember.
    invalidateStateCaches();
    resetState(width, height);
    return true;
}

// Drops the device so it can be made again for another window. Unlike shutdown it keeps the
// Direct3D object, so createDevice can follow at once.
void Direct3DRenderer::releaseDirect3DDevice() {
    freeVertexBufferPool();
    // These are nulled so that createDevice acquires new stream buffers after the pool was freed.
    screenColourBuffer = screenTexturedBuffer = worldColourBuffer = worldTexturedBuffer = nullptr;
    releaseAllD3DTextures(true);
    for (IDirect3DDevice8*& device : gDirect3DDevices) {
        if (device) device->Release();
        device = nullptr;
    }
    // A null window makes the next createDevice create a device rather than reset one.
    deviceWindow_ = nullptr;
    sceneOpen = false;
}

// Also run by the destructor. Because it releases the Direct3D object and clears apiReady,
// createApi must run again before another device can be made.
void Direct3DRenderer::shutdown() {
    freeVertexBufferPool();
    releaseAllD3DTextures(true);
    if (IDirect3DDevice8* device = direct3DDevice()) {
        // All eight texture stages and the stream source are unbound before release, so the device
        // holds no references to them.
        for (DWORD stage = 0; stage < 8; ++stage) device->SetTexture(stage, nullptr);
        device->SetStreamSource(0, nullptr, 0);
    }
    screenColourBuffer = screenTexturedBuffer = worldColourBuffer = worldTexturedBuffer = nullptr;
    for (IDirect3DDevice8*& device : gDirect3DDevices) {
        if (device) device->Release();
        device = nullptr;
    }
    if (gDirect3D) gDirect3D->Release();
    gDirect3D = nullptr;
    apiReady = false;
    sceneOpen = false;
}

// Ends the previous scene, presents it, resets the viewport to the full surface and opens the next
// scene. Colour and flags are unused here, since clearFrame does the clearing. It returns true
// even when BeginScene fails, with sceneOpen left false.
bool Direct3DRenderer::beginFrame(WindowHandle window, ArgbColour, int) {
    if (!apiReady) return false;
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return false;
    if (sceneOpen) device->EndScene();
    sceneOpen = false;
    // The result is ignored, so a failed present still starts a new frame.
    present(window);
    resetViewport();
    sceneOpen = SUCCEEDED(device->BeginScene());
    return true;
}

bool Direct3DRenderer::clearFrame(WindowHandle, ArgbColour colour, int clearFlags) {
    clear(colour, clearFlags);
    return true;
}

bool Direct3DRenderer::resetViewport() {
    if (!apiReady) return false;
    clipRect = {0, 0, width, height};
    clipEmpty = false;
    applyViewport(clipRect);
    return true;
}

bool Direct3DRenderer::endFrame() {
    if (!apiReady) return false;
    if (sceneOpen) {
        if (IDirect3DDevice8* device = direct3DDevice()) device->EndScene();
    }
    sceneOpen = false;
    return true;
}

bool Direct3DRenderer::resetAndClear(ArgbColour colour, int clearFlags) {
    if (!apiReady) return false;
    clear(colour, clearFlags);
    return true;
}

// A scene counts as open only while the renderer is still usable.
bool Direct3DRenderer::isSceneOpen() { return sceneOpen && usable(); }

void Direct3DRenderer::clear(ArgbColour colour, int clearFlags) {
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return;
    // The hardware clear forces the alpha byte to full. A wash then draws the colour translucently
    // over the whole surface, which fillRectTinted does only inside an open scene.
    const ClearPlan plan = planClear(colour, clearFlags);
    DWORD flags = 0;
    if (plan.colourBuffer) flags |= D3DCLEAR_TARGET;
    if (plan.depthBuffer) flags |= D3DCLEAR_ZBUFFER;
    if (flags) device->Clear(0, nullptr, flags, D3DCOLOR(colour | 0xFF000000u), 1.0f, 0);
    if (plan.wash) fillRectTinted(colour, 0, 0, float(width), float(height));
}

// Always returns false; this renderer captures nothing.
bool Direct3DRenderer::captureScreen(TiledImage*) { return false; }

// Sends drawing into mip level 0 of a Direct3D texture and keeps the current depth surface. It
// ignores a call while a target is active, and ignores textures of any other kind.
void Direct3DRenderer::beginRenderToTexture(Texture* target) {
    auto* texture = dynamic_cast<Direct3DTexture*>(target);
    IDirect3DDevice8* device = direct3DDevice();
    if (!device || !texture || !texture->deviceTexture || renderTarget_) return;
    IDirect3DSurface8* surface = nullptr;
    if (FAILED(texture->deviceTexture->GetSurfaceLevel(0, &surface)) || !surface) return;
    if (sceneOpen) device->EndScene();
    IDirect3DSurface8* backBuffer = nullptr;
    IDirect3DSurface8* depthSurface = nullptr;
    // Both getters add a reference. These two and the surface from GetSurfaceLevel are all held
    // until endRenderToTexture releases them.
    device->GetRenderTarget(&backBuffer);
    device->GetDepthStencilSurface(&depthSurface);
    device->SetRenderTarget(surface, depthSurface);
    renderTarget_ = target;
    savedBackBuffer_ = backBuffer;
    savedDepthSurface_ = depthSurface;
    targetSurface_ = surface;
    // The viewport covers the texture, not the screen.
    applyViewport({0, 0, target->width, target->height});
    sceneOpen = SUCCEEDED(device->BeginScene());
}

// Restores the saved back buffer and depth surface, drops the three held references and reopens a
// scene. Without an active target it does nothing.
void Direct3DRenderer::endRenderToTexture() {
    IDirect3DDevice8* device = direct3DDevice();
    if (!device || !renderTarget_) return;
    if (sceneOpen) device->EndScene();
    auto* backBuffer = static_cast<IDirect3DSurface8*>(savedBackBuffer_);
    auto* depthSurface = static_cast<IDirect3DSurface8*>(savedDepthSurface_);
    device->SetRenderTarget(backBuffer, depthSurface);
    if (backBuffer) backBuffer->Release();
    if (depthSurface) depthSurface->Release();
    static_cast<IDirect3DSurface8*>(targetSurface_)->Release();
    renderTarget_ = nullptr;
    savedBackBuffer_ = savedDepthSurface_ = targetSurface_ = nullptr;
    sceneOpen = SUCCEEDED(device->BeginScene());
}
