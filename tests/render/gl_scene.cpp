// Reference scenes: sprites, clipping, blending and its lock, depth, lines, triangles, clears.
#include "gl_scene.h"

#include <cstdio>
#include <cstdlib>

#include "render/opengl/gl_api.h"
#include "render/pixel_buffer.h"
#include "render/png_image.h"

namespace {
// Colours are ARGB with alpha in the top byte, so 0xFF00FF00 is opaque green.
constexpr ArgbColour kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                     kWhite = 0xFFFFFFFF, kYellow = 0xFFFFFF00, kCyan = 0xFF00FFFF;

// Column i % 4 decides the colour, so texel columns 0-1 take left and columns 2-3 take right;
// alphaFlag goes into image.flags and linearFilter 0 keeps nearest sampling.
OpenGLTexture* makeTexture(RgbaPixel left, RgbaPixel right, int alphaFlag) {
    PngImage image;
    image.width = image.height = 4;
    image.flags = alphaFlag;
    image.pixels = allocatePixels(16);
    for (int i = 0; i < 16; ++i) image.pixels[i] = (i % 4) < 2 ? left : right;
    // The caller owns the returned texture; SceneTextures deletes its three textures in its
    // destructor.
    OpenGLTexture* t = new OpenGLTexture();
    t->setFromPng(&image);
    t->linearFilter = 0;
    return t;
}

// Maps 4 x 4 texels onto the 8 x 8 pixels from (10, 20) to (18, 28), so each texel covers 2 x 2
// pixels: red at x 10-13, green at x 14-17.
void drawSprite(Renderer& r, SceneTextures& t) { r.drawSprite(t.redGreen, 10, 20, 18, 28, 0, 0, 4, 4); }

void drawScaledSprite(Renderer& r, SceneTextures& t) {
    // Scale multiplies the destination coordinates and is set back to 1 before returning, so no
    // later drawing inherits it.
    r.scale = 2.0f;
    r.drawSprite(t.redGreen, 10, 10, 20, 20, 0, 0, 4, 4);  // covers 20-40, still all four texels
    r.scale = 1.0f;
}

void drawDeferred(Renderer& r, SceneTextures& t) {
    // Both sprites sample only source columns 0-1 (red); at scale 2 the tinted one covers 10-30
    // and the plain one 20-40, so they overlap on 20-30.
    r.deferQuads = true;
    r.scale = 2.0f;
    r.setDepth(560);
    // The 0x80 grey tint halves the red to 0x800000, which the expected pixels require even at
    // (29, 29) inside the overlap, where this nearer quad must win.
    r.drawSpriteTinted(t.redGreen, 0xFF808080, 5, 5, 15, 15, 0, 0, 2, 2);  // nearer, queued first
    r.setDepth(600);
    r.drawSprite(t.redGreen, 10, 10, 20, 20, 0, 0, 2, 2);
    r.scale = 1.0f;
    r.deferQuads = false;
    // Drawn immediately, so it appears at (104, 4) even though it is issued before the flush.
    r.fillRectTinted(kWhite, 100, 0, 8, 8);  // not deferred
    r.setDepth(0);
    // Flushing after depth is back at 0 must still keep the queued quads in their recorded depth
    // order.
    r.flushDeferredQuads();
}

void drawClip(Renderer& r, SceneTextures&) {
    // The expected pixels show the arguments as x, y, width, height: white lands on 10-109 by
    // 10-59 and nowhere outside.
    r.setClipRect(10, 10, 100, 50);
    r.fillRectTinted(kWhite, 0, 0, kSceneWidth, kSceneHeight);
    // The clip is reset before the red fill, or the 8 x 8 square at (0, 80) would fall outside the
    // old clip.
    r.setClipRect(0, 0, kSceneWidth, kSceneHeight);
    r.fillRectTinted(kRed, 0, 80, 8, 8);
}

void drawAlpha(Renderer& r, SceneTextures& t) {
    r.fillRectTinted(kGreen, 0, 0, kSceneWidth, kSceneHeight);
    // Alpha 128 white over green gives about 0x80FF80, and the 0x80 red fill gives about 0x808000;
    // tolerance 3 absorbs rounding.
    r.drawSprite(t.halfWhite, 20, 20, 36, 36, 0, 0, 4, 4);
    r.fillRectTinted(0x80FF0000, 50, 20, 16, 16);
    r.setGhostMode(true);
    // With ghost mode on, the opaque redGreen texture must still come out as pure red at (84, 24).
    r.drawSprite(t.redGreen, 80, 20, 88, 28, 0, 0, 2, 2);  // an opaque texture stays opaque
    r.setGhostMode(false);
}

void drawBlendLock(Renderer& r, SceneTextures& t) {
    r.fillRectTinted(0xFF404040, 0, 0, kSceneWidth, kSceneHeight);
    // Locked to additive over 0x404040: halfWhite adds 0x80 to each channel, giving 0xC0C0C0, and
    // the half red fill gives 0xC04040.
    r.setBlendMode(kBlendLock | kBlendAdditive);
    r.drawSprite(t.halfWhite, 10, 10, 26, 26, 0, 0, 4, 4);  // its bind asks for alpha: refused
    r.fillRectTinted(0x80FF0000, 30, 10, 16, 16);            // a fill must not lose the lock
    r.drawSprite(t.halfWhite, 50, 10, 66, 26, 0, 0, 4, 4);
    // Unlocking comes before asking for alpha blending; the alpha result at (78, 18) is about 0x40
    // / 2 + 0xFF / 2 = 0xA0.
    r.setBlendMode(kBlendUnlock);
    r.setBlendMode(kBlendAlpha);
    r.drawSprite(t.halfWhite, 70, 10, 86, 26, 0, 0, 4, 4);
}

void drawDepth(Renderer& r, SceneTextures& t) {
    // Lower depth values are nearer: red at 50 hides blue at 100 where they overlap (55, 35), and
    // blue still shows at (65, 45).
    r.setDepth(50);
    r.fillRectTinted(kRed, 40, 20, 20, 20);
    r.setDepth(100);
    r.fillRectTinted(kBlue, 50, 30, 20, 20);  // farther: hidden where the red is
    r.setDepth(10);
    // At depth 10 this sprite is nearer than the red at 50, yet its alpha-0 columns (x 80-87) must
    // not block the red, while its blue columns (x 88-95) do.
    r.drawSprite(t.holeBlue, 80, 20, 96, 36, 0, 0, 4, 4);
    r.setDepth(50);
    r.fillRectTinted(kRed, 80, 20, 16, 16);  // shows through the transparent texels only
}

void drawLine(Renderer& r, SceneTextures&) {
    // Drawn along a half-pixel centre, the line must cover row 50 from x 10 to 59 and leave rows
    // 49 and 51 black.
    r.drawLine(kYellow, 10, 50.5f, 60, 50.5f);
    // A vertical line at x 70.5 and 1.0 wide must fill only column 70, not column 71.
    r.drawLineWide(kWhite, 70.5f, 40, 70.5f, 70, 1.0f);
}

void drawTriangle(Renderer& r, SceneTextures& t) {
    r.setColour(kCyan);
    r.drawSprite(t.redGreen, 0, 0, 4, 4, 0, 0, 4, 4);  // leaves white as GL's colour
    // The triangle must still come out cyan at (75, 65) and (72, 85) even after the sprite reset
    // GL's colour, and (118, 88) lies outside it.
    r.beginTriangles(1, nullptr);
    r.addTriangle(70, 60, 120, 60, 70, 90);
    r.endTriangles();
}

void drawClearWithDepthWritesOff(Renderer& r, SceneTextures&) {
    r.fillRectTinted(kRed, 10, 10, 30, 30);  // depth layer 0 written
    r.setDepthWrite(false);
    // Black at (15, 15) shows the colour was cleared; blue at depth 500 showing at (30, 30) shows
    // the depth was cleared even though depth writes were off.
    r.clear(kBlack, kClearColour | kClearDepth);
    r.setDepthWrite(true);
    r.setDepth(500);
    r.fillRectTinted(kBlue, 20, 20, 30, 30);
}

void drawWash(Renderer& r, SceneTextures&) {
    r.fillRectTinted(kGreen, 0, 0, kSceneWidth, kSceneHeight);
    r.translate(40, 0);
    r.setClipRect(0, 0, 10, 10);
    // Half red over green gives about 0x808000 at both (5, 5) and (120, 5), so neither the
    // 40-pixel translation nor the 10 x 10 clip limits the clear.
    r.clear(0x80FF0000, kClearColour | kClearDepth);  // whole target, whatever transform and clip
    r.setClipRect(0, 0, kSceneWidth, kSceneHeight);
    r.translate(-40, 0);
    r.setDepth(900);
    // Blue at depth 900 still showing at (110, 70) requires the clear to have reset depth.
    r.fillRectTinted(kBlue, 100, 60, 20, 20);  // the wash left no depth behind
}
}  // namespace

