// The Direct3D renderer on Wine's real Direct3D 8 in a window: a small scene (fill,
// sprite, blending, clipping, line, triangle) drawn and read back from the back buffer.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "render/direct3d/direct3d_texture.h"
#include "render/direct3d/win32/direct3d_globals.h"
#include "render/direct3d/win32/direct3d_renderer.h"
#include "render/pixel_buffer.h"

namespace {
// Edge length in pixels of the client area, the back buffer and the read-back copy.
constexpr int kSize = 128;
constexpr int kTolerance = 8;  // per channel, for blending and rasterisation rounding

// One read-back pixel as 0..255 channels, held as int so that differences in matches can go
// negative.
struct Rgb {
    int r, g, b;
};

class Direct3DSceneTest : public ::testing::Test {
protected:
    // Each test gets a fresh window whose client area is exactly kSize square, plus a renderer of
    // the same size bound to it. No device exists until the test calls createApi and createDevice.
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "Direct3DSceneTest";
        // The return value is ignored, so a class already registered by an earlier test in this
        // process is reused.
        RegisterClassA(&wc);
        RECT r{0, 0, kSize, kSize};
        // AdjustWindowRect grows the rect by the frame and caption, so the outer size passed below
        // leaves a 128 x 128 client area.
        AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
        window = CreateWindowA(wc.lpszClassName, "scene", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, r.right - r.left,
                               r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
        renderer = std::make_unique<Direct3DRenderer>(kSize, kSize);
        Direct3DDisplay display;
        display.window = window;
        renderer->setDisplay(display);
    }
    void TearDown() override {
        // The texture is dropped before the renderer, and the window is destroyed last, after
        // everything that draws into it.
        texture.reset();
        renderer.reset();
        if (window) DestroyWindow(window);
    }

    // Copies the back buffer into memory as rows of B, G, R, X bytes.
    bool readBack() {
        IDirect3DDevice8* device = direct3DDevice();
        IDirect3DSurface8* back = nullptr;
        IDirect3DSurface8* copy = nullptr;
        // Each step runs only if every step before it succeeded; the && chain also keeps back from
        // being dereferenced after a failed GetBackBuffer.
        bool ok = SUCCEEDED(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back));
        D3DSURFACE_DESC desc{};
        // Only an X8R8G8B8 back buffer is accepted, since the copy below takes 4 bytes per pixel.
        ok = ok && SUCCEEDED(back->GetDesc(&desc)) && desc.Format == D3DFMT_X8R8G8B8;
        // The back buffer is copied into an image surface of the same format, which can be locked
        // for reading.
        ok = ok && SUCCEEDED(device->CreateImageSurface(kSize, kSize, desc.Format, &copy));
        ok = ok && SUCCEEDED(device->CopyRects(back, nullptr, 0, copy, nullptr));
        D3DLOCKED_RECT locked;
        if (ok && SUCCEEDED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY))) {
            // Rows are copied one at a time because the locked Pitch can be wider than kSize * 4
            // bytes.
            for (int y = 0; y < kSize; ++y)
                std::memcpy(&pixels[y * kSize], static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, kSize * 4);
            copy->UnlockRect();
        } else {
            ok = false;
        }
        // Both surfaces are released whether or not the read succeeded; a null pointer means the
        // step that made it never ran.
        if (copy) copy->Release();
        if (back) back->Release();
        return ok;
    }
    Rgb at(int x, int y) const {
        // Read as a little-endian 32-bit word, the B, G, R, X bytes become 0xXXRRGGBB, so red sits
        // in bits 16 to 23.
        const uint32_t p = pixels[y * kSize + x];
        return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    }
    // True when every channel lies within kTolerance of the expected value.
    static bool matches(Rgb a, Rgb b) {
        return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
               std::abs(a.b - b.b) <= kTolerance;
    }

    // Reports the actual and expected colours of a mismatching pixel without stopping the test.
    void expectPixel(int x, int y, Rgb want) const {
        const Rgb got = at(x, y);
        EXPECT_TRUE(matches(got, want)) << "pixel (" << x << ", " << y << ") is " << got.r << ", " << got.g << ", "
                                        << got.b << "; expected " << want.r << ", " << want.g << ", " << want.b;
    }

    HWND window = nullptr;
    std::unique_ptr<Direct3DRenderer> renderer;
    std::unique_ptr<Direct3DTexture> texture;
    // Filled by readBack, row-major, kSize pixels per row.
    uint32_t pixels[kSize * kSize] = {};
};


