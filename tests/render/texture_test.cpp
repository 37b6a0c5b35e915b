// Textures: padding of decoded images, copies and recolouring, single pixels, the global
// list, the factory and the OpenGL name table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "render/opengl/gl_texture_calls.h"
#include "render/opengl/opengl_texture.h"
#include "render/pixel_buffer.h"
#include "render/pixel_texture.h"
#include "render/png_image.h"
#include "render/recording/recording_renderer.h"
#include "render/texture_factory.h"
#include "render/tiled_image.h"

namespace {
// Each channel comes from the coordinates, wrapping at 256, and alpha is fixed at 200, so a
// misplaced pixel shows.
RgbaPixel pixelAt(int x, int y) { return {uint8_t(x), uint8_t(y), uint8_t(x + y), 200}; }

// A texture holding a width x height image whose pixel (x, y) is pixelAt(x, y).
template <class T = PixelTexture>
T* textureWithImage(int width, int height, int flags = 0) {
    // setFromPng takes over the pixel buffer and nulls image.pixels; the caller deletes the
    // returned texture.
    PngImage image;
    image.width = width;
    image.height = height;
    image.flags = flags;
    image.pixels = allocatePixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels[y * width + x] = pixelAt(x, y);
    T* t = new T();
    EXPECT_TRUE(t->setFromPng(&image));
    EXPECT_EQ(image.pixels, nullptr);  // taken over
    return t;
}

bool samePixel(RgbaPixel a, RgbaPixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

std::vector<Texture*> liveTextures() {
    std::vector<Texture*> out;
    // Walks the global list from its head. New textures are pushed at the head, so the newest
    // comes first.
    for (Texture* t = gTextureList; t; t = t->next) out.push_back(t);
    return out;
}
}  // namespace

TEST(Texture, PadsToPowersOfTwoWithTransparentBlack) {
    // 100x30 pads to 128x32, and the texel scales are the reciprocals of the padded sizes. With
    // image flags 1 the texture reports pixel format 1 and alpha, and the added columns and rows
    // are transparent black.
    PixelTexture* t = textureWithImage(100, 30, 1);
    EXPECT_EQ(t->width, 100);
    EXPECT_EQ(t->paddedWidth, 128);
    EXPECT_EQ(t->paddedHeight, 32);
    EXPECT_FLOAT_EQ(t->texelScaleU, 1.0f / 128);
    EXPECT_FLOAT_EQ(t->texelScaleV, 1.0f / 32);
    EXPECT_EQ(t->pixelFormat, 1);
    // Freshly set pixels are marked dirty.
    EXPECT_EQ(t->dirty, 1);
    EXPECT_EQ(t->hasAlpha, 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 128; ++x) {
            const RgbaPixel expected = (x < 100 && y < 30) ? pixelAt(x, y) : RgbaPixel{0, 0, 0, 0};
            ASSERT_TRUE(samePixel(t->pixels[y * 128 + x], expected)) << x << "," << y;
        }
    delete t;
}

TEST(Texture, PaddedSizes) {
    // Each side rounds up to the next power of two; 0 stays 0 and exact powers are kept, while 65
    // becomes 128.
    const int cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {100, 128}, {4096, 4096}};
    for (const auto& c : cases) EXPECT_EQ(paddedTextureSize(c[0]), c[1]) << c[0];
}

TEST(Texture, PowerOfTwoImageKeepsItsBuffer) {
    PngImage image;
    image.width = image.height = 64;
    image.pixels = allocatePixels(64 * 64);
    RgbaPixel* decoded = image.pixels;
    PixelTexture t;
    ASSERT_TRUE(t.setFromPng(&image));
    // A power-of-two image needs no padding, so its decoded buffer is adopted as is rather than
    // copied.
    EXPECT_EQ(t.pixels, decoded);
}

TEST(Texture, RefusesImagesBeyondTheSizeLimit) {
    PngImage image;
    image.width = kMaxTextureSide + 1;
    image.height = 1;
    image.pixels = allocatePixels(size_t(image.width));
    PixelTexture t;
    // A refused image keeps its buffer, and the texture gets none.
    EXPECT_FALSE(t.setFromPng(&image));
    EXPECT_NE(image.pixels, nullptr);  // still the record's to free
    EXPECT_EQ(t.pixels, nullptr);
}

