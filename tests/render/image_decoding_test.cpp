// Image decoding: the header forms from memory and files, the PNG layouts, grey and
// colour JPEGs, broken data that must fail without reading outside it, and ancillary
// chunks that are skipped.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime calls these on every allocation and free.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

#include "core/file_stream.h"
#include "core/memory_stream.h"
#include "image_fixtures.h"
#include "render/jpeg_memory_source.h"
#include "render/pixel_texture.h"
#include "test_temp_path.h"

namespace {
// Sample functions give channel k of pixel (x, y); rgbaSample makes pixel 0 read 0, 1, 2, 255, the
// value the RGB case expects.
unsigned rgbaSample(int x, int y, int k) { return k == 3 ? 255u : unsigned(x * 10 + y + k); }
// Only column 1 has alpha 100, so pixel 0 stays opaque while the image as a whole has
// translucency.
unsigned translucentSample(int x, int y, int k) { return k == 3 ? (x == 1 ? 100u : 255u) : 50u; }
unsigned nearlyOpaqueSample(int, int, int k) { return k == 3 ? 240u : 7u; }
unsigned paletteSample(int x, int, int) { return unsigned(x % 4); }
// In the grey-and-alpha layout channel 1 is alpha (200) and channel 0 is grey, x * 20.
unsigned greySample(int x, int, int k) { return k == 1 ? 200u : unsigned(x * 20); }
// Channel 0 of pixel 0 is 0x1234, expected to reduce to its high byte 0x12; alpha 0xFFFF becomes
// 0xFF.
unsigned wideSample(int x, int, int k) { return k == 3 ? 0xFFFFu : unsigned(0x1234 * (x + 1) + k); }

// Four-byte headers of "IMG" plus a type byte, 1 for JPEG and 2 for PNG, together with the same
// bytes in reverse order.
const Bytes kImgJpeg = {'I', 'M', 'G', 1};
const Bytes kJpegGmi = {1, 'G', 'M', 'I'};
const Bytes kImgPng = {'I', 'M', 'G', 2};
const Bytes kPngGmi = {2, 'G', 'M', 'I'};

// Copies into an exact-size heap block, so ASan sees any read past the end.
bool loadExact(PixelTexture& t, const Bytes& data) {
    char* block = new char[data.size() ? data.size() : 1];
    std::copy(data.begin(), data.end(), block);
    // The block is freed right after the load, so the texture must not keep pointing into it.
    const bool loaded = t.loadFromMemory(block, unsigned(data.size()));
    delete[] block;
    return loaded;
}

bool loadThroughFile(PixelTexture& t, const Bytes& data, unsigned char byteOrderFlag = 1) {
    // The file name depends only on the data size; each file is removed again after its single
    // load.
    const std::string path = testTempPath("decode_" + std::to_string(data.size()) + ".img");
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
    FileStream* stream = openFileStream(path.c_str(), false);
    // An unopenable file counts as a failed load.
    if (!stream) return false;
    // Defaults to 1; the byte-order test passes 0 to show the header is read the same way either
    // way.
    stream->byteOrderFlag = byteOrderFlag;
    const bool loaded = t.loadFromStream(stream);
    delete stream;
    std::remove(path.c_str());
    return loaded;
}
}  // namespace

TEST(ImageDecoding, HeaderFormsFromMemoryAndFiles) {
    const Bytes png = makePng(5, 3, 6, 8, rgbaSample);
    const Bytes jpeg = makeJpeg(9, 7, 3);
    struct Case {
        const char* what;
        Bytes data;
        bool fromFile;
        bool decodes;
        int width;
    };
    // Without a header, memory input is treated as PNG, so a bare JPEG fails there while the same
    // bytes decode from a file.
    const Case cases[] = {
        {"headerless PNG in memory", png, false, true, 5},
        {"IMG 2 + PNG in memory", withPrefix(kImgPng, png), false, true, 5},
        {"2 GMI + PNG in memory", withPrefix(kPngGmi, png), false, true, 5},
        {"IMG 1 + JPEG in memory", withPrefix(kImgJpeg, jpeg), false, true, 9},
        {"1 GMI + JPEG in memory", withPrefix(kJpegGmi, jpeg), false, true, 9},
        {"headerless JPEG in memory goes to PNG", jpeg, false, false, 0},
        {"headerless PNG file", png, true, true, 5},
        {"headerless JFIF file", jpeg, true, true, 9},
        {"IMG 1 + JPEG file", withPrefix(kImgJpeg, jpeg), true, true, 9},
        {"IMG 2 + PNG file", withPrefix(kImgPng, png), true, true, 5},
    };
    for (const Case& c : cases) {
        PixelTexture t;
        // A failed load must leave width at 0.
        const bool loaded = c.fromFile ? loadThroughFile(t, c.data) : loadExact(t, c.data);
        EXPECT_EQ(loaded, c.decodes) << c.what;
        EXPECT_EQ(t.width, c.width) << c.what;
    }
}

