// Painting the synthetic board art: roads, shadows, decorations, car-ports, spray-shops, cars,
// lamps and signs, each a few flat shapes in the cells the drawing code reads.
#include "board_art_fixture.h"

#include <cmath>
#include <functional>
#include <vector>

#include "game/draw/scenery_catalogue_fill.h"
#include "game/gui_names.h"
#include "model/scenery_catalogue.h"
#include "render/opengl/opengl_texture.h"
#include "render/pixel_buffer.h"
#include "render/png_image.h"

namespace {
// Takes the red, green and blue bytes from shifts 16, 8 and 0 and the alpha byte from shift 24,
// each cut to eight bits: 0xFF5FA04A becomes {0x5F, 0xA0, 0x4A, 0xFF}.
RgbaPixel rgba(ArgbColour c) {
    return {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)};
}

// A row-major pixel grid (pixel (i, j) at index j * w + i) that starts fully transparent and all
// zero, is painted with fill and disc, and is turned into a texture once at the end.
struct Canvas {
    int w, h;
    std::vector<RgbaPixel> px;
    Canvas(int width, int height) : w(width), h(height), px(size_t(width * height), RgbaPixel{0, 0, 0, 0}) {}
    // Overwrites pixels without blending and skips any that fall off the canvas, so a rectangle
    // may start at a negative place or run past an edge. A colour with alpha 0 cuts a transparent
    // hole, as the car-port doorways do.
    void fill(int x, int y, int fw, int fh, ArgbColour c) {
        for (int j = y; j < y + fh; ++j)
            for (int i = x; i < x + fw; ++i)
                if (i >= 0 && j >= 0 && i < w && j < h) px[size_t(j * w + i)] = rgba(c);
    }
    // Scans the square from int(c - r) to int(c + r) on each axis and fills each pixel whose
    // centre (i + 0.5, j + 0.5) lies within r. With centre 16 and radius 3, row 16 gets pixels 13
    // to 18: pixel 13's centre is 2.5 and 0.5 away, while pixel 19's is 3.5 away.
    void disc(float cx, float cy, float r, ArgbColour c) {
        for (int j = int(cy - r); j <= int(cy + r); ++j)
            for (int i = int(cx - r); i <= int(cx + r); ++i)
                if ((i + 0.5f - cx) * (i + 0.5f - cx) + (j + 0.5f - cy) * (j + 0.5f - cy) <= r * r) fill(i, j, 1, 1, c);
    }
    // Copies the pixels into a PngImage and builds a new OpenGLTexture from it. The caller owns
    // the result, and the fixture's destructor deletes it. linearFilter is set to 0 after
    // setFromPng, and the thumbnail test expects to find it at 0 again after drawing.
    Texture* texture() const {
        PngImage image;
        image.width = w;
        image.height = h;
        image.flags = 1;
        image.pixels = allocatePixels(px.size());
        for (size_t i = 0; i < px.size(); ++i) image.pixels[i] = px[i];
        OpenGLTexture* t = new OpenGLTexture();
        t->setFromPng(&image);
        t->linearFilter = 0;
        return t;
    }
};

// Which edges a road tile opens to, in the order north, east, south, west.
struct Arms {
    bool n, e, s, w;
};
// Codes 1 and 2 are straights, 3 to 6 bends, 7 to 10 three-way junctions and 12 to 15 dead ends.
// Any other code, including 11 and 16 to 23, opens to all four edges.
Arms armsOf(int code) {
    switch (code) {
        case 1: return {true, false, true, false};
        case 2: return {false, true, false, true};
        case 3: return {true, true, false, false};
        case 4: return {true, false, false, true};
        case 5: return {false, true, true, false};
        case 6: return {false, false, true, true};
        case 7: return {true, true, true, false};
        case 8: return {false, true, true, true};
        case 9: return {true, false, true, true};
        case 10: return {true, true, false, true};
        case 12: return {true, false, false, false};
        case 13: return {false, true, false, false};
        case 14: return {false, false, true, false};
        case 15: return {false, false, false, true};
        default: return {true, true, true, true};
    }
}