TEST(Texture, CloneCopiesPixelsAndGeometry) {
    // A 5x3 image pads to 8x4. The clone is a PixelTexture with its own buffer holding the same
    // padded contents, keeps hasAlpha and linearFilter, and is pushed at the head of the global
    // list.
    PixelTexture* source = textureWithImage(5, 3, 1);
    source->linearFilter = 0;
    Texture* copy = source->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<PixelTexture*>(copy), nullptr);
    EXPECT_NE(copy->pixels, source->pixels);
    EXPECT_EQ(copy->paddedWidth, 8);
    EXPECT_EQ(copy->hasAlpha, 1);
    EXPECT_EQ(copy->linearFilter, 0);
    // 8 * 4 covers the whole padded buffer, padding included.
    for (int i = 0; i < 8 * 4; ++i) EXPECT_TRUE(samePixel(copy->pixels[i], source->pixels[i])) << i;
    EXPECT_EQ(gTextureList, copy);
    delete copy;
    delete source;
}

// The matrix is read row by row, row i giving output channel i from R, G and B; alpha is copied
// and padding stays zero. Pixel (1, 0) is (1, 0, 1): R becomes 2, G is -1 clamped to 0, and B is
// 1.
TEST(Texture, CloneWithMatrixRecoloursTheImageOnly) {
    PixelTexture* source = textureWithImage(3, 2);
    const ColourMatrix identity{{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    // R doubled (clamped), G = -B (negative gives 0), B = R + G
    const ColourMatrix mix{{2, 0, 0, 0, 0, -1, 1, 1, 0}};
    Texture* same = source->cloneWithMatrix(&identity);
    Texture* mixed = source->cloneWithMatrix(&mix);
    // 3x2 pads to 4x2, hence four columns and index y * 4 + x.
    ASSERT_EQ(source->paddedHeight, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const RgbaPixel in = source->pixels[y * 4 + x];
            EXPECT_TRUE(samePixel(same->pixels[y * 4 + x], in));
            const RgbaPixel out = mixed->pixels[y * 4 + x];
            if (x >= 3) {
                EXPECT_TRUE(samePixel(out, RgbaPixel{0, 0, 0, 0}));  // padding stays 0
                continue;
            }
            EXPECT_EQ(out.r, std::min(255, 2 * in.r));
            EXPECT_EQ(out.g, 0);
            EXPECT_EQ(out.b, std::min(255, in.r + in.g));
            EXPECT_EQ(out.a, in.a);
        }
    delete same;
    delete mixed;
    delete source;
}

TEST(ColourMatrix, ClampsTruncatesAndTreatsNanAsZero) {
    struct Case {
        float m0;
        uint8_t red, expected;
    };
    // Results are truncated and clamped to 0..255. 1.5 * 101 = 151.5 gives 151, 0.999 * 255 =
    // 254.7 gives 254, 2 * 200 gives 255, and negatives and NaN give 0.
    const Case cases[] = {{2.0f, 200, 255}, {1.5f, 101, 151}, {-1.0f, 50, 0}, {NAN, 50, 0}, {0.999f, 255, 254}};
    for (const Case& c : cases) {
        const ColourMatrix m{{c.m0, 0, 0, 0, 1, 0, 0, 0, 1}};
        RgbaPixel out;
        // apply returns the pointer it wrote through; G and alpha pass through unchanged.
        EXPECT_EQ(m.apply(&out, 0, 0, {c.red, 7, 9, 33}), &out);
        EXPECT_EQ(out.r, c.expected) << c.m0;
        EXPECT_EQ(out.g, 7);
        EXPECT_EQ(out.a, 33);
    }
}

TEST(Texture, SetPixelStoresFullOr4444Form) {
    PixelTexture* t = textureWithImage(2, 2);
    // A nonzero pixel format stores the pixel as given.
    t->setPixel(1, 0, {0x12, 0x34, 0x56, 0x78});
    EXPECT_TRUE(samePixel(t->pixels[1], RgbaPixel{0x12, 0x34, 0x56, 0x78}));
    // Format 0 keeps the top four bits of each channel: A 0x9F gives 9, R 0xAB gives A, G 0xCD
    // gives C, B 0xEF gives E.
    t->pixelFormat = 0;
    t->setPixel(0, 1, {0xAB, 0xCD, 0xEF, 0x9F});
    uint32_t packed;
    // (0, 1) is index 2 in the 2-wide buffer. Read as one 32-bit value, the whole slot equals
    // 0x9ACE, so its upper half is cleared too.
    std::memcpy(&packed, &t->pixels[2], 4);
    EXPECT_EQ(packed, 0x9ACEu);  // A 12-15, R 8-11, G 4-7, B 0-3
    t->setPixel(2, 0, {1, 1, 1, 1});   // outside the padded buffer: ignored
    t->setPixel(-1, 0, {1, 1, 1, 1});
    delete t;
}

// Deleting b from the middle must relink c to a. The textures that existed before the test stay
// behind them, in their order.
TEST(Texture, ListSurvivesDeletionFromTheMiddle) {
    const std::vector<Texture*> before = liveTextures();
    PixelTexture* a = new PixelTexture();
    PixelTexture* b = new PixelTexture();
    PixelTexture* c = new PixelTexture();
    EXPECT_EQ(gTextureList, c);
    delete b;
    std::vector<Texture*> expected = {c, a};
    expected.insert(expected.end(), before.begin(), before.end());
    EXPECT_EQ(liveTextures(), expected);
    delete c;
    delete a;
    EXPECT_EQ(liveTextures(), before);
}

// The texture's destructor clears the current renderer's pointer to it, so nothing is left
// pointing at freed memory.
TEST(Texture, DeletingTheCurrentTextureClearsTheRenderersPointer) {
    RecordingRenderer r(640, 480, RendererKind::PixelsOnly);
    PixelTexture* t = new PixelTexture();
    r.currentTexture = t;
    delete t;
    EXPECT_EQ(r.currentTexture, nullptr);
}

TEST(TextureFactory, ClassByRendererKind) {
    // With no current renderer, the factory returns null.
    EXPECT_EQ(gCurrentRenderer, nullptr);
    EXPECT_EQ(createTexture(), nullptr);
    // The class follows the current renderer's kind: OpenGL gives an OpenGLTexture, PixelsOnly a
    // PixelTexture, and Direct3D neither. Each starts at the list's head, owning its pixels, with
    // linear filtering, format 0 and scale 1.
    for (RendererKind kind : {RendererKind::OpenGL, RendererKind::Direct3D, RendererKind::PixelsOnly}) {
        RecordingRenderer r(64, 64, kind);
        Texture* t = createTexture();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(gTextureList, t);
        EXPECT_EQ(t->ownsPixels, 1);
        EXPECT_EQ(t->linearFilter, 1);
        EXPECT_EQ(t->pixelFormat, 0);
        EXPECT_FLOAT_EQ(t->texelScaleU, 1.0f);
        EXPECT_EQ(dynamic_cast<OpenGLTexture*>(t) != nullptr, kind == RendererKind::OpenGL);
        EXPECT_EQ(dynamic_cast<PixelTexture*>(t) != nullptr, kind == RendererKind::PixelsOnly);
        delete t;
    }
    // A kind outside the three known ones yields no texture.
    RecordingRenderer other(64, 64, RendererKind(3));
    EXPECT_EQ(createTexture(), nullptr);
}

// The first target pixel averages 0, 10, 20 and 30 in every channel, giving 15. The second pixel's
// red averages 100, 200, 100 and 200 to 150.
TEST(TiledImage, ResamplesByAreaIntoTiles) {
    // A 4x2 source halved into one 2x1 tile: each target pixel averages a 2x2 block.
    const unsigned char source[4 * 2 * 4] = {
        0, 0, 0, 0,  10, 10, 10, 10,  100, 0, 0, 255,  200, 0, 0, 255,
        20, 20, 20, 20, 30, 30, 30, 30, 100, 0, 0, 255,  200, 1, 0, 255,
    };
    PixelTexture* tile = textureWithImage(2, 1);
    // Cleared first, so the check below shows that resampling marks the tile dirty.
    tile->dirty = 0;
    Texture* tiles[1] = {tile};
    TiledImage tiled;
    tiled.width = 2;
    tiled.height = 1;
    tiled.tileWidth = 2;
    tiled.tileHeight = 1;
    tiled.tileCount = 1;
    tiled.tilesPerRow = 1;
    tiled.tiles = tiles;
    resampleIntoTiles(source, 4, 2, &tiled, 0, 0);
    EXPECT_TRUE(samePixel(tile->pixels[0], RgbaPixel{15, 15, 15, 15}));
    EXPECT_TRUE(samePixel(tile->pixels[1], RgbaPixel{150, 0, 0, 255}));  // 0.5 truncated
    EXPECT_EQ(tile->dirty, 1);
    tile->dirty = 0;
    // markDirty sets the tile's dirty flag again.
    tiled.markDirty();
    EXPECT_EQ(tile->dirty, 1);
    tiled.tileWidth = 0;  // bad geometry: nothing happens
    resampleIntoTiles(source, 4, 2, &tiled, 0, 0);
    delete tile;
}

// ---- OpenGL name table, through recording GL calls

namespace {
// Each faked GL texture call appends its text to calls; nextName hands out names one by one from
// 1.
struct GlLog {
    std::vector<std::string> calls;
    unsigned nextName = 1;
    std::vector<unsigned> uploadedNames;
};
// The fake calls are captureless lambdas, so they reach the fixture's log through this pointer.
GlLog* gLog = nullptr;

class OpenGLTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLog = &log;
        gGlTextureCalls.genTextures = [](int n, unsigned* names) {
            gLog->calls.push_back("gen " + std::to_string(n));
            for (int i = 0; i < n; ++i) names[i] = gLog->nextName++;
        };
        gGlTextureCalls.deleteTextures = [](int n, const unsigned*) { gLog->calls.push_back("delete " + std::to_string(n)); };
        gGlTextureCalls.bindTexture = [](unsigned, unsigned name) { gLog->calls.push_back("bind " + std::to_string(name)); };
        gGlTextureCalls.texParameteri = [](unsigned, unsigned p, int v) {
            gLog->calls.push_back("param " + std::to_string(p) + " " + std::to_string(v));
        };
        gGlTextureCalls.texImage2D = [](unsigned, int, int c, int w, int h, int, unsigned, unsigned, const void*) {
            gLog->calls.push_back("image " + std::to_string(c) + " " + std::to_string(w) + "x" + std::to_string(h));
        };
        // getError always reports no error, so no upload fails.
        gGlTextureCalls.getError = []() -> unsigned { return kGlNoError; };
        gBlendModeState = 0;
    }
    void TearDown() override {
        // Names are deleted before the real call table is restored, so the deletion still goes to
        // the fakes and the log.
        deleteAllGlTextures();
        gGlTextureCalls = kNoGlTextureCalls;
        gLog = nullptr;
        gBlendModeState = 0;
    }
    GlLog log;
    // An OpenGL-kind renderer is current throughout each test.
    RecordingRenderer renderer{640, 480, RendererKind::OpenGL};
};
}  // namespace