// redGreen passes alpha flag 0 and the other two pass 1, matching which textures hold alpha below
// 255.
SceneTextures::SceneTextures()
    : redGreen(makeTexture({255, 0, 0, 255}, {0, 255, 0, 255}, 0)),
      halfWhite(makeTexture({255, 255, 255, 128}, {255, 255, 255, 128}, 1)),
      holeBlue(makeTexture({0, 0, 0, 0}, {0, 0, 255, 255}, 1)) {}

SceneTextures::~SceneTextures() {
    delete redGreen;
    delete halfWhite;
    delete holeBlue;
}

const std::vector<Scene>& referenceScenes() {
    // Built once on first call; tolerance 0 requires exact colours, while 2 or 3 allows for
    // rounding in tinting and blending.
    static const std::vector<Scene> scenes = {
        {"sprite", drawSprite,
         {{10, 20, kRed, 0}, {13, 27, kRed, 0}, {14, 20, kGreen, 0}, {17, 27, kGreen, 0},
          {9, 20, kBlack, 0}, {18, 20, kBlack, 0}, {10, 19, kBlack, 0}, {10, 28, kBlack, 0}}},
        {"scaled sprite", drawScaledSprite,
         {{20, 20, kRed, 0}, {29, 39, kRed, 0}, {30, 20, kGreen, 0}, {39, 39, kGreen, 0},
          {19, 30, kBlack, 0}, {40, 30, kBlack, 0}}},
        {"deferred sprites", drawDeferred,
         {{15, 15, 0xFF800000, 2}, {29, 29, 0xFF800000, 2}, {35, 35, kRed, 0}, {39, 39, kRed, 0},
          {40, 40, kBlack, 0}, {104, 4, kWhite, 0}}},
        {"clip", drawClip,
         {{10, 10, kWhite, 0}, {109, 59, kWhite, 0}, {9, 30, kBlack, 0}, {110, 30, kBlack, 0},
          {50, 9, kBlack, 0}, {50, 60, kBlack, 0}, {1, 81, kRed, 0}}},
        {"alpha", drawAlpha,
         {{28, 28, 0xFF80FF80, 3}, {57, 27, 0xFF808000, 3}, {84, 24, kRed, 0}}},
        {"blend lock", drawBlendLock,
         {{18, 18, 0xFFC0C0C0, 3}, {38, 18, 0xFFC04040, 3}, {58, 18, 0xFFC0C0C0, 3},
          {78, 18, 0xFFA0A0A0, 3}}},
        {"depth", drawDepth,
         {{55, 35, kRed, 0}, {65, 45, kBlue, 0}, {84, 28, kRed, 0}, {92, 28, kBlue, 0}}},
        {"line", drawLine,
         {{10, 50, kYellow, 0}, {59, 50, kYellow, 0}, {30, 51, kBlack, 0}, {30, 49, kBlack, 0},
          {70, 55, kWhite, 0}, {71, 55, kBlack, 0}}},
        {"triangle", drawTriangle, {{75, 65, kCyan, 0}, {72, 85, kCyan, 0}, {118, 88, kBlack, 0}}},
        {"clear with depth writes off", drawClearWithDepthWritesOff, {{15, 15, kBlack, 0}, {30, 30, kBlue, 0}}},
        {"wash", drawWash, {{5, 5, 0xFF808000, 3}, {120, 5, 0xFF808000, 3}, {110, 70, kBlue, 0}}},
    };
    return scenes;
}