// Lays out one 64 x 48 cell per road code, four to a row: code n sits at column (n - 1) & 3 and
// row (n - 1) >> 2. Code 7 lands at (128, 48), the source the drive-side test expects. Codes 1 to
// 23 fill rows 0 to 5.
Texture* paintTileSheet() {
    Canvas c(256, 288);
    for (int code = 1; code <= 23; ++code) {
        const int x = ((code - 1) & 3) * 64, y = ((code - 1) >> 2) * 48;
        c.fill(x, y, 64, 48, 0xFF5FA04A);  // grass
        const Arms a = armsOf(code);
        // The road is a 32 x 24 centre block, and each open arm stretches it to that edge of the
        // cell.
        c.fill(x + 16, y + 12, 32, 24, 0xFF505058);
        if (a.n) c.fill(x + 16, y, 32, 12, 0xFF505058);
        if (a.s) c.fill(x + 16, y + 36, 32, 12, 0xFF505058);
        if (a.w) c.fill(x, y + 12, 16, 24, 0xFF505058);
        if (a.e) c.fill(x + 48, y + 12, 16, 24, 0xFF505058);
        c.fill(x + 2, y + 2, 6, 6, 0xFFE0A020);  // a kerb stone on the west side shows mirroring
    }
    // These four squares sit in the unused fourth cell of the last row, which code 24 would take.
    // The constructor registers rectangles 248 to 251 at the same places.
    for (int i = 0; i < 4; ++i) c.fill(192 + 8 * i, 240, 6, 6, 0xFFFFFFFF);  // body lamps 248..251
    return c.texture();
}

// Uses the tile layout at half scale, with 32 x 24 cells. Each cell holds a black 30 x 22 block
// inset by one pixel, so code 7 spans (65, 25) to (95, 47).
Texture* paintTileShadow() {
    Canvas c(128, 144);
    for (int code = 1; code <= 23; ++code) c.fill(((code - 1) & 3) * 32 + 1, ((code - 1) >> 2) * 24 + 1, 30, 22, 0xFF000000);
    return c.texture();
}

// Catalogue rectangles: each type's cell in a grid of 40 x 48 cells on its own sheet.
constexpr int kCellW = 40, kCellH = 48, kCellsPerRow = 6;

// The type mod 4 picks one of four greens for upper-layer types and one of four ground colours for
// the others. gSceneryTypes must already be filled when this is called.
ArgbColour sceneryColour(int type) {
    static const ArgbColour kCrowns[] = {0xFF1B5E20, 0xFF2E7D32, 0xFF558B2F, 0xFF33691E};
    static const ArgbColour kGround[] = {0xFF8D6E63, 0xFF00838F, 0xFF9E9D24, 0xFFAD1457};
    return gSceneryTypes[type].upperLayer ? kCrowns[type % 4] : kGround[type % 4];
}

// The branches are tried in order, so a type that is both overhead and upper-layer is painted as a
// bridge deck, and a lamp is never painted as a tree. A lamp is a 3-pixel post from 6 below the
// top to the bottom, with a yellow disc of radius 4 at its head.
void paintDecoration(Canvas& c, int type, int x, int y, int w, int h) {
    const ArgbColour hue = sceneryColour(type);
    if (isOverheadSceneryType(type)) {
        c.fill(x, y, w, h, 0xFF8D6E63);  // a bridge deck with dark rails
        c.fill(x, y, w, 3, 0xFF3E2723);
        c.fill(x, y + h - 3, w, 3, 0xFF3E2723);
    } else if (isLampSceneryType(type)) {
        c.fill(x + w / 2 - 1, y + 6, 3, h - 6, 0xFF424242);
        c.disc(float(x + w / 2), float(y + 5), 4, 0xFFFFF59D);
    } else if (gSceneryTypes[type].upperLayer) {
        c.fill(x + w / 2 - 2, y + h - 12, 5, 12, 0xFF5D4037);  // trunk
        c.disc(float(x + w / 2), float(y + h / 2 - 4), float(w) / 2 - 2, hue);
        c.fill(x + 2, y + 2, 4, 4, 0xFFFFFFFF);  // a fleck at the left shows mirroring
    } else {
        c.fill(x, y + h / 2, w, h / 2, hue);  // a flat patch on the ground
    }
}

