// Texture loading: recognise the image format and hand the decoded image to the texture.
#include <cstdint>

#include "render/image_header.h"
#include "render/jpeg_image.h"
#include "render/png_image.h"
#include "render/texture.h"

bool Texture::loadFromMemory(const char* data, unsigned length) {
    if (!data || length <= 3) return false;
    const ImageHeader header = readImageHeader(reinterpret_cast<const unsigned char*>(data), length);
    const char* image = data + header.length;
    const unsigned imageLength = length - unsigned(header.length);
    if (header.type == kImageTypeJpeg) {
        JpegImage jpeg;
        if (!jpeg.loadFromMemory(image, imageLength)) return false;
        return setFromJpeg(&jpeg);
    }
    PngImage png;
    if (!png.loadFromMemory(image, imageLength)) return false;
    return setFromPng(&png);
}

// Stream loading arrives with the byte streams.
bool Texture::loadFromStream(ByteStream*) { return false; }
