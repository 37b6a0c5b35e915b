// Direct3DRenderer, render states: the reset of the fixed device state, depth, colour,
// translation, clip viewport, cull, depth mode, blend, alpha test and lighting, each
// behind its cache.
#include <cstring>

#include "render/direct3d/clip_viewport.h"
#include "render/direct3d/depth_mode_changes.h"
#include "render/direct3d/direct3d_colour_rules.h"
#include "render/direct3d/win32/direct3d_globals.h"
#include "render/direct3d/win32/direct3d_renderer.h"

namespace {
// Written directly by resetState; not a request the alpha-test cache can describe.
constexpr DWORD kResetAlphaReference = 8;
}  // namespace

// The cache is cleared even when there is no device, so the next bind always reaches SetTexture;
// nothing is sent when no texture is cached.
void Direct3DRenderer::unbindTexture() {
    if (!currentTexture) return;
    if (IDirect3DDevice8* device = direct3DDevice()) device->SetTexture(0, nullptr);
    currentTexture = nullptr;
}

// The request is stored in viewport before any check, so it is kept even while the API is not
// ready, the device is missing or the rect counts as empty; in those cases the device viewport is
// left as it was. When a scene is open, SetViewport is bracketed by EndScene and BeginScene, and a
// failed BeginScene leaves sceneOpen false. Depth always spans 0 to 1.
void Direct3DRenderer::applyViewport(const IntRect& r) {
    viewport = r;
    IDirect3DDevice8* device = direct3DDevice();
    if (!apiReady || !device || isEmptyClip(r)) return;
    D3DVIEWPORT8 vp{DWORD(r.x), DWORD(r.y), DWORD(r.w), DWORD(r.h), 0.0f, 1.0f};
    if (sceneOpen) device->EndScene();
    device->SetViewport(&vp);
    if (sceneOpen) sceneOpen = SUCCEEDED(device->BeginScene());
}