// Eight 32 x 32 frames, one per value of h. Frames 0 and 4 are tall blocks, 2 and 6 are wide
// blocks, and the odd ones are discs. A white dot 8 px from the centre, turned by h times a
// quarter of pi clockwise from straight up, shows the facing: for h = 2 it sits at (x + 24, 16).
Texture* paintCarSheet(ArgbColour body) {
    Canvas c(256, 32);
    for (int h = 0; h < 8; ++h) {
        const bool upright = h == 0 || h == 4;
        const bool flat = h == 2 || h == 6;
        const int x = h * 32;
        if (upright) c.fill(x + 10, 4, 12, 24, body);
        else if (flat) c.fill(x + 4, 10, 24, 12, body);
        else c.disc(float(x + 16), 16, 10, body);
        c.disc(float(x + 16 + 8 * std::sin(h * 0.785398f)), float(16 - 8 * std::cos(h * 0.785398f)), 3, 0xFFFFFFFF);
    }
    return c.texture();
}

// Car-port sheet: four body cells, then the side parts at x 256 and beyond.
Texture* paintCarPortSheet(std::map<int, Rect>& rects) {
    // The four body cells start at x 0, 64, 128 and 192. The later parts copy their pixels out of
    // these cells, so the bodies must be painted first.
    Canvas c(512, 64);
    for (int d = 0; d < 4; ++d) {
        c.fill(64 * d + 4, 4, 56, 50, 0xFFB0BEC5);
        c.fill(64 * d + 8, 8, 48, 10, 0xFFC62828);  // a red roof band
        c.fill(64 * d + 20, 30, 24, 24, 0x00000000);  // the doorway, where the lamps show through
    }
    // index is the rectangle number to register, and bodyX and y give where the part is cut from
    // its body cell.
    struct Part {
        int index, bodyX, y, w, h;
    };
    // Parts numbered up to 238 are cut from the body at x 0, and the rest from the body at x 128.
    const int eastX = 0, westX = 128;
    // On each side the widths add up to 64: 24 + 40 for parts 235 to 238, and 33 + 31 for parts
    // 239 to 242.
    const Part parts[] = {{235, 0, 0, 24, 58},  {236, 24, 0, 40, 20}, {238, 24, 20, 40, 18}, {237, 24, 38, 40, 20},
                          {239, 31, 0, 33, 58}, {240, 0, 0, 31, 20},  {241, 0, 20, 31, 18},  {242, 0, 38, 31, 20}};
    // Packs each part's pixels left to right from x 256 and records the rectangle it was copied to
    // under its index.
    int at = 256;
    for (const Part& p : parts) {
        const int cell = p.index <= 238 ? eastX : westX;
        for (int j = 0; j < p.h; ++j)
            for (int i = 0; i < p.w; ++i) c.px[size_t((p.y + j) * 512 + at + i)] = c.px[size_t((p.y + j) * 512 + cell + p.bodyX + i)];
        rects[p.index] = {float(at), float(p.y), float(p.w), float(p.h)};
        at += p.w;
    }
    return c.texture();
}

Texture* paintSprayShopSheet() {
    Canvas c(128, 128);
    c.fill(2, 2, 79, 51, 0xFF7E57C2);
    c.fill(2, 57, 79, 59, 0xFF7E57C2);
    c.fill(30, 20, 24, 16, 0x00000000);
    c.fill(30, 80, 24, 16, 0x00000000);
    return c.texture();
}

