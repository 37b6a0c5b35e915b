// PNG decoding through libpng: palette, grey+alpha, RGB and RGBA images become RgbaPixel
// rows; 16-bit samples are reduced to 8 bits; plain grey without transparency is refused.
#include "render/png_image.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "render/pixel_buffer.h"
#include "render/texture.h"

namespace {
constexpr unsigned kOpaqueAlpha = 240;  // alphas at or above it count as opaque
constexpr png_alloc_size_t kMaxPngChunkBuffer = 64 * 1024;

// libpng read callback of the memory form: never reads past the data.
void pngReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    PngImage* image = static_cast<PngImage*>(png_get_io_ptr(png));
    const size_t remaining = size_t(image->start + image->length - image->cursor);
    if (count > remaining) png_error(png, "PNG data ends early");
    std::memcpy(out, image->cursor, count);
    image->cursor += count;
}

// Fills image->pixels from the expanded rows; false for an unsupported layout.
bool convertRows(PngImage* image, png_bytepp rows, int width, int height, int channels, int bitDepth) {
    if (bitDepth != 8 || (channels != 2 && channels != 3 && channels != 4) || !rows) return false;
    freePixels(image->pixels);
    image->pixels = allocatePixels(size_t(width) * size_t(height));
    if (!image->pixels) return false;
    image->width = width;
    image->height = height;
    image->flags = 0;
    bool translucent = false;
    for (int y = 0; y < height; ++y) {
        const png_byte* in = rows[y];
        RgbaPixel* out = image->pixels + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x, in += channels, ++out) {
            if (channels == 2) {
                *out = {in[0], in[0], in[0], in[1]};
            } else {
                *out = {in[0], in[1], in[2], channels == 4 ? in[3] : png_byte(255)};
            }
            translucent |= out->a < kOpaqueAlpha;
        }
    }
    image->flags = translucent ? 1 : 0;
    return true;
}

// Only plain data lives in this frame: libpng errors longjmp back into it.
bool decodePng(PngImage* image, FILE* file) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_user_limits(png, kMaxTextureSide, kMaxTextureSide);
    // The game reads no text, profile or other ancillary data: such chunks are skipped
    // unread, and no chunk may ask for a buffer beyond what a palette or tRNS needs, so a
    // declared length cannot make the decoder allocate and clear memory for nothing.
    static const png_byte kSkipped[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf\0tIME\0pCAL\0sCAL\0hIST\0";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped, int(sizeof kSkipped / 5));
    png_set_chunk_malloc_max(png, kMaxPngChunkBuffer);
    if (file)
        png_init_io(png, file);
    else
        png_set_read_fn(png, image, pngReadFromMemory);
    png_read_png(png, info, PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_STRIP_16, nullptr);
    const bool converted = convertRows(image, png_get_rows(png, info), int(png_get_image_width(png, info)),
                                       int(png_get_image_height(png, info)), png_get_channels(png, info),
                                       png_get_bit_depth(png, info));
    if (!file) {
        png_set_read_fn(png, nullptr, nullptr);
        image->consumed = int(image->cursor - image->start);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return converted;
}
}  // namespace

PngImage::~PngImage() { freePixels(pixels); }

bool PngImage::loadFromFile(FILE* file) { return file && decodePng(this, file); }

bool PngImage::loadFromMemory(const char* data, unsigned dataLength) {
    if (!data || dataLength < kPngMinLength || dataLength > kPngMaxLength) return false;
    start = cursor = data;
    length = int(dataLength);
    return decodePng(this, nullptr);
}