void beginSceneFrame(Renderer& r, WindowHandle window) {
    r.beginFrame(window, kBlack, kClearColour | kClearDepth);
    r.clearFrame(window, kBlack, kClearColour | kClearDepth);
    r.resetViewport();
    r.resetState(kSceneWidth, kSceneHeight);
}

std::vector<uint32_t> readTarget() {
    std::vector<uint32_t> bottomUp(size_t(kSceneWidth) * kSceneHeight);
    // Rows of 128 RGBA pixels are 512 bytes, a multiple of the alignment of 4, so readback leaves
    // no row padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, kSceneWidth, kSceneHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint32_t> out(bottomUp.size());
    // GL returns the bottom row first, so output row y takes source row kSceneHeight - 1 - y; for
    // example, row 0 comes from row 95.
    for (int y = 0; y < kSceneHeight; ++y)
        for (int x = 0; x < kSceneWidth; ++x)
            out[size_t(y) * kSceneWidth + x] = bottomUp[size_t(kSceneHeight - 1 - y) * kSceneWidth + x];
    return out;
}

std::string compareScene(const Scene& scene, const std::vector<uint32_t>& target) {
    std::string report;
    for (const ExpectedPixel& e : scene.pixels) {
        // Red is taken from the low byte of each 32-bit word, green from the next and blue from
        // the third.
        const uint32_t got = target[size_t(e.y) * kSceneWidth + e.x];  // bytes R, G, B, A
        const int gotRgb[3] = {int(got & 0xFF), int((got >> 8) & 0xFF), int((got >> 16) & 0xFF)};
        // An ArgbColour holds red in bits 16-23 and blue in the low byte, the reverse of the
        // target words.
        const int wantRgb[3] = {int((e.rgb >> 16) & 0xFF), int((e.rgb >> 8) & 0xFF), int(e.rgb & 0xFF)};
        bool same = true;
        // Each RGB channel must be within the tolerance; alpha is never compared.
        for (int c = 0; c < 3; ++c) same = same && std::abs(gotRgb[c] - wantRgb[c]) <= e.tolerance;
        if (same) continue;
        char line[128];
        // For example: "clip: pixel (10, 10) is 000000, expected FFFFFF".
        std::snprintf(line, sizeof line, "%s: pixel (%d, %d) is %02X%02X%02X, expected %06X\n", scene.name.c_str(),
                      e.x, e.y, gotRgb[0], gotRgb[1], gotRgb[2], unsigned(e.rgb & 0xFFFFFF));
        report += line;
    }
    return report;
}