// Image 30: glows, chase lamps and spray signs.
Texture* paintGlowSheet(std::map<int, Rect>& rects) {
    // Two identical glows of 32 x 32 at x 0 and x 32 become rectangles 290 and 291. Rectangles 258
    // to 289 are small squares in two rows of sixteen, 8 px apart from y 40: number 275 is the
    // 17th, so it sits at (8, 48).
    Canvas c(128, 128);
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i) {
            // d is the distance from the centre (15.5, 15.5) in units of 16 px, and alpha falls
            // linearly to 0 at d = 1. Pixel (15, 15) has d of about 0.044 and gets alpha 243,
            // while the corners get 0.
            const float d = std::hypot(i - 15.5f, j - 15.5f) / 16.0f;
            const int a = d < 1 ? int(255 * (1 - d)) : 0;
            c.px[size_t(j * 128 + i)] = {255, 255, 255, uint8_t(a)};
            c.px[size_t(j * 128 + 32 + i)] = {255, 255, 255, uint8_t(a)};
        }
    rects[290] = {0, 0, 32, 32};
    rects[291] = {32, 0, 32, 32};
    for (int n = 258; n <= 289; ++n) {
        const int k = n - 258, x = (k % 16) * 8, y = 40 + (k / 16) * 8;
        c.fill(x, y, 6, 6, 0xFFFFFFFF);
        rects[n] = {float(x), float(y), 6, 6};
    }
    return c.texture();
}

// Rows are colour sets 1 to 8 at y (set - 1) * 32, and columns are directions 0 to 3 at x d * 32.
// Set 3 facing direction 2 is the cell at (64, 64), as the hint test reads it.
Texture* paintArrowIcons() {
    Canvas c(128, 256);
    for (int set = 1; set <= 8; ++set)
        for (int d = 0; d < 4; ++d) {
            const int x = d * 32, y = (set - 1) * 32;
            c.disc(float(x + 16), float(y + 16), 14, 0xFFFFFFFF);
            c.disc(float(x + 16), float(y + 16), 11, 0xFF1E88E5);
            c.fill(x + 14, y + 6, 4, 20, 0xFFFFFFFF);
        }
    return c.texture();
}

Texture* paintOverlaySheet() {  // image 12: the emergency sign's four frames at y 224
    Canvas c(128, 256);
    // The radius grows from 8 to 14, so each frame drawn is told apart by its u of 32 * f.
    for (int f = 0; f < 4; ++f) c.disc(float(32 * f + 16), 240, 8 + f * 2, 0xFFFF1744);
    return c.texture();
}

Texture* paintParticleSheet() {  // image 21: the request indicator at (64, 96)
    Canvas c(128, 256);
    c.fill(68, 100, 24, 24, 0xFFFFEB3B);
    c.fill(78, 104, 4, 12, 0xFF000000);
    return c.texture();
}

// Row 0 holds a white body that the drawing tints, and row 1 a larger gold disc. The car test
// checks that row 1 is drawn before row 0.
Texture* paintBonusCars() {
    Canvas c(256, 64);
    for (int h = 0; h < 8; ++h) {
        c.disc(float(h * 32 + 16), 16, 11, 0xFFFFFFFF);  // row 0: the body, tinted
        c.disc(float(h * 32 + 16), 48, 14, 0xFFFFD700);  // row 1: a gold rim under it
    }
    return c.texture();
}

Texture* paintCursor() {
    Canvas c(128, 32);
    for (int f = 0; f < 4; ++f)
        for (int j = 0; j < 20; ++j) c.fill(32 * f, j, j / 2 + 1, 1, 0xFFFFFFFF);
    return c.texture();
}
}  // namespace

GuiElement* FakeBoardGui::findElement(int16_t id) {
    auto it = elements.find(id);
    return it == elements.end() ? nullptr : it->second;
}
Texture* FakeBoardGui::image(int index) {
    auto it = images.find(index);
    return it == images.end() ? nullptr : it->second;
}
// Returns a pointer into the map. It stays valid while that key remains, because std::map does not
// move its nodes.
const Rect* FakeBoardGui::rect(int index) {
    auto it = rects.find(index);
    return it == rects.end() ? nullptr : &it->second;
}

