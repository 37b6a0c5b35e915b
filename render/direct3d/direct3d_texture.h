// Direct3DTexture: a texture whose device side is a Direct3D 8 texture, created and
// uploaded lazily at its first bind and again whenever its memory pixels change.
#pragma once

#include "render/texture.h"

struct IDirect3DTexture8;
struct IDirect3DSurface8;

class Direct3DTexture final : public Texture {
public:
    Texture* cloneWithMatrix(const ColourMatrix* matrix) override;
    Texture* clone() override;
    bool loadFromMemory(const char* data, unsigned length) override;
    bool loadFromStream(ByteStream* stream) override;
    bool setFromPng(PngImage* image) override;
    void bind(int flags) override;

    IDirect3DTexture8* deviceTexture = nullptr;       // null until created
    IDirect3DSurface8* renderTargetSurface = nullptr; // reserved for render-to-texture
};
