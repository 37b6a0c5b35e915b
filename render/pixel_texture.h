// PixelTexture: a texture kept in memory only, for RendererKind::PixelsOnly; binding does nothing.
#pragma once

#include "render/texture.h"

class PixelTexture final : public Texture {
public:
    Texture* cloneWithMatrix(const ColourMatrix* matrix) override { return copyAs<PixelTexture>(matrix); }
    Texture* clone() override { return copyAs<PixelTexture>(nullptr); }
    void bind(int) override {}
};