TEST(ImageDecoding, FileHeaderDoesNotDependOnTheByteOrderFlag) {
    PixelTexture t;
    EXPECT_TRUE(loadThroughFile(t, withPrefix(kImgJpeg, makeJpeg(4, 4, 3)), 0));
    EXPECT_EQ(t.width, 4);
}

TEST(ImageDecoding, MemoryStreamLoadsFromItsPosition) {
    // Three filler bytes come before the PNG, and the stream is seeked past them.
    Bytes data = withPrefix({9, 9, 9}, makePng(2, 2, 2, 8, rgbaSample));
    MemoryStream stream(reinterpret_cast<char*>(data.data()), 0, int(data.size()));
    stream.seek(3);
    PixelTexture t;
    EXPECT_TRUE(t.loadFromStream(&stream));
    // The load must leave the stream's position where it found it.
    EXPECT_EQ(stream.position, 3);
    EXPECT_EQ(t.width, 2);
}

TEST(ImageDecoding, PngLayouts) {
    struct Case {
        const char* what;
        Bytes png;
        bool decodes;
        int hasAlpha;
        RgbaPixel first;
    };
    const Case cases[] = {
        {"RGB gets alpha 255", makePng(3, 2, 2, 8, rgbaSample), true, 0, {0, 1, 2, 255}},
        {"RGBA with a translucent pixel", makePng(3, 2, 6, 8, translucentSample), true, 1, {50, 50, 50, 255}},
        {"RGBA alphas of 240 count as opaque", makePng(3, 2, 6, 8, nearlyOpaqueSample), true, 0, {7, 7, 7, 240}},
        {"palette with tRNS", makePng(4, 1, 3, 8, paletteSample, {255, 128}), true, 1, {255, 0, 0, 255}},
        {"palette with opaque tRNS", makePng(4, 1, 3, 8, paletteSample, {255, 250}), true, 0, {255, 0, 0, 255}},
        {"grey and alpha", makePng(3, 1, 4, 8, greySample), true, 1, {0, 0, 0, 200}},
        {"plain grey is refused", makePng(3, 1, 0, 8, greySample), false, 0, {}},
        {"grey with tRNS", makePng(3, 1, 0, 8, greySample, {0, 0}), true, 1, {0, 0, 0, 0}},
        {"16-bit RGBA reduced to 8 bits", makePng(2, 1, 6, 16, wideSample), true, 0, {0x12, 0x12, 0x12, 0xFF}},
    };
    for (const Case& c : cases) {
        PixelTexture t;
        ASSERT_EQ(loadExact(t, c.png), c.decodes) << c.what;
        if (!c.decodes) {
            // A refused image must leave no pixel buffer behind.
            EXPECT_EQ(t.pixels, nullptr) << c.what;
            continue;
        }
        EXPECT_EQ(t.hasAlpha, c.hasAlpha) << c.what;
        const RgbaPixel p = t.pixels[0];
        EXPECT_EQ(p.r, c.first.r) << c.what;
        EXPECT_EQ(p.g, c.first.g) << c.what;
        EXPECT_EQ(p.b, c.first.b) << c.what;
        EXPECT_EQ(p.a, c.first.a) << c.what;
    }
}