// The order matters. Every rectangle from 1 to 133 first gets a 1 x 1 placeholder so the first
// fill can run, and that fill gives each type its image and layer. Each type's real cell is then
// chosen from those, and the second fill copies the real rectangles into the catalogue: the
// drawing test checks each type's x and h against its rectangle.
BoardArtFixture::BoardArtFixture() {
    art.gui = &gui;
    // Each type's cell on its sheet: the sheets and layers come from the catalogue itself.
    for (int n = 1; n <= 133; ++n) gui.rects[n] = {0, 0, 1, 1};
    fillSceneryCatalogue(gui);
    // used counts the cells already taken on each image, so the k-th type on an image goes to
    // column k % 6, row k / 6: for k = 7 that is (40, 48).
    int used[kSceneryImageCount] = {};
    Canvas sheets[kSceneryImageCount] = {{256, 256}, {256, 256}, {256, 256}, {256, 256}, {256, 256}, {256, 256}};
    for (int type = 0; type < kSceneryTypeCount; ++type) {
        const SceneryType& t = gSceneryTypes[type];
        const int k = used[t.image]++;
        const int x = (k % kCellsPerRow) * kCellW, y = (k / kCellsPerRow) * kCellH;
        const bool overhead = isOverheadSceneryType(type);
        // Overhead pieces are 40 x 20 and lamps are 40 tall. Other upper-layer pieces are 27 x 36,
        // and ground pieces 36 x 16. Each fits its 40 x 48 cell.
        const int w = overhead ? 40 : t.upperLayer ? 27 : 36;
        const int h = overhead ? 20 : isLampSceneryType(type) ? 40 : t.upperLayer ? 36 : 16;
        gui.rects[sceneryTypeRect(type)] = {float(x), float(y), float(w), float(h)};
        paintDecoration(sheets[t.image], type, x, y, w, h);
    }
    fillSceneryCatalogue(gui);
    for (int i = 0; i < kSceneryImageCount; ++i) art.sceneryImages[i] = sheets[i].texture();
    art.tileSheet = paintTileSheet();
    art.tileShadow = paintTileShadow();
    for (int i = 0; i < 4; ++i) gui.rects[248 + i] = {float(192 + 8 * i), 240, 6, 6};
    static const ArgbColour kCarBodies[9] = {0xFF9E9E9E, 0xFFE53935, 0xFF43A047, 0xFFFDD835, 0xFF1E88E5,
                                             0xFFD81B60, 0xFF00ACC1, 0xFFFAFAFA, 0xFFFF6F00};
    // There are nine car sheets, numbered 0 to 8. The tests look them up with CarColour values.
    for (int c = 0; c < 9; ++c) art.gameTextures[c] = paintCarSheet(kCarBodies[c]);
    // This also writes rectangles 235 to 242 into gui.rects.
    art.gameTextures[GameTexture::CarPortSprites] = paintCarPortSheet(gui.rects);
    art.gameTextures[GameTexture::SprayShopSprites] = paintSprayShopSheet();
    art.gameTextures[GameTexture::Cursor] = paintCursor();
    // This entry is the same texture as sceneryImages[0], which the destructor deletes only
    // through sceneryImages.
    gui.images[GuiName::SceneryImageFirst] = art.sceneryImages[0];
    gui.images[GuiName::ArrowImage] = paintArrowIcons();
    gui.images[GuiName::BoardOverlayImage] = paintOverlaySheet();
    gui.images[GuiName::ParticleImage] = paintParticleSheet();
    // This also writes rectangles 258 to 291 into gui.rects.
    gui.images[GuiName::GlowImage] = paintGlowSheet(gui.rects);
    gui.images[GuiName::BonusCarImage] = paintBonusCars();
}

// Each painted texture is deleted once. The SceneryImageFirst entry of gui.images is skipped
// because it is sceneryImages[0].
BoardArtFixture::~BoardArtFixture() {
    delete art.tileSheet;
    delete art.tileShadow;
    for (Texture* t : art.sceneryImages) delete t;
    for (Texture* t : art.gameTextures) delete t;
    for (auto& [index, t] : gui.images)
        if (index != GuiName::SceneryImageFirst) delete t;
}