// Draws every primitive into one frame over a black clear, then checks pixels inside, on the edge
// of and just outside each shape.
TEST_F(Direct3DSceneTest, DrawsTheReferenceScene) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(renderer->createApi()) << "no Direct3D 8";
    ASSERT_TRUE(renderer->createDevice()) << "no Direct3D 8 device";

    // A 4 x 4 sprite of distinct opaque texels, drawn texel for pixel.
    texture = std::make_unique<Direct3DTexture>();
    // All sizes are 4, so texelScale 0.25 maps source pixel 4 to texture coordinate 1.
    texture->width = texture->height = texture->paddedWidth = texture->paddedHeight = 4;
    texture->pixels = allocatePixels(16);
    texture->pixelFormat = 1;
    texture->linearFilter = 0;
    texture->texelScaleU = texture->texelScaleV = 0.25f;
    // Texel i gets red i * 16, green 255 - i * 16 and blue i * 8, so all 16 texels differ and the
    // last, i = 15, still fits a byte at red 240.
    for (int i = 0; i < 16; ++i) texture->pixels[i] = {uint8_t(i * 16), uint8_t(255 - i * 16), uint8_t(i * 8), 255};
    texture->dirty = 1;

    ASSERT_TRUE(renderer->beginFrame(window, 0, 0));
    renderer->resetState(kSize, kSize);
    ASSERT_TRUE(renderer->clearFrame(window, 0xFF000000, kClearColour | kClearDepth));
    // A 30 x 20 fill at (10, 10) covers pixels 10..39 by 10..29; it is checked at its corners and
    // just outside them.
    renderer->fillRectTinted(0xFFFF0000, 10, 10, 30, 20);          // fill
    // Destination corners 60,10 to 64,14 take the source rect 0,0 to 4,4, one texel per pixel.
    renderer->drawSprite(texture.get(), 60, 10, 64, 14, 0, 0, 4, 4);  // sprite
    renderer->fillRectTinted(0xFF0000FF, 10, 50, 40, 20);          // blending: white at half over blue
    // Half-alpha white over blue on the overlap, x 30..49, should read about 128, 128, 255, within
    // kTolerance.
    renderer->fillRectTinted(0x80FFFFFF, 30, 50, 20, 20);
    renderer->setClipRect(80, 50, 20, 20);                         // clipping
    // The 40 x 40 green fill starts left of and above the 80..99 by 50..69 clip, so only the
    // clipped square may show. The clip is then reopened to the whole target.
    renderer->fillRectTinted(0xFF00FF00, 70, 40, 40, 40);
    renderer->setClipRect(0, 0, kSize, kSize);
    renderer->drawLine(0xFFFFFF00, 10, 100, 50, 100);              // line
    // The triangle takes its colour from setColour rather than from a colour argument.
    renderer->setColour(0xFF00FFFF);                               // triangle
    renderer->beginTriangles(1, nullptr);
    renderer->addTriangle(10, 110, 40, 110, 10, 126);
    renderer->endTriangles();
    ASSERT_TRUE(renderer->endFrame());
    ASSERT_TRUE(readBack());

    expectPixel(10, 10, {255, 0, 0});
    expectPixel(39, 29, {255, 0, 0});
    expectPixel(40, 30, {0, 0, 0});
    expectPixel(9, 9, {0, 0, 0});
    for (int i = 0; i < 16; ++i) expectPixel(60 + i % 4, 10 + i / 4, {i * 16, 255 - i * 16, i * 8});
    expectPixel(64, 10, {0, 0, 0});
    expectPixel(20, 60, {0, 0, 255});
    expectPixel(40, 60, {128, 128, 255});
    expectPixel(80, 50, {0, 255, 0});
    expectPixel(99, 69, {0, 255, 0});
    expectPixel(79, 60, {0, 0, 0});
    expectPixel(90, 70, {0, 0, 0});
    expectPixel(75, 45, {0, 0, 0});
    // A one-pixel line at y 100 may land on row 99 or row 100, so either passes, while rows 97 and
    // 102 must stay black.
    const bool lineOnRow = matches(at(30, 99), {255, 255, 0}) || matches(at(30, 100), {255, 255, 0});
    EXPECT_TRUE(lineOnRow);
    expectPixel(30, 97, {0, 0, 0});
    expectPixel(30, 102, {0, 0, 0});
    expectPixel(15, 114, {0, 255, 255});
    // At y 124 the long edge from (40, 110) to (10, 126) crosses at x 13.75, so (38, 124) lies
    // outside the triangle and must stay black.
    expectPixel(38, 124, {0, 0, 0});
}

// A sheet cell drawn mirrored from its own span (right edge to left) shows its own texels in
// reverse, texel for pixel, and none of the cell beside it: Direct3D needs no shifted span.
TEST_F(Direct3DSceneTest, AMirroredCellShowsItsOwnTexelsReversed) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(renderer->createApi()) << "no Direct3D 8";
    ASSERT_TRUE(renderer->createDevice()) << "no Direct3D 8 device";

    // Two cells of four texels side by side, every texel its own colour.
    texture = std::make_unique<Direct3DTexture>();
    // Two 4 x 2 cells side by side; scales of 1/8 and 1/2 turn texel counts into texture
    // coordinates.
    texture->width = texture->paddedWidth = 8;
    texture->height = texture->paddedHeight = 2;
    texture->pixels = allocatePixels(16);
    texture->pixelFormat = 1;
    texture->linearFilter = 0;
    texture->texelScaleU = 0.125f;
    texture->texelScaleV = 0.5f;
    // Texel column t gets red t * 32 and green 255 - t * 32, with blue 0 in the first cell and 255
    // in the second. Both rows of a column therefore share one colour.
    const auto colourOf = [](int texel) { return Rgb{texel * 32, 255 - texel * 32, texel < 4 ? 0 : 255}; };
    for (int i = 0; i < 16; ++i) {
        const Rgb c = colourOf(i % 8);
        texture->pixels[i] = {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), 255};
    }
    texture->dirty = 1;

    ASSERT_TRUE(renderer->beginFrame(window, 0, 0));
    renderer->resetState(kSize, kSize);
    ASSERT_TRUE(renderer->clearFrame(window, 0xFF000000, kClearColour | kClearDepth));
    // The source span runs from x 8 back to x 4, the second cell read right to left, into the 4 x
    // 2 destination at (20, 20).
    renderer->drawSprite(texture.get(), 20, 20, 24, 22, 8, 0, 4, 2);  // the second cell, mirrored
    ASSERT_TRUE(renderer->endFrame());
    ASSERT_TRUE(readBack());

    // Pixel 20 + x must show column 7 - x, so 20 shows texel 7 and 23 shows texel 4; the pixels on
    // either side must stay black.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) expectPixel(20 + x, 20 + y, colourOf(7 - x));
    expectPixel(19, 20, {0, 0, 0});
    expectPixel(24, 20, {0, 0, 0});
}
}  // namespace
