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
// The strip is 83 texels wide and always cut from column 0 of the spray-shop sheet. Against a
// 64-unit tile, (64 - 83) >> 1 gives -10, because the shift on a negative difference rounds down.
constexpr int kStripW = 83;
// These are the strip heights on the sheet. The north-south strip fills rows 0 to 54, so the
// east-west strip's starting row (kEastWestStripV, 55) equals kNorthSouthStripH.
constexpr int kEastWestStripH = 63, kNorthSouthStripH = 55;
constexpr int kEastWestStripV = 55;  // the east-west strip lies below the north-south one
// The shadow is the body strip again, drawn with this dark translucent tint and shifted
// kShadowShift units right and down.
constexpr ArgbColour kShadowTint = 0x20202020;
constexpr int kShadowShift = 16;

// The tables below name rectangles of these declared ranges by number.
static_assert(GuiName::BodyLampFirst == 248 && GuiName::BodyLampLast == 251);
static_assert(GuiName::SpraySignFirst == 258 && GuiName::SpraySignLast == 289);

// Field picks which of a side's two colours a sign or lamp repeats. Slot picks which of the side's
// two alpha values in signAlphas it fades by.
enum Field { From, To };
enum Slot { First, Second };

// A shop facing North or South stands on an east-west road.
bool onEastWestRoad(const SprayShop& shop) {
    return shop.direction == Direction::North || shop.direction == Direction::South;
}
// These give the board position of the shop's tile: the top-left of the tile, raised by
// kObjectRaise. Both the shadow and the "AtTile" drawers start from it.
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
    // The north-south strip uses sheet rows from 0, and is pushed 10 further down before centring.
    // With a 48-row tile this gives 10 + ((48 - 55) >> 1) = 6.
    return {x + ((kTileUnits - kStripW) >> 1), y + 10 + ((kTileScreenHeight - kNorthSouthStripH) >> 1), 0,
            float(kNorthSouthStripH)};
}

void drawStrip(Renderer& r, Texture* sheet, const Strip& s, float dx, float dy, ArgbColour tint) {
    // This draws the full strip width from sheet column 0 and rows v to v+h, at the strip's origin
    // plus the offset (dx, dy).
    r.drawSpriteTinted(sheet, tint, s.x + dx, s.y + dy, s.x + dx + kStripW, s.y + dy + s.h, 0, s.v, kStripW,
                       s.v + s.h);
}

int colourOf(const SpraySide& side, Field f) { return f == From ? side.fromColour : side.toColour; }

void drawRectAt(Renderer& r, Texture* sheet, const Rect* s, float x, float y, ArgbColour tint) {
    // Without a sheet or a rectangle the lamp or sign is simply not drawn, so no other check is
    // needed before a call.
    if (!sheet || !s) return;
    r.drawSpriteTinted(sheet, tint, x, y, x + s->w, y + s->h, s->x, s->y, s->x + s->w, s->y + s->h);
}

// The four colour signs of the overlay, each with the body lamp that repeats its colour on
// the strip's end beside it, level with it (the lamp is 5 rows taller than the sign).
struct Place {
    int rect;
    int x, y;
};
struct Sign {
    Place sign;
    Place lamp;
    int leftSide;
    Field leftField;
    int rightSide;
    Field rightField;
    Slot slot;
};
// In each row, the sign rectangle and the lamp rectangle carry offsets from the strip origin.
// Lamps sit at x -6 or 67, past the strip's ends. On an east-west road both drive sides read the
// same side but swap fields. For example, row one shows side 0's fromColour with left-hand traffic
// and its toColour with right-hand traffic.
constexpr Sign kEastWestSigns[4] = {
    {{286, 18, 7}, {250, -6, 4}, 0, From, 0, To, First},
    {{288, 51, 7}, {248, 67, 4}, 0, To, 0, From, Second},
    {{289, 50, 24}, {248, 67, 22}, 1, From, 1, To, First},
    {{287, 17, 24}, {250, -6, 22}, 1, To, 1, From, Second},
};
// On a north-south road the drive sides also swap which shop side a sign reads. For example, row
// one reads side 0's fromColour with left-hand traffic and side 1's toColour with right-hand
// traffic.
constexpr Sign kNorthSouthSigns[4] = {
    {{260, 18, 20}, {251, -6, 18}, 0, From, 1, To, First},
    {{258, 18, 0}, {251, -6, -2}, 0, To, 1, From, Second},
    {{259, 46, 0}, {249, 67, -2}, 1, From, 0, To, First},
    {{261, 45, 20}, {249, 67, 18}, 1, To, 0, From, Second},
};