TEST(ImageDecoding, JpegColourAndGrey) {
    PixelTexture colour, grey;
    ASSERT_TRUE(loadExact(colour, withPrefix(kImgJpeg, makeJpeg(8, 8, 3))));
    EXPECT_EQ(colour.hasAlpha, 0);
    // JPEG is lossy, so colour values are checked within 8 of the target.
    EXPECT_NEAR(colour.pixels[0].r, 200, 8);
    EXPECT_EQ(colour.pixels[0].a, 255);
    ASSERT_TRUE(loadExact(grey, withPrefix(kImgJpeg, makeJpeg(5, 3, 1))));  // expanded to R = G = B
    // The 5-pixel width is padded to 8, so index 2 * 8 + 4 is row 2 at the last real column.
    EXPECT_EQ(grey.paddedWidth, 8);
    const RgbaPixel p = grey.pixels[2 * 8 + 4];
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
    EXPECT_NEAR(p.r, 90, 4);
}

TEST(ImageDecoding, BrokenDataFailsInsideItsBounds) {
    const Bytes png = makePng(16, 16, 6, 8, rgbaSample);
    const Bytes jpeg = makeJpeg(16, 16, 3);
    struct Case {
        const char* what;
        Bytes data;
    };
    const Case cases[] = {
        {"empty", {}},
        {"three bytes", {'I', 'M', 'G'}},
        {"IMG 1 with nothing behind it", kImgJpeg},
        {"IMG 2 with nothing behind it", kImgPng},
        {"IMG 1 and one byte", withPrefix(kImgJpeg, {0xFF})},
        {"seven bytes of PNG", Bytes(png.begin(), png.begin() + 7)},
        {"PNG cut in its data", Bytes(png.begin(), png.begin() + long(png.size() / 2))},
        {"PNG without its end", Bytes(png.begin(), png.end() - 12)},
        {"JPEG cut in its data", withPrefix(kImgJpeg, Bytes(jpeg.begin(), jpeg.begin() + long(jpeg.size() / 2)))},
        {"JPEG header only", withPrefix(kImgJpeg, Bytes(jpeg.begin(), jpeg.begin() + 20))},
        {"garbage", Bytes(300, 0xA5)},
        {"garbage behind IMG 1", withPrefix(kImgJpeg, Bytes(300, 0xA5))},
    };
    for (const Case& c : cases) {
        PixelTexture memory, file;
        // loadExact places the input in an exact-size heap block, so any read past it is reported
        // by ASan.
        EXPECT_FALSE(loadExact(memory, c.data)) << c.what;
        EXPECT_EQ(memory.pixels, nullptr) << c.what;
        if (c.data.size() >= 4 && c.what != std::string("JPEG cut in its data")) {
            EXPECT_FALSE(loadThroughFile(file, c.data)) << c.what << " (file)";
        }
    }
}

TEST(ImageDecoding, JpegSourceSkipStopsAtTheEnd) {
    jpeg_decompress_struct d;
    jpeg_error_mgr errors;
    // libjpeg needs an error manager in place before jpeg_create_decompress.
    d.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&d);
    const char data[10] = {};
    setJpegMemorySource(&d, data, sizeof data);
    // Skipping 4 of 10 bytes leaves 6.
    d.src->skip_input_data(&d, 4);
    EXPECT_EQ(d.src->bytes_in_buffer, 6u);
    // An over-long skip is clamped: nothing is left and the pointer stops exactly at data + 10.
    d.src->skip_input_data(&d, 100);
    EXPECT_EQ(d.src->bytes_in_buffer, 0u);
    EXPECT_EQ(d.src->next_input_byte, reinterpret_cast<const JOCTET*>(data + 10));
    jpeg_destroy_decompress(&d);
}

// A JPEG cut off after its first table: a source that handed the data over again at its
// end would make the decoder loop for ever; running out must end the decode.
TEST(ImageDecoding, TruncatedJpegInMemoryFailsInsteadOfLooping) {
    const unsigned char truncated[] = {
        0x49, 0x4d, 0x47, 0x01, 0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46,
  0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,
  0xff, 0xdb, 0x00, 0x43, 0x00, 0x03, 0x02, 0x02, 0x03, 0x02, 0x12, 0x03,
  0x03, 0x03, 0x03, 0x04, 0x03, 0x03, 0x04, 0x05, 0x08, 0x05, 0x05, 0x04,
  0x04, 0x05, 0x0a, 0x07, 0x62, 0x72, 0xd1, 0x89, 0x50, 0x4e, 0x47, 0x0d,
  0x0a, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a,
  0x26, 0x27, 0x1a, 0x0a, 0x00, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x00};
    PixelTexture texture;
    EXPECT_FALSE(texture.loadFromMemory(reinterpret_cast<const char*>(truncated), sizeof truncated));
}

