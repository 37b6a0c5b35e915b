// Texture loading: recognise the image format and hand the decoded image to the texture.
#include <cstdint>
#include <cstdio>

#include "core/file_stream.h"
#include "core/memory_stream.h"

#include "render/image_header.h"
#include "render/jpeg_image.h"
#include "render/png_image.h"
#include "render/texture.h"

bool Texture::loadFromMemory(const char* data, unsigned length) {
    // Anything of 3 bytes or fewer is refused before the header is read.
    if (!data || length <= 3) return false;
    const ImageHeader header = readImageHeader(reinterpret_cast<const unsigned char*>(data), length);
    // The decoder is given only the bytes after the header, whose length readImageHeader reports.
    const char* image = data + header.length;
    const unsigned imageLength = length - unsigned(header.length);
    // Only a JPEG type goes to the JPEG decoder; every other type is tried as PNG.
    if (header.type == kImageTypeJpeg) {
        JpegImage jpeg;
        return jpeg.loadFromMemory(image, imageLength) && setFromJpeg(&jpeg);
    }
    PngImage png;
    return png.loadFromMemory(image, imageLength) && setFromPng(&png);
}

bool Texture::loadFromStream(ByteStream* stream) {
    if (!stream) return false;
    // Any stream that is not a file is handled as a memory stream, and only its unread part, from
    // position to end, is handed to loadFromMemory.
    if (stream->kind() != StreamKind::File) {
        MemoryStream* memory = static_cast<MemoryStream*>(stream);
        if (!memory->data || stream->end < stream->position) return false;
        return loadFromMemory(memory->data + stream->position, unsigned(stream->end - stream->position));
    }
    FileStream* file = static_cast<FileStream*>(stream);
    // The header is read as raw bytes, so the stream's byte-order flag cannot hide it.
    unsigned char head[kImageHeaderLength];
    if (!file->data || !stream->tryReadBlock(head, 1, int(kImageHeaderLength))) return false;
    int type = 0;
    // A tagged header "IMG" carries the image type in its fourth byte and is then skipped.
    if (head[0] == 'I' && head[1] == 'M' && head[2] == 'G') {
        type = head[3];
    } else {
        // An untagged header is part of the image, so the stream moves back by the header length
        // and the decoder reads those bytes again; the bytes FF D8 FF E0 mark a JPEG.
        stream->seek(stream->position - int(kImageHeaderLength) - stream->origin);
        type = (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF && head[3] == 0xE0) ? kImageTypeJpeg : 0;
    }
    // The decoders read the FILE directly, so it is placed at the stream's position first.
    if (std::fseek(file->data, stream->position, SEEK_SET) != 0) return false;
    if (type == kImageTypeJpeg) {
        JpegImage jpeg;
        return jpeg.loadFromFile(file->data) && setFromJpeg(&jpeg);
    }
    PngImage png;
    return png.loadFromFile(file->data) && setFromPng(&png);
}