TEST_F(OpenGLTextureTest, FirstBindGeneratesNamesUploadsAndSetsBlend) {
    OpenGLTexture* t = textureWithImage<OpenGLTexture>(100, 30, 1);
    t->linearFilter = 0;
    t->bind(0);
    // The first bind generates a batch of 256 names and takes the first. It binds it, sets four
    // parameters, uploads the padded 128x32 image with 4 components, then binds again.
    const std::vector<std::string> expected = {"gen 256",
                                               "bind 1",
                                               "param 10242 10497",
                                               "param 10243 10497",
                                               "param 10241 9728",
                                               "param 10240 9728",
                                               "image 4 128x32",
                                               "bind 1"};
    EXPECT_EQ(log.calls, expected);
    EXPECT_EQ(t->name, 1);
    // Uploading clears dirty, and binding this alpha texture with argument 0 sets blend mode 1.
    EXPECT_EQ(t->dirty, 0);
    EXPECT_EQ(gBlendModeState, 1);

    log.calls.clear();
    gBlendModeState = 0;
    t->bind(1);  // uploaded already; bit 0 leaves the blend mode alone
    EXPECT_EQ(log.calls, std::vector<std::string>{"bind 1"});
    EXPECT_EQ(gBlendModeState, 0);
    delete t;
}