namespace {
// The PNG with a chunk of the given type, declared length and data inserted after its header.
Bytes withChunkAfterHeader(const Bytes& png, const char* type, uint32_t declared, const Bytes& data, bool crc) {
    // The PNG signature is 8 bytes and the IHDR chunk 25 (4 length, 4 type, 13 data, 4 CRC), so
    // the new chunk goes at byte 33.
    constexpr long kAfterHeader = 8 + 25;
    Bytes chunk;
    // PNG chunk lengths are big-endian.
    for (int k = 3; k >= 0; --k) chunk.push_back(uint8_t(declared >> (8 * k)));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    if (crc) {
        // The PNG CRC covers type and data but not length, hence the start at chunk.data() + 4.
        const uint32_t sum = uint32_t(crc32(0, chunk.data() + 4, uInt(chunk.size() - 4)));
        for (int k = 3; k >= 0; --k) chunk.push_back(uint8_t(sum >> (8 * k)));
    }
    Bytes out(png.begin(), png.begin() + kAfterHeader);
    out.insert(out.end(), chunk.begin(), chunk.end());
    // Without a CRC the output ends after the chunk data: 33 + 4 + 4 + 16 = 57 bytes for the
    // gigabyte case.
    if (crc) out.insert(out.end(), png.begin() + kAfterHeader, png.end());
    return out;
}

#if defined(__SANITIZE_ADDRESS__)
// Records the largest single allocation made while ASan's hooks are installed.
size_t gLargestAllocation = 0;
void noteAllocation(const volatile void*, size_t size) {
    if (size > gLargestAllocation) gLargestAllocation = size;
}
void ignoreFree(const volatile void*) {}
// Installed during static initialisation; a nonzero result means success, which the test asserts
// before trusting the record.
const bool kHooked = __sanitizer_install_malloc_and_free_hooks(noteAllocation, ignoreFree) != 0;
#endif
}  // namespace

// Text and other ancillary chunks are skipped unbuffered, whatever length they declare.
TEST(ImageDecoding, AncillaryChunksAreNeitherBufferedNorFatal) {
    const Bytes png = makePng(16, 16, 6, 8, rgbaSample);
    // Declares 0x3FFFFFFF bytes but holds only 16, so the load must fail without allocating
    // anything near the declared size.
    const Bytes declaresAGigabyte = withChunkAfterHeader(png, "tEXt", 0x3FFFFFFF, Bytes(16, 'a'), false);
    ASSERT_EQ(declaresAGigabyte.size(), 57u);
    // 2 << 20 is 2 MiB of text, with a valid CRC and the rest of the PNG behind it.
    const Bytes longText = withChunkAfterHeader(png, "tEXt", 2 << 20, Bytes(2 << 20, 'a'), true);
    const Bytes longProfile = withChunkAfterHeader(png, "iCCP", 2 << 20, Bytes(2 << 20, 'b'), true);
    for (bool viaFile : {false, true}) {
        PixelTexture refused, withText, withProfile;
        EXPECT_FALSE(viaFile ? loadThroughFile(refused, declaresAGigabyte) : loadExact(refused, declaresAGigabyte));
        EXPECT_TRUE(viaFile ? loadThroughFile(withText, longText) : loadExact(withText, longText)) << viaFile;
        EXPECT_TRUE(viaFile ? loadThroughFile(withProfile, longProfile) : loadExact(withProfile, longProfile)) << viaFile;
        EXPECT_EQ(withText.width, 16);
    }
#if defined(__SANITIZE_ADDRESS__)
    ASSERT_TRUE(kHooked);
    for (const Bytes* data : {&declaresAGigabyte, &longText, &longProfile}) {
        PixelTexture t;
        gLargestAllocation = 0;
        t.loadFromMemory(reinterpret_cast<const char*>(data->data()), unsigned(data->size()));
        // Any allocation at 1 MiB or above, half of the 2 MiB chunks, would mean a chunk was held
        // in memory.
        EXPECT_LT(gLargestAllocation, size_t(1) << 20) << "the decoder buffered a chunk of " << data->size() << " bytes";
    }
#endif
}
