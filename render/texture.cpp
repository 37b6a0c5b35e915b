// Texture base: the global list, padding of decoded images, copies and single pixels.
#include "render/texture.h"

#include <cstring>

#include "render/jpeg_image.h"
#include "render/pixel_buffer.h"
#include "render/png_image.h"
#include "render/renderer.h"

// Head of an intrusive singly linked list of every live Texture, newest first; the constructor
// pushes onto it and the destructor unlinks from it, so the list needs no separate storage.
Texture* gTextureList = nullptr;

int paddedTextureSize(int size) {
    int padded = 1;
    while (padded < size) padded <<= 1;
    // For size 0 or below the loop leaves padded at 1, so the size check picks 0 instead;
    // otherwise, for example, 300 doubles through 256 to 512, and 256 stays 256.
    return size <= 0 ? 0 : padded;
}

// The base part is built before any subclass, so a texture is on the list from the start of its
// construction.
Texture::Texture() : next(gTextureList) { gTextureList = this; }

Texture::~Texture() {
    // Walking the link pointers rather than the nodes lets one assignment unlink this texture,
    // whether it is the list head or in the middle.
    for (Texture** link = &gTextureList; *link; link = &(*link)->next) {
        if (*link == this) {
            *link = next;
            break;
        }
    }
    // A later texture may reuse this address: the renderer must not take it as bound.
    if (gCurrentRenderer) gCurrentRenderer->forgetTexture(this);
    // Runs after unlinking, so the list never names a texture whose buffer is already gone.
    freePixels();
}

void Texture::freePixels() {
    // Calls the global ::freePixels, not this member, and only for an owned buffer; pixels is
    // cleared in both cases, so a later call never frees the same buffer twice.
    if (ownsPixels) ::freePixels(pixels);
    pixels = nullptr;
}

void Texture::copyGeometry(const Texture& source) {
    // A copy always owns its own buffer in 32-bit RgbaPixel form and is never a render target;
    // pixels is not touched here and is filled by copyPixelsFrom afterwards.
    ownsPixels = 1;
    width = source.width;
    height = source.height;
    hasAlpha = source.hasAlpha;
    paddedWidth = source.paddedWidth;
    paddedHeight = source.paddedHeight;
    linearFilter = source.linearFilter;
    dirty = source.dirty;
    texelScaleU = source.texelScaleU;
    texelScaleV = source.texelScaleV;
    pixelFormat = 1;
    renderTarget = false;
}

bool Texture::copyPixelsFrom(const Texture& source, const ColourMatrix* matrix) {
    // A source without pixels still counts as a copy, one whose pixels stay null.
    if (!source.pixels) return true;
    const size_t count = size_t(source.paddedWidth) * size_t(source.paddedHeight);
    pixels = allocatePixels(count);
    if (!pixels) return false;
    // The whole padded buffer is copied as it is; only the width x height image area below is then
    // recoloured, so the padding keeps the source's values.
    std::memcpy(pixels, source.pixels, count * sizeof(RgbaPixel));
    if (matrix) {
        // Uses this texture's width and height, so copyGeometry must already have run, as copyAs
        // does.
        for (int y = 0; y < height; ++y) {
            // Rows start paddedWidth elements apart because the buffer is stored at its padded
            // size.
            RgbaPixel* row = pixels + size_t(y) * size_t(paddedWidth);
            // The matrix writes the new pixel through the pointer, given the pixel's coordinates
            // and its old value.
            for (int x = 0; x < width; ++x) matrix->apply(&row[x], x, y, row[x]);
        }
    }
    return true;
}

void Texture::setPixel(int x, int y, RgbaPixel pixel) {
    // The bounds are the padded size, so padding pixels can be written too; a missing buffer or a
    // point outside is ignored without a report.
    if (!pixels || x < 0 || y < 0 || x >= paddedWidth || y >= paddedHeight) return;
    RgbaPixel& target = pixels[size_t(y) * size_t(paddedWidth) + size_t(x)];
    if (pixelFormat == 1) {
        target = pixel;
        return;
    }
    // Keeps the top four bits of each channel, with alpha in bits 12 to 15, then red, green and
    // blue: a=0xFF, r=0x80, g=0x40, b=0x10 packs to 0xF841.
    const uint32_t packed = uint32_t(pixel.a >> 4) << 12 | uint32_t(pixel.r >> 4) << 8 |
                            uint32_t(pixel.g >> 4) << 4 | uint32_t(pixel.b >> 4);
    std::memcpy(&target, &packed, sizeof packed);  // the 16-bit value in the element's low half
}

bool Texture::takeImage(RgbaPixel*& decoded, int imageWidth, int imageHeight, int alphaFlag) {
    // On refusal the caller still holds decoded and the texture is unchanged.
    if (!decoded || imageWidth <= 0 || imageHeight <= 0 || imageWidth > kMaxTextureSide ||
        imageHeight > kMaxTextureSide)
        return false;
    const int padW = paddedTextureSize(imageWidth);
    const int padH = paddedTextureSize(imageHeight);
    RgbaPixel* buffer = decoded;
    // An image already at power-of-two size is adopted as it is; otherwise each row is copied to
    // the start of a padW-wide row, for example 300 x 200 into 512 x 256, with row y at offset y *
    // 512.
    if (padW != imageWidth || padH != imageHeight) {
        buffer = allocatePixels(size_t(padW) * size_t(padH));
        // If allocation fails, decoded is still the caller's and the old image stays in place.
        if (!buffer) return false;
        for (int y = 0; y < imageHeight; ++y)
            std::memcpy(buffer + size_t(y) * size_t(padW), decoded + size_t(y) * size_t(imageWidth),
                        size_t(imageWidth) * sizeof(RgbaPixel));
        ::freePixels(decoded);
    }
    // Cleared on both paths, so the caller's image no longer points at a buffer the texture now
    // holds or that was just freed.
    decoded = nullptr;
    // The old buffer goes only once the new one is ready, so a refused image leaves the previous
    // one intact.
    freePixels();
    ownsPixels = 1;
    width = imageWidth;
    height = imageHeight;
    hasAlpha = alphaFlag;
    pixelFormat = 1;
    paddedWidth = padW;
    paddedHeight = padH;
    pixels = buffer;
    dirty = 1;
    // The step of one texel in the padded texture: a padded width of 512 gives 0.001953125.
    texelScaleU = 1.0f / float(padW);
    texelScaleV = 1.0f / float(padH);
    return true;
}

bool Texture::setFromPng(PngImage* image) {
    // Bit 0 of the PNG flags becomes hasAlpha.
    return takeImage(image->pixels, image->width, image->height, image->flags & 1);
}

// A JPEG is taken as having no alpha.
bool Texture::setFromJpeg(JpegImage* image) { return takeImage(image->pixels, image->width, image->height, 0); }
