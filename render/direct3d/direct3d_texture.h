// Direct3DTexture: a texture whose device side is a Direct3D 8 texture, created and
// uploaded lazily at its first bind and again whenever its memory pixels change.
#pragma once

#include "render/texture.h"

struct IDirect3DTexture8;
struct IDirect3DSurface8;

// What an attempt to make the device texture came to.
enum class DeviceTextureResult {
    Done,             // made and filled, or postponed while the device is being reset
    NothingToCreate,  // the texture holds no image
    Refused,          // no device, or the device refused the texture or its filling
};

class Direct3DTexture final : public Texture {
public:
    ~Direct3DTexture() override;  // releases the device texture
    Texture* cloneWithMatrix(const ColourMatrix* matrix) override;
    Texture* clone() override;
    bool loadFromMemory(const char* data, unsigned length) override;
    bool loadFromStream(ByteStream* stream) override;
    bool setFromPng(PngImage* image) override;
    void bind(int flags) override;

    // Refreshes the device texture from the memory pixels, making it when there is none.
    bool createOrUpload();
    // Makes the device texture (A4R4G4B4 when use4444, else A8R8G8B8) and fills it.
    DeviceTextureResult create(bool use4444);
    // Converts the memory pixels into level 0 of the device texture. False when the level
    // cannot be locked (the texture stays dirty, so the next bind tries again) or its
    // format cannot be filled (the device texture is then dropped).
    bool upload();
    void releaseDeviceObjects();

    IDirect3DTexture8* deviceTexture = nullptr;       // null until created
    IDirect3DSurface8* renderTargetSurface = nullptr; // reserved for render-to-texture
};

// Around a device reset and at shutdown: drop the binding and evict managed resources;
// with releaseObjects also release every texture's device objects.
void releaseAllD3DTextures(bool releaseObjects);
// After a reset: refresh or re-make every device texture; false when one can be made in
// neither format.
bool restoreAllD3DTextures(bool use4444);
