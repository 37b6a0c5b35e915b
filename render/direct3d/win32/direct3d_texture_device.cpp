// The device side of Direct3DTexture: lazy creation, upload with per-format conversion,
// binding with the filter cache, and release and restore around device resets.
#include "render/direct3d/direct3d_texture.h"
#include "render/direct3d/texel_conversion.h"
#include "render/direct3d/win32/direct3d_globals.h"
#include "render/renderer.h"

namespace {
// Min and mag filters on stage 0 are set together; the mip filter is left untouched.
void setStageFilter(IDirect3DDevice8* device, bool linear) {
    const DWORD filter = linear ? D3DTEXF_LINEAR : D3DTEXF_POINT;
    device->SetTextureStageState(0, D3DTSS_MINFILTER, filter);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, filter);
}

// Walks gTextureList and skips any texture that is not a Direct3DTexture; the walk stops as soon
// as f returns false.
template <class F>
void forEachDirect3DTexture(F f) {
    for (Texture* t = gTextureList; t; t = t->next) {
        if (auto* d3d = dynamic_cast<Direct3DTexture*>(t)) {
            if (!f(*d3d)) return;
        }
    }
}
}  // namespace

Direct3DTexture::~Direct3DTexture() { releaseDeviceObjects(); }

// Both pointers are nulled after Release, so a second call finds nothing and does nothing.
void Direct3DTexture::releaseDeviceObjects() {
    if (deviceTexture) deviceTexture->Release();
    if (renderTargetSurface) renderTargetSurface->Release();
    deviceTexture = nullptr;
    renderTargetSurface = nullptr;
}

bool Direct3DTexture::createOrUpload() {
    // The 4444 format is chosen when the depth is 16-bit or gShaderCapsLevel is at most 1. create
    // reports Done during a device reset without making anything, so true here does not guarantee
    // a device texture.
    if (!deviceTexture) return create(gBitDepth16 || gShaderCapsLevel <= 1) == DeviceTextureResult::Done;
    if (!upload()) return false;
    dirty = 0;
    return true;
}

// Render targets get a single X8R8G8B8 level in the default pool; other textures get a full mip
// chain (0 levels) in the managed pool. Old objects are released before creating, and a failed
// upload turns the result into Refused.
DeviceTextureResult Direct3DTexture::create(bool use4444) {
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return DeviceTextureResult::Refused;
    if (gDeviceResetting) return DeviceTextureResult::Done;
    if (paddedWidth == 0 || paddedHeight == 0) return DeviceTextureResult::NothingToCreate;
    releaseDeviceObjects();
    HRESULT made;
    if (renderTarget) {
        made = device->CreateTexture(paddedWidth, paddedHeight, 1, D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8,
                                     D3DPOOL_DEFAULT, &deviceTexture);
    } else {
        made = device->CreateTexture(paddedWidth, paddedHeight, 0, 0, use4444 ? D3DFMT_A4R4G4B4 : D3DFMT_A8R8G8B8,
                                     D3DPOOL_MANAGED, &deviceTexture);
    }
    if (FAILED(made) || !deviceTexture) {
        deviceTexture = nullptr;
        return DeviceTextureResult::Refused;
    }
    if (!upload()) return DeviceTextureResult::Refused;
    dirty = 0;
    return DeviceTextureResult::Done;
}

// Converts the pixels into level 0 using the device's actual format and pitch. Unlock is attempted
// whenever the lock succeeded. A failed conversion, null pixels or a failed unlock releases the
// device objects so the next bind re-creates them; a failed GetLevelDesc or LockRect returns false
// but keeps the objects.
bool Direct3DTexture::upload() {
    if (!deviceTexture) return false;
    D3DSURFACE_DESC desc;
    D3DLOCKED_RECT locked;
    if (FAILED(deviceTexture->GetLevelDesc(0, &desc))) return false;
    if (FAILED(deviceTexture->LockRect(0, &locked, nullptr, 0)) || !locked.pBits) return false;
    const bool converted = pixels && convertTexels(fromD3DFormat(desc.Format), hasAlpha != 0, pixels, paddedWidth,
                                                   paddedHeight, paddedWidth, static_cast<uint8_t*>(locked.pBits),
                                                   locked.Pitch);
    const bool unlocked = SUCCEEDED(deviceTexture->UnlockRect(0));
    if (converted && unlocked) return true;
    releaseDeviceObjects();
    return false;
}

void Direct3DTexture::bind(int flags) {
    IDirect3DDevice8* device = direct3DDevice();
    Renderer* renderer = gCurrentRenderer;
    if (!device || !renderer) return;
    // A dirty or missing device texture is rebuilt before binding.
    if (dirty || !deviceTexture) createOrUpload();
    // SetTexture is skipped when the renderer already caches this texture. After a failure the
    // texture is rebuilt and set once more, and the renderer records it whatever that second call
    // returns.
    if (renderer->currentTexture != this) {
        if (FAILED(device->SetTexture(0, deviceTexture))) {
            // The stage must take the fresh texture too, or later binds would skip it.
            releaseDeviceObjects();
            createOrUpload();
            device->SetTexture(0, deviceTexture);
        }
        renderer->currentTexture = this;
    }
    const bool linear = linearFilter != 0;
    // Bit 0 of gTextureFilterState means linear; the filters are written only when the cache is
    // unset or its bit differs.
    if (gTextureFilterState == kStateUnset || bool(gTextureFilterState & 1) != linear) {
        setStageFilter(device, linear);
        gTextureFilterState = linear ? 1 : 0;
    }
    // Bit 0 of flags keeps the current blend mode; otherwise the blend mode is chosen from
    // hasAlpha.
    if (!(flags & 1)) renderer->setBlendMode(hasAlpha ? kBlendAlpha : kBlendOff);
}

// Unbinds stage 0 and clears the renderer's cache, so the next bind reaches SetTexture; managed
// resources are discarded. Only with releaseObjects is every Direct3D texture's object released.
void releaseAllD3DTextures(bool releaseObjects) {
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return;
    device->SetTexture(0, nullptr);
    if (gCurrentRenderer) gCurrentRenderer->currentTexture = nullptr;
    device->ResourceManagerDiscardBytes(0);
    if (!releaseObjects) return;
    forEachDirect3DTexture([](Direct3DTexture& t) {
        t.releaseDeviceObjects();
        return true;
    });
}

// Textures that still have objects are re-uploaded; a failed upload here does not make the result
// false. Missing ones are created in the requested format, then in the other one. NothingToCreate
// counts as success, and only a texture refused in both formats stops the walk and returns false.
bool restoreAllD3DTextures(bool use4444) {
    if (IDirect3DDevice8* device = direct3DDevice()) device->ResourceManagerDiscardBytes(0);
    bool restored = true;
    forEachDirect3DTexture([&](Direct3DTexture& t) {
        if (t.deviceTexture) {
            if (t.upload()) t.dirty = 0;
            return true;
        }
        if (t.create(use4444) != DeviceTextureResult::Refused) return true;
        if (t.create(!use4444) != DeviceTextureResult::Refused) return true;
        restored = false;
        return false;
    });
    return restored;
}
