// Texture: an image kept in memory at power-of-two size, linked into the global texture
// list; subclasses per renderer own the device side (upload and binding).
#pragma once

#include <cstdint>

#include "render/colour_matrix.h"
#include "render/render_types.h"

class ByteStream;
struct JpegImage;
struct PngImage;

class Texture;
extern Texture* gTextureList;  // every live texture, newest first

// Largest image side a texture accepts. Decoders refuse larger images, so that no size
// read from data can overflow a buffer size or exhaust memory.
inline constexpr int kMaxTextureSide = 4096;

// Smallest power of two not below size; 0 stays 0.
int paddedTextureSize(int size);

class Texture {
public:
    Texture();  // pushed at the head of gTextureList

    // ---- virtual operations, in slot order
    virtual ~Texture();
    virtual Texture* cloneWithMatrix(const ColourMatrix* matrix) = 0;
    virtual Texture* clone() = 0;
    virtual bool loadFromMemory(const char* data, unsigned length);
    virtual bool loadFromStream(ByteStream* stream);
    virtual bool setFromJpeg(JpegImage* image);
    virtual bool setFromPng(PngImage* image);
    virtual void bind(int flags) = 0;  // bit 0 set: leave the blend mode alone

    // Base part of a copy: geometry and flags of source, no pixel buffer yet.
    void copyGeometry(const Texture& source);
    // Stores one pixel of the padded buffer: as it is in 32-bit form, else packed 4:4:4:4.
    void setPixel(int x, int y, RgbaPixel pixel);

    Texture* next;                   // link of gTextureList
    int ownsPixels = 1;              // the pixel buffer is freed with the texture
    int width = 0;                   // image size in pixels
    int height = 0;
    RgbaPixel* pixels = nullptr;     // paddedWidth x paddedHeight, rows of paddedWidth
    int hasAlpha = 0;                // some pixel's alpha is below 240 (PNG only)
    int paddedWidth = 0;
    int paddedHeight = 0;
    int linearFilter = 1;            // 1 bilinear, 0 nearest
    int dirty = 0;                   // memory pixels changed since the last upload
    int pixelFormat = 0;             // 1 RgbaPixel; 0 4:4:4:4 in the low half of each element
    float texelScaleU = 1.0f;        // 1 / paddedWidth
    float texelScaleV = 1.0f;        // 1 / paddedHeight
    bool renderTarget = false;

protected:
    // A copy of this texture of class T, its image area recoloured when matrix is given.
    // Null when the pixel buffer cannot be allocated.
    template <class T>
    T* copyAs(const ColourMatrix* matrix) const {
        T* copy = new T();
        copy->copyGeometry(*this);
        if (!copy->copyPixelsFrom(*this, matrix)) {
            delete copy;
            return nullptr;
        }
        return copy;
    }

private:
    bool copyPixelsFrom(const Texture& source, const ColourMatrix* matrix);
    // Takes over a decoded buffer of width x height pixels and pads it to powers of two.
    bool takeImage(RgbaPixel*& decoded, int imageWidth, int imageHeight, int alphaFlag);
    void freePixels();
};
