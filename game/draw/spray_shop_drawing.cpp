// Drawing a spray-shop: shadow, body with its colour lamps, thumbnail, and the sign overlay.
#include <algorithm>

#include "game/draw/board_art.h"
#include "game/gui_names.h"
#include "game/draw/colour_table.h"
#include "game/draw/object_drawing.h"
#include "model/board.h"
#include "model/spray_shop.h"
#include "render/deferred_quad.h"
#include "render/renderer.h"

namespace {
constexpr int kStripW = 83;
constexpr int kEastWestStripH = 63, kNorthSouthStripH = 55;
constexpr int kEastWestStripV = 55;  // the east-west strip lies below the north-south one
constexpr ArgbColour kShadowTint = 0x20202020;
constexpr int kShadowShift = 16;

// The tables below name rectangles of these declared ranges by number.
static_assert(GuiName::BodyLampFirst == 248 && GuiName::BodyLampLast == 251);
static_assert(GuiName::SpraySignFirst == 258 && GuiName::SpraySignLast == 289);

enum Field { From, To };
enum Slot { First, Second };

// A shop facing North or South stands on an east-west road.
bool onEastWestRoad(const SprayShop& shop) {
    return shop.direction == Direction::North || shop.direction == Direction::South;
}
float screenXOf(const SprayShop& s) { return float(s.tileX * kTileUnits); }
float screenYOf(const SprayShop& s) { return float(s.tileY * kTileScreenHeight - kObjectRaise); }

// The strip is wider than the tile and centred on it: shifted 10 left, and 8 up on an
// east-west road or 6 down on a north-south one.
struct Strip {
    float x, y, v, h;
};
Strip stripAt(const SprayShop& shop, float x, float y) {
    if (onEastWestRoad(shop))
        return {x + ((kTileUnits - kStripW) >> 1), y + ((kTileScreenHeight - kEastWestStripH) >> 1),
                float(kEastWestStripV), float(kEastWestStripH)};
    return {x + ((kTileUnits - kStripW) >> 1), y + 10 + ((kTileScreenHeight - kNorthSouthStripH) >> 1), 0,
            float(kNorthSouthStripH)};
}

void drawStrip(Renderer& r, Texture* sheet, const Strip& s, float dx, float dy, ArgbColour tint) {
    r.drawSpriteTinted(sheet, tint, s.x + dx, s.y + dy, s.x + dx + kStripW, s.y + dy + s.h, 0, s.v, kStripW,
                       s.v + s.h);
}

int colourOf(const SpraySide& side, Field f) { return f == From ? side.fromColour : side.toColour; }

void drawRectAt(Renderer& r, Texture* sheet, const Rect* s, float x, float y, ArgbColour tint) {
    if (!sheet || !s) return;
    r.drawSpriteTinted(sheet, tint, x, y, x + s->w, y + s->h, s->x, s->y, s->x + s->w, s->y + s->h);
}

// Body lamps: a pair per side at the strip's two ends, just outside the colour signs, the
// lane's side A row on top; each shows the from-colour on the side cars enter by, which the
// drive side turns round.
struct BodyLamp {
    int rect;
    int x, y;
    int side;
    Field leftDrive;
};
constexpr BodyLamp kEastWestLamps[4] = {
    {250, -6, 13, 0, From}, {248, 67, 13, 0, To}, {248, 67, 40, 1, From}, {250, -6, 40, 1, To}};
constexpr BodyLamp kNorthSouthLamps[4] = {
    {251, -6, 3, 0, From}, {249, 67, 3, 0, To}, {249, 67, 31, 1, From}, {251, -6, 31, 1, To}};

// The four colour signs of the overlay.
struct Sign {
    int rect;
    int x, y;
    int leftSide;
    Field leftField;
    int rightSide;
    Field rightField;
    Slot slot;
};
constexpr Sign kEastWestSigns[4] = {
    {286, 18, 7, 0, From, 0, To, First},
    {288, 51, 7, 0, To, 0, From, Second},
    {289, 50, 24, 1, From, 1, To, First},
    {287, 17, 24, 1, To, 1, From, Second},
};
constexpr Sign kNorthSouthSigns[4] = {
    {260, 18, 20, 0, From, 1, To, First},
    {258, 18, 0, 0, To, 1, From, Second},
    {259, 46, 0, 1, From, 0, To, First},
    {261, 45, 20, 1, To, 0, From, Second},
};

// Idle, a side's two signs cross-fade once a second; spraying, both flash four times a second.
void signAlphas(const SprayShop& shop, float depth, int alpha[2][2]) {
    for (int side = 0; side < 2; ++side) {
        if (depth == kPanelDepth) {
            alpha[side][First] = alpha[side][Second] = 255;
        } else if (shop.sprayTimerMs[side] <= 0) {
            const float p = float(shop.animationTimerMs) / kSprayAnimationMs;
            const float w = 2 * std::clamp(std::min(p, 1 - p), 0.0f, 0.5f);
            alpha[side][First] = static_cast<int>(255 * w);
            alpha[side][Second] = 255 - alpha[side][First];
        } else {
            const float q = float(shop.sprayTimerMs[side] % 250) / 250;
            alpha[side][First] = alpha[side][Second] = static_cast<int>(255 * std::min(1.0f, 3 * std::min(q, 1 - q)));
        }
    }
}
}  // namespace

