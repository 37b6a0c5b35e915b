// JPEG decoding through libjpeg: colour and grey images become RGB rows, stored as
// RgbaPixel with alpha 255; library errors come back through a jump buffer.
#include "render/jpeg_image.h"

#include <csetjmp>

#include <jpeglib.h>
#include <jerror.h>

#include "render/jpeg_memory_source.h"
#include "render/pixel_buffer.h"
#include "render/texture.h"

namespace {
struct JpegErrorManager {
    jpeg_error_mgr manager;  // first, so the library's pointer is also ours
    jmp_buf jump;
};

// Replaces libjpeg's error_exit: report the message, then return to the loader.
void jpegErrorExit(j_common_ptr decompressor) {
    (*decompressor->err->output_message)(decompressor);
    longjmp(reinterpret_cast<JpegErrorManager*>(decompressor->err)->jump, 1);
}

// Only plain data lives in this frame: libjpeg errors longjmp back into it.
bool decodeJpeg(JpegImage* image, FILE* file, const char* data, unsigned length) {
    jpeg_decompress_struct decompressor;
    JpegErrorManager errors;
    decompressor.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegErrorExit;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&decompressor);
        freePixels(image->pixels);
        image->pixels = nullptr;
        return false;
    }
    jpeg_create_decompress(&decompressor);
    if (file)
        jpeg_stdio_src(&decompressor, file);
    else
        setJpegMemorySource(&decompressor, data, length);
    jpeg_read_header(&decompressor, TRUE);
    if (decompressor.image_width > unsigned(kMaxTextureSide) || decompressor.image_height > unsigned(kMaxTextureSide))
        ERREXIT1(&decompressor, JERR_IMAGE_TOO_BIG, unsigned(kMaxTextureSide));
    decompressor.out_color_space = JCS_RGB;  // grey is expanded to R = G = B
    jpeg_start_decompress(&decompressor);
    if (decompressor.output_components != 3) ERREXIT(&decompressor, JERR_BAD_J_COLORSPACE);

    const int width = int(decompressor.output_width);
    const int height = int(decompressor.output_height);
    freePixels(image->pixels);
    image->pixels = allocatePixels(size_t(width) * size_t(height));
    if (!image->pixels) ERREXIT1(&decompressor, JERR_OUT_OF_MEMORY, 0);
    image->width = width;
    image->height = height;
    JSAMPARRAY row = (*decompressor.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decompressor), JPOOL_IMAGE,
                                                        JDIMENSION(width * 3), 1);
    while (decompressor.output_scanline < decompressor.output_height) {
        if (jpeg_read_scanlines(&decompressor, row, 1) != 1) ERREXIT(&decompressor, JERR_INPUT_EOF);
        RgbaPixel* out = image->pixels + size_t(decompressor.output_scanline - 1) * size_t(width);
        const JSAMPLE* in = row[0];
        for (int x = 0; x < width; ++x, in += 3) out[x] = {in[0], in[1], in[2], 255};
    }
    jpeg_finish_decompress(&decompressor);
    jpeg_destroy_decompress(&decompressor);
    return true;
}
}  // namespace

JpegImage::~JpegImage() { freePixels(pixels); }

bool JpegImage::loadFromFile(FILE* file) { return file && decodeJpeg(this, file, nullptr, 0); }

bool JpegImage::loadFromMemory(const char* data, unsigned length) {
    return data && decodeJpeg(this, nullptr, data, length);
}