// The base reset and the full-size viewport come first and always happen; without a ready API and
// device, none of the device state or caches below change. After that, each fixed state is written
// to the device and the matching cache is set to the same value, so later setters compare against
// what the device really holds.
void Direct3DRenderer::resetState(int w, int h) {
    Renderer::resetState(w, h);
    viewport = {0, 0, w, h};
    IDirect3DDevice8* device = direct3DDevice();
    if (!apiReady || !device) return;
    device->SetTexture(0, nullptr);
    currentTexture = nullptr;
    applyViewport(viewport);
    const struct {
        D3DRENDERSTATETYPE state;
        DWORD value;
    } states[] = {
        {D3DRS_FILLMODE, D3DFILL_SOLID},
        {D3DRS_CLIPPING, TRUE},
        {D3DRS_CLIPPLANEENABLE, 0},
        {D3DRS_LIGHTING, FALSE},
        {D3DRS_AMBIENT, 0},
        {D3DRS_SPECULARENABLE, FALSE},
        {D3DRS_LOCALVIEWER, FALSE},
        {D3DRS_SHADEMODE, D3DSHADE_GOURAUD},
        {D3DRS_COLORVERTEX, TRUE},
        {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1},
        {D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_COLOR1},
        {D3DRS_SPECULARMATERIALSOURCE, D3DMCS_MATERIAL},
        {D3DRS_ZENABLE, D3DZB_TRUE},
        {D3DRS_ZWRITEENABLE, TRUE},
        {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
        {D3DRS_ZBIAS, 0},
        {D3DRS_ALPHABLENDENABLE, TRUE},
        {D3DRS_BLENDOP, D3DBLENDOP_ADD},
        {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
        {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA},
        {D3DRS_ALPHATESTENABLE, TRUE},
        {D3DRS_ALPHAREF, kResetAlphaReference},
        {D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL},
    };
    // Every entry is written unconditionally, in table order, whatever the device held before.
    for (const auto& s : states) device->SetRenderState(s.state, s.value);
    // These mirror the lighting entries above: bit 0 clear matches LIGHTING FALSE, and ambient 0
    // is marked as set, so setAmbientColour(0) after a reset sends nothing.
    lightingFlags = 0;
    ambientColour = 0;
    ambientColourSet = true;
    const struct {
        D3DTEXTURESTAGESTATETYPE state;
        DWORD value;
    } stages[] = {
        {D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE},
        {D3DTSS_COLOROP, D3DTOP_MODULATE},
        {D3DTSS_COLORARG1, D3DTA_TEXTURE},
        {D3DTSS_COLORARG2, D3DTA_DIFFUSE},
        {D3DTSS_ALPHAOP, D3DTOP_MODULATE},
        {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
        {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
        {D3DTSS_MINFILTER, D3DTEXF_LINEAR},
        {D3DTSS_MAGFILTER, D3DTEXF_LINEAR},
        {D3DTSS_MIPFILTER, D3DTEXF_NONE},
    };
    // Only stage 0 is configured.
    for (const auto& s : stages) device->SetTextureStageState(0, s.state, s.value);
    // Value 3 has bit 0 set, which bind reads as linear, matching the LINEAR min and mag filters
    // written above; a texture wanting point filtering therefore triggers a write.
    gTextureFilterState = 3;
    // Records the less-or-equal compare written above, so setDepthMode with the same flags is
    // skipped.
    gDepthModeState = kDepthCompareLessEqual;
    // Matches ALPHABLENDENABLE TRUE with INVSRCALPHA as the destination blend.
    gBlendModeState = kBlendAlpha;
    blendEnabled = 1;
    // The alpha test now passes alpha 8 and above, which no (function, reference)
    // request names: the next request must reach the device whatever it is.
    alphaTest = kAlphaTestUnset;
    device->SetTexture(0, nullptr);
}

void Direct3DRenderer::setDepth(float layer) {
    Renderer::setDepth(layer);
    vertexDepth = vertexDepthForLayer(layer);
}

// Writes the device without checking any cache. An unset depth-mode cache stays unset; otherwise
// enabling clears the kDepthWritesOff bit and disabling sets it.
void Direct3DRenderer::setDepthWrite(bool enable) {
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return;
    device->SetRenderState(D3DRS_ZWRITEENABLE, enable ? TRUE : FALSE);
    // Keep the depth-mode cache truthful, or a later equal-looking mode would be skipped.
    if (gDepthModeState != kStateUnset) {
        gDepthModeState = enable ? gDepthModeState & ~uint32_t(kDepthWritesOff) : gDepthModeState | kDepthWritesOff;
    }
}

// Global alpha is folded in first, so the blend mode follows the alpha actually drawn: the blend
// state is updated before the colour is stored.
void Direct3DRenderer::setColour(ArgbColour c) {
    const ArgbColour folded = foldGlobalAlpha(c, globalAlpha);
    setBlendMode(blendModeForAlpha(alphaOf(folded)));
    colour = folded;
}

// Offsets accumulate; vertexOffset receives the running total rather than this call's delta.
void Direct3DRenderer::translate(float dx, float dy) {
    translation.x += dx;
    translation.y += dy;
    vertexOffset = translation;
}

// The rect is clamped to the renderer's width and height before comparing, so two requests that
// clamp alike count as equal. clipEmpty is updated even when the renderer is not usable, but the
// viewport is applied only when it is.
void Direct3DRenderer::setClipRect(int x, int y, int w, int h) {
    const IntRect r = clampClipRect(x, y, w, h, width, height);
    if (std::memcmp(&r, &clipRect, sizeof r) == 0) return;
    clipRect = r;
    clipEmpty = isEmptyClip(r);
    if (usable()) applyViewport(r);
}

// Without a device the cache keeps its old value, so the same request is retried on the next call.
void Direct3DRenderer::setCullMode(int mode) {
    if (mode == cullMode) return;
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return;
    // kCullClockwise maps to D3DCULL_CW and kCullCounterClockwise to D3DCULL_CCW; any other mode
    // turns culling off.
    const DWORD cull = mode == kCullClockwise ? D3DCULL_CW : mode == kCullCounterClockwise ? D3DCULL_CCW : D3DCULL_NONE;
    device->SetRenderState(D3DRS_CULLMODE, cull);
    cullMode = mode;
}

// depthModeChanges compares the cached flags with the new ones and reports each field separately:
// a negative zEnable or zWrite means no write. Only the two named compare functions send ZFUNC, so
// any other zFunction leaves ZFUNC unchanged.
void Direct3DRenderer::setDepthMode(int flags) {
    IDirect3DDevice8* device = direct3DDevice();
    if (uint32_t(flags) == gDepthModeState || !usable()) return;
    const DepthModeChanges c = depthModeChanges(int(gDepthModeState), flags);
    if (c.zEnable >= 0) device->SetRenderState(D3DRS_ZENABLE, c.zEnable ? D3DZB_TRUE : D3DZB_FALSE);
    if (c.zFunction == kDepthCompareLess) device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
    if (c.zFunction == kDepthCompareLessEqual) device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    if (c.zWrite >= 0) device->SetRenderState(D3DRS_ZWRITEENABLE, c.zWrite ? TRUE : FALSE);
    // The cache is updated only after the writes, and only when the call got past the usability
    // check.
    gDepthModeState = uint32_t(flags);
}

// updateBlendModeState decides whether anything changed and updates gBlendModeState; the
// kBlendLock bit is masked off to get the mode actually drawn. blendEnabled follows even without a
// device. This method never writes SRCBLEND, so the source factor stays at SRCALPHA from
// resetState, and only DESTBLEND switches: ONE for additive, INVSRCALPHA otherwise.
void Direct3DRenderer::setBlendMode(int mode) {
    if (!updateBlendModeState(mode)) return;
    const int effective = gBlendModeState & ~kBlendLock;
    blendEnabled = effective != kBlendOff;
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return;
    if (effective == kBlendOff) {
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
        return;
    }
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_DESTBLEND, effective == kBlendAdditive ? D3DBLEND_ONE : D3DBLEND_INVSRCALPHA);
}

void Direct3DRenderer::setAlphaTest(int func, int reference) {
    // The cache key holds the function in the high 16 bits and only the low byte of the reference,
    // so func 1 with reference 128 gives 0x10080, and a reference of 0x180 produces the same key
    // as 128.
    const uint32_t wanted = (uint32_t(func) << 16) | uint32_t(reference & 0xFF);
    if (wanted == alphaTest) return;
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return;
    // Any function other than greater or less turns the test off and sets ALWAYS, yet the
    // reference is still cached and written.
    if (func == kAlphaTestGreater || func == kAlphaTestLess) {
        device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
        device->SetRenderState(D3DRS_ALPHAFUNC, func == kAlphaTestGreater ? D3DCMP_GREATER : D3DCMP_LESS);
    } else {
        device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_ALWAYS);
    }
    // ALPHAREF is written only when the cache is unset or the reference byte changed, so switching
    // only the function does not resend the reference.
    if (alphaTest == kAlphaTestUnset || (alphaTest & 0xFF) != uint32_t(reference & 0xFF)) {
        device->SetRenderState(D3DRS_ALPHAREF, DWORD(reference & 0xFF));
    }
    alphaTest = wanted;
}

// Bit 0 of lightingFlags mirrors D3DRS_LIGHTING; without a device the flag stays unchanged, so a
// later call retries.
void Direct3DRenderer::enableLighting() {
    if (lightingFlags & 1) return;
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return;
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    lightingFlags |= 1;
}

void Direct3DRenderer::disableLighting() {
    if (!(lightingFlags & 1)) return;
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return;
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    lightingFlags &= ~1;
}

// The description is byte-copied into D3DLIGHT8; the static_assert checks only that the two sizes
// are equal. The light is then enabled. The index is not range-checked, and a null light does
// nothing.
void Direct3DRenderer::setLight(int index, const LightDesc* light) {
    IDirect3DDevice8* device = direct3DDevice();
    if (!device || !light) return;
    static_assert(sizeof(LightDesc) == sizeof(D3DLIGHT8));
    D3DLIGHT8 d3dLight;
    std::memcpy(&d3dLight, light, sizeof d3dLight);
    device->SetLight(DWORD(index), &d3dLight);
    device->LightEnable(DWORD(index), TRUE);
}

void Direct3DRenderer::disableLight(int index) {
    if (IDirect3DDevice8* device = direct3DDevice()) device->LightEnable(DWORD(index), FALSE);
}

// The call is ignored while lighting is off, and that colour is not remembered, so an ambient
// colour must be set after enableLighting to take effect.
void Direct3DRenderer::setAmbientColour(ArgbColour c) {
    if (!(lightingFlags & 1) || (ambientColourSet && c == ambientColour)) return;
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return;
    device->SetRenderState(D3DRS_AMBIENT, c);
    ambientColour = c;
    ambientColourSet = true;
}
