// Direct3DTexture: copies and loads mark the texture dirty, so that its next bind
// creates or refreshes the device texture.
#include "render/direct3d/direct3d_texture.h"

namespace {
Texture* markedDirty(Direct3DTexture* copy) {
    if (copy) copy->dirty = 1;
    return copy;
}
}  // namespace

Texture* Direct3DTexture::cloneWithMatrix(const ColourMatrix* matrix) {
    return markedDirty(copyAs<Direct3DTexture>(matrix));
}

Texture* Direct3DTexture::clone() { return markedDirty(copyAs<Direct3DTexture>(nullptr)); }

bool Direct3DTexture::loadFromMemory(const char* data, unsigned length) {
    const bool loaded = Texture::loadFromMemory(data, length);
    dirty = 1;
    return loaded;
}

bool Direct3DTexture::loadFromStream(ByteStream* stream) {
    const bool loaded = Texture::loadFromStream(stream);
    dirty = 1;
    return loaded;
}

bool Direct3DTexture::setFromPng(PngImage* image) {
    const bool taken = Texture::setFromPng(image);
    dirty = 1;
    return taken;
}