TEST_F(OpenGLTextureTest, CloneOfAnUploadedTextureUploadsAtItsFirstBind) {
    OpenGLTexture* t = textureWithImage<OpenGLTexture>(4, 4);
    t->bind(0);
    OpenGLTexture* copy = dynamic_cast<OpenGLTexture*>(t->clone());
    ASSERT_NE(copy, nullptr);
    // A clone starts without a GL name even when its source has one.
    EXPECT_EQ(copy->name, -1);
    log.calls.clear();
    copy->bind(0);
    EXPECT_EQ(copy->name, 2);
    // The copy takes name 2 from the batch already generated: calls[0] is its bind and calls[1] a
    // parameter, with no new gen.
    EXPECT_EQ(log.calls[1], "param 10242 10497");
    delete copy;
    delete t;
}

TEST_F(OpenGLTextureTest, MoreThan256TexturesGetDistinctNames) {
    std::vector<OpenGLTexture*> textures;
    for (int i = 0; i < 300; ++i) {
        textures.push_back(new OpenGLTexture());
        uploadGlTexture(*textures.back());
    }
    // Names come 256 at a time, so the 257th upload needs a second batch. The names stay distinct
    // and follow the fake's counter.
    EXPECT_EQ(textures[255]->name, 256);
    EXPECT_EQ(textures[256]->name, 257);
    EXPECT_EQ(textures[299]->name, 300);
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "gen 256"), 2);

    deleteAllGlTextures();
    // Every name from both batches goes back in one call, each texture forgets its name, and the
    // table is marked absent.
    EXPECT_NE(std::find(log.calls.begin(), log.calls.end(), "delete 512"), log.calls.end());
    for (OpenGLTexture* t : textures) EXPECT_EQ(t->name, -1);
    EXPECT_FALSE(gGlTextureNames.present);
    uploadGlTexture(*textures[0]);  // a new context starts a new table
    // The new batch starts at 513 because the fake's counter keeps running past 512.
    EXPECT_EQ(textures[0]->name, 513);
    for (OpenGLTexture* t : textures) delete t;
}
