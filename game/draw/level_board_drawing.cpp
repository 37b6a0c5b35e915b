// The board pass: tile shadows, decoration and object shadows, then the road tiles.
#include <utility>

#include "game/draw/board_art.h"
#include "game/draw/decoration_sprite.h"
#include "game/draw/level_drawing.h"
#include "game/draw/object_drawing.h"
#include "game/effects/backdrop.h"
#include "model/board.h"
#include "model/level.h"
#include "render/renderer.h"

namespace {
// ARGB colour with alpha 0x80 over white, used as the tint for the tile shadow sheet.
constexpr ArgbColour kTileShadowTint = 0x80FFFFFF;
constexpr ArgbColour kSceneryShadowTint = 0x40202020;
constexpr int kShadowShift = 16;        // tile shadows fall 16 pixels right and down, drawn at twice their size
constexpr int kSceneryShadowShift = 8;
// Shadow sheet cells are 32 x 24 texels, and each is stretched over a whole tile (kTileUnits by
// kTileScreenHeight), so one shadow texel covers two pixels each way.
constexpr int kShadowCellW = 32, kShadowCellH = 24;
constexpr float kBoardDepth = 1000.0f;
// Shadows lie one unit behind the road tiles. Under the less-or-equal test, the tiles drawn
// afterwards at 1000 still pass over any depth a shadow has left.
constexpr float kShadowDepth = 1001.0f;
// The area handed to the backdrop's render call. It is drawn before the board offset is applied.
constexpr float kBackdropWidth = 512, kBackdropHeight = 442;

// Code 0 (empty) and codes above kHighestTileCode are skipped, so the cell helpers below only ever
// see codes from 1 upwards.
bool drawableTile(TileCode c) { return c != kTileEmpty && c <= kHighestTileCode; }
// Sheets hold four cells per row, counted from code 1. For example, code 7 gives 6, so column 6 &
// 3 = 2 and row 6 >> 2 = 1.
int cellColumn(TileCode c) { return (c - 1) & 3; }
int cellRow(TileCode c) { return (c - 1) >> 2; }

void drawTileShadows(Renderer& r, const Level& level, Texture* shadow) {
    for (int row = 0; row < kBoardRows; ++row)
        for (int col = 0; col < kBoardColumns; ++col) {
            // Tiles are stored row by row, kBoardColumns to a row.
            const TileCode c = level.tiles[row * kBoardColumns + col];
            if (!drawableTile(c)) continue;
            const float X = float(col * kTileUnits), Y = float(row * kTileScreenHeight);
            const float cx = float(cellColumn(c) * kShadowCellW), cy = float(cellRow(c) * kShadowCellH);
            // The v range is inset the same way (cy + 1 to cy + 23). For code 7, cx is 64, so u
            // runs from 65 to 95.
            float u1 = cx + 1, u2 = cx + kShadowCellW - 1;  // inset: no bleeding from the next cell
            // Swapping u1 and u2 reverses the texture horizontally, so in right drive each shadow
            // is mirrored to match the mirrored road tiles.
            if (!gDriveOnLeft) std::swap(u1, u2);
            r.drawSpriteTinted(shadow, kTileShadowTint, X + kShadowShift, Y + kShadowShift,
                               X + kShadowShift + kTileUnits, Y + kShadowShift + kTileScreenHeight, u1, cy + 1, u2,
                               cy + kShadowCellH - 1);
        }
}

void drawSceneryShadows(Renderer& r, const Level& level, const BoardArt& art) {
    for (int g = 0; g < level.sceneryGroupCount; ++g) {
        const SceneryGroup& group = *level.sceneryGroups[g];
        // The type is checked before it indexes gSceneryTypes. A group with an unknown type casts
        // no shadow.
        if (group.type >= kSceneryTypeCount) continue;
        const SceneryType& type = gSceneryTypes[group.type];
        // An image index outside the sheet table, or an empty slot, yields null, and the whole
        // group is skipped.
        Texture* sheet = type.image >= 0 && type.image < kSceneryImageCount ? art.sceneryImages[type.image] : nullptr;
        if (!sheet) continue;
        for (int i = 0; i < group.count; ++i) {
            const DecorationSprite s = decorationSprite(type, group.points[i].x, group.points[i].y);
            // Every decoration casts the same sprite again in a dark translucent tint, shifted 8
            // pixels right and down.
            r.drawSpriteTinted(sheet, kSceneryShadowTint, s.x1 + kSceneryShadowShift, s.y1 + kSceneryShadowShift,
                               s.x2 + kSceneryShadowShift, s.y2 + kSceneryShadowShift, s.u1, s.v1, s.u2, s.v2);
        }
    }
}

void drawRoadTiles(Renderer& r, const Level& level, Texture* sheet) {
    for (int row = 0; row < kBoardRows; ++row)
        for (int col = 0; col < kBoardColumns; ++col) {
            const TileCode c = level.tiles[row * kBoardColumns + col];
            if (!drawableTile(c)) continue;
            const float X = float(col * kTileUnits), Y = float(row * kTileScreenHeight);
            // Road cells are full tiles at one to one, with no inset. For code 7, cx is 128 and cy
            // is 48.
            const float cx = float(cellColumn(c) * kTileUnits), cy = float(cellRow(c) * kTileScreenHeight);
            float u1 = cx, u2 = cx + kTileUnits;
            if (!gDriveOnLeft) std::swap(u1, u2);  // cars keep right: the same tiles, mirrored
            r.drawSprite(sheet, X, Y, X + kTileUnits, Y + kTileScreenHeight, u1, cy, u2, cy + kTileScreenHeight);
        }
}
}  // namespace

// The backdrop is drawn first, in untranslated coordinates. Everything after it is drawn at the
// board offset: shadows at depth 1001, then road tiles at 1000, so the road covers the tile
// shadows while the shadows that fall beyond a tile stay visible.
void drawLevelBoard(Renderer& r, const Level& level, const BoardArt& art, Backdrop* backdrop) {
    if (backdrop) backdrop->render(&r, kBackdropWidth, kBackdropHeight);
    const float ox = float(gBoardOffsetX), oy = float(gBoardOffsetY);
    r.translate(ox, oy);
    r.setDepth(kShadowDepth);
    r.setDepthMode(kDepthCompareLessEqual);
    // A level drawn without a shadow sheet still gets its decoration and object shadows.
    if (art.tileShadow) drawTileShadows(r, level, art.tileShadow);
    drawSceneryShadows(r, level, art);
    for (int i = 0; i < level.carPortCount; ++i) drawCarPortShadow(r, *level.carPorts[i], art);
    for (int i = 0; i < level.sprayShopCount; ++i) drawSprayShopShadow(r, *level.sprayShops[i], art);
    r.setDepthMode(kDepthCompareLessEqual);
    r.setDepth(kBoardDepth);
    if (art.tileSheet) drawRoadTiles(r, level, art.tileSheet);
    // The offset is undone with its negation, which leaves the renderer's translation as it was
    // for the later passes; those passes translate for themselves.
    r.translate(-ox, -oy);
}

// No translation is applied here, so the caller must already have translated by the board offset.
// Ports are drawn before shops at the shared board depth.
void drawLevelObjects(Renderer& r, const Level& level, const BoardArt& art) {
    r.setDepth(kBoardDepth);
    for (int i = 0; i < level.carPortCount; ++i) drawCarPortAtTile(r, *level.carPorts[i], art);
    for (int i = 0; i < level.sprayShopCount; ++i) drawSprayShopBodyAtTile(r, *level.sprayShops[i], art);
}