// The side and field a sign shows in the drive side in force.
int sideShown(const Sign& s) { return gDriveOnLeft ? s.leftSide : s.rightSide; }
// A result of 0 means the sign and its lamp are skipped by both the body and overlay loops.
int colourShown(const SprayShop& shop, const Sign& s) {
    return colourOf(shop.sides[sideShown(s)], gDriveOnLeft ? s.leftField : s.rightField);
}

// Idle, a side's two signs cross-fade once a second; spraying, both flash four times a second.
void signAlphas(const SprayShop& shop, float depth, int alpha[2][2]) {
    for (int side = 0; side < 2; ++side) {
        // A shop drawn at panel depth shows every sign fully opaque, whatever its timers hold.
        if (depth == kPanelDepth) {
            alpha[side][First] = alpha[side][Second] = 255;
        } else if (shop.sprayTimerMs[side] <= 0) {
            // p is the fraction of the idle cycle, and w is a triangle wave rising from 0 to 1 and
            // back. At p = 0.25, w = 0.5, so First gets 127 and Second 128. The two alphas always
            // add to 255. A p above 1 clamps w to 0.
            const float p = float(shop.animationTimerMs) / kSprayAnimationMs;
            const float w = 2 * std::clamp(std::min(p, 1 - p), 0.0f, 0.5f);
            alpha[side][First] = static_cast<int>(255 * w);
            alpha[side][Second] = 255 - alpha[side][First];
        } else {
            // q is the position within a 250 ms period, and the alpha ramps up over its first
            // third. For example, q = 0.1 gives 3 × 0.1 = 0.3, which is 76. It holds at 255 from q
            // = 1/3 to 2/3, and both slots get the same value.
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
        // Above depth 998 the body takes a depth computed from its strip's screen y plus 80 or 63
        // by road direction. The value falls as y grows. The caller's depth is restored before the
        // lamps, so they draw at it.
        if (depth > 998.0f) r.setDepth(kDeferredDepthBase - strip.y - (eastWest ? 80 : 63));
        drawStrip(r, sheet, strip, 0, 0, 0xFFFFFFFF);
        if (depth > 998.0f) r.setDepth(depth);
    }
    // Lamps are cut from the tile sheet at full alpha in the colour their sign shows. A colour of
    // 0 leaves the lamp out.
    for (const Sign& s : eastWest ? kEastWestSigns : kNorthSouthSigns)
        if (const int colour = colourShown(shop, s))
            drawRectAt(r, art.tileSheet, art.rect(s.lamp.rect), strip.x + s.lamp.x, strip.y + s.lamp.y,
                       colourWithAlpha(colour, 255));
}

void drawSprayShopBodyAtTile(Renderer& r, const SprayShop& shop, const BoardArt& art) {
    drawSprayShopBody(r, shop, art, screenXOf(shop), screenYOf(shop), kOwnLayersDepth);
}

void drawSprayShopThumbnail(Renderer& r, const SprayShop& shop, const BoardArt& art, float ox, float oy, float cw,
                            float ch) {
    Texture* sheet = art.gameTextures[GameTexture::SprayShopSprites];
    if (!sheet) return;
    const bool eastWest = onEastWestRoad(shop);
    // Tile units are scaled into the thumbnail cell, and each position and size is truncated to a
    // whole pixel after scaling. The -10 horizontal offset matches stripAt's shift.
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
    // In the deferred pass the signs get a depth from the tile's y and the road direction, then
    // one less.
    if (depth > 998.0f) r.setDepth(kDeferredDepthBase - (eastWest ? y + 80 : y + 10 + 63) - 1);
    const Strip strip = stripAt(shop, x, y);
    int alpha[2][2];
    signAlphas(shop, depth, alpha);
    // The sign rectangles are cut from the glow image, not from the tile sheet the lamps use.
    Texture* signs = art.image(GuiName::GlowImage);
    // Each sign fades by the alpha of the side it currently shows and of its own slot.
    for (const Sign& s : eastWest ? kEastWestSigns : kNorthSouthSigns)
        if (const int colour = colourShown(shop, s))
            drawRectAt(r, signs, art.rect(s.sign.rect), strip.x + s.sign.x, strip.y + s.sign.y,
                       colourWithAlpha(colour, alpha[sideShown(s)][s.slot]));
}

void drawSprayShopOverlayAtTile(Renderer& r, const SprayShop& shop, const BoardArt& art) {
    drawSprayShopOverlay(r, shop, art, screenXOf(shop), screenYOf(shop), kOwnLayersDepth);
}