void drawSprayShopShadow(Renderer& r, const SprayShop& shop, const BoardArt& art) {
    Texture* sheet = art.gameTextures[GameTexture::SprayShopSprites];
    if (sheet) drawStrip(r, sheet, stripAt(shop, screenXOf(shop), screenYOf(shop)), kShadowShift, kShadowShift, kShadowTint);
}

void drawSprayShopBody(Renderer& r, const SprayShop& shop, const BoardArt& art, float x, float y, float depth) {
    const bool eastWest = onEastWestRoad(shop);
    const Strip strip = stripAt(shop, x, y);
    Texture* sheet = art.gameTextures[GameTexture::SprayShopSprites];
    if (sheet) {
        if (depth > 998.0f) r.setDepth(kDeferredDepthBase - strip.y - (eastWest ? 80 : 63));
        drawStrip(r, sheet, strip, 0, 0, 0xFFFFFFFF);
        if (depth > 998.0f) r.setDepth(depth);
    }
    for (const BodyLamp& lamp : eastWest ? kEastWestLamps : kNorthSouthLamps) {
        const Field f = gDriveOnLeft ? lamp.leftDrive : (lamp.leftDrive == From ? To : From);
        const int colour = colourOf(shop.sides[lamp.side], f);
        if (colour)
            drawRectAt(r, art.tileSheet, art.rect(lamp.rect), strip.x + lamp.x, strip.y + lamp.y,
                       colourWithAlpha(colour, 255));
    }
}

void drawSprayShopBodyAtTile(Renderer& r, const SprayShop& shop, const BoardArt& art) {
    drawSprayShopBody(r, shop, art, screenXOf(shop), screenYOf(shop), kOwnLayersDepth);
}

void drawSprayShopThumbnail(Renderer& r, const SprayShop& shop, const BoardArt& art, float ox, float oy, float cw,
                            float ch) {
    Texture* sheet = art.gameTextures[GameTexture::SprayShopSprites];
    if (!sheet) return;
    const bool eastWest = onEastWestRoad(shop);
    const float sx = cw / kTileUnits, sy = ch / kTileScreenHeight;
    const int h = eastWest ? kEastWestStripH : kNorthSouthStripH;
    const float x = ox + float(static_cast<int>(float(kTileUnits * shop.tileX - 10) * sx));
    const float y = oy + float(static_cast<int>(float(kTileScreenHeight * shop.tileY - (eastWest ? 17 : 3)) * sy));
    const float v = eastWest ? float(kEastWestStripV) : 0.0f;
    r.drawSprite(sheet, x, y, x + float(static_cast<int>(kStripW * sx)), y + float(static_cast<int>(h * sy)), 0, v,
                 kStripW, v + float(h));
}

void drawSprayShopOverlay(Renderer& r, const SprayShop& shop, const BoardArt& art, float x, float y, float depth) {
    const bool eastWest = onEastWestRoad(shop);
    if (depth > 998.0f) r.setDepth(kDeferredDepthBase - (eastWest ? y + 80 : y + 10 + 63) - 1);
    const Strip strip = stripAt(shop, x, y);
    int alpha[2][2];
    signAlphas(shop, depth, alpha);
    Texture* signs = art.image(GuiName::GlowImage);
    for (const Sign& s : eastWest ? kEastWestSigns : kNorthSouthSigns) {
        const int side = gDriveOnLeft ? s.leftSide : s.rightSide;
        const int colour = colourOf(shop.sides[side], gDriveOnLeft ? s.leftField : s.rightField);
        if (colour)
            drawRectAt(r, signs, art.rect(s.rect), strip.x + s.x, strip.y + s.y,
                       colourWithAlpha(colour, alpha[side][s.slot]));
    }
}

void drawSprayShopOverlayAtTile(Renderer& r, const SprayShop& shop, const BoardArt& art) {
    drawSprayShopOverlay(r, shop, art, screenXOf(shop), screenYOf(shop), kOwnLayersDepth);
}
