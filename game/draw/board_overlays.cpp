// Arrows, hints, object overlays and emergency countdowns over the level.
#include "game/draw/board_overlays.h"

#include <cstdio>

#include "game/draw/board_art.h"
#include "game/draw/colour_table.h"
#include "game/draw/object_drawing.h"
#include "game/draw/play_drawing.h"
#include "game/gui_names.h"
#include "gui/gui_lookup.h"
#include "model/arrow_piece.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/spray_shop.h"
#include "render/bitmap_font.h"
#include "render/renderer.h"

namespace {
// An arrow icon is a 32-pixel square drawn centred in a 64 x 48 tile.
constexpr int kArrowCell = 32;
constexpr int kTileW = 64;
constexpr int kTileH = 48;
constexpr int kMaxTimedArrows = 4;
// Colour set 8 marks emergency arrows, and colour-table entry 8 gives their tint in
// drawTimedPlacedArrows.
constexpr int kEmergencyColourSet = 8;
constexpr int kEmergencyColour = 8;

void drawArrowAt(Renderer& r, Texture* icons, int direction, int colourSet, int tileX, int tileY) {
    Rect source;
    if (!icons || !arrowSource(direction, colourSet, &source)) return;
    // The offsets centre the icon: (64 - 32) / 2 = 16 across and (48 - 32) / 2 = 8 down, so tile
    // (2, 1) draws at (144, 56).
    const Rect dest{static_cast<float>(tileX * kTileW + 16), static_cast<float>(tileY * kTileH + 8),
                    static_cast<float>(kArrowCell), static_cast<float>(kArrowCell)};
    r.drawSpritePart(icons, &dest, &source);
}
}  // namespace

// Icons sit in a grid with one column per direction and one row per colour set; direction 2 in set
// 3 gives (64, 64, 32, 32). On a false answer source is left untouched.
bool arrowSource(int direction, int colourSet, Rect* source) {
    if (colourSet < 1 || colourSet > kEmergencyColourSet || direction < 0 || direction > 3) return false;
    *source = Rect{static_cast<float>(direction * kArrowCell), static_cast<float>((colourSet - 1) * kArrowCell),
                   static_cast<float>(kArrowCell), static_cast<float>(kArrowCell)};
    return true;
}

void drawLevelArrows(Renderer& r, const Level& level, const BoardArt& art, BitmapFont* hintFont, bool editor,
                     bool ghostArrows) {
    Texture* icons = art.image(GuiName::ArrowImage);
    // setGhostMode answers the new state, so the state before is read off the renderer.
    const bool wasGhost = r.globalAlpha != 255;
    // In the editor the hint arrows are drawn ghosted at the hint positions first, so placed
    // arrows drawn after them land on top.
    if (editor) {
        r.setGhostMode(true);
        for (int i = 0; i < level.hintCount; ++i) {
            const int index = level.hintArrowIndex(i);
            // Hints that name a slot outside the arrow list, or an empty slot, are skipped.
            if (index < 0 || index >= level.arrowCount || !level.arrows[index]) continue;
            const ArrowPiece& arrow = *level.arrows[index];
            drawArrowAt(r, icons, arrow.direction, arrow.colourSet, level.hintX(i), level.hintY(i));
        }
        r.setGhostMode(wasGhost);
    }
    r.setGhostMode(ghostArrows);
    for (int i = 0; i < level.arrowCount; ++i) {
        const ArrowPiece* arrow = level.arrows[i];
        if (arrow && arrow->isPlaced()) drawArrowAt(r, icons, arrow->direction, arrow->colourSet, arrow->tileX, arrow->tileY);
    }
    r.setGhostMode(wasGhost);
    if (!editor || !hintFont) return;
    char minutes[16];
    for (int i = 0; i < level.hintCount; ++i) {
        std::snprintf(minutes, sizeof minutes, "%d", level.hintMinutes(i));
        // The minutes text is centred in the tile: x = tileX * 64 + (64 - text width) / 2, and y
        // is centred the same way with the line height in 48.
        const float x = static_cast<float>(level.hintX(i) * kTileW) + (kTileW - hintFont->measure(minutes)) / 2;
        const float y = static_cast<float>(level.hintY(i) * kTileH + (kTileH - hintFont->lineHeight) / 2);
        hintFont->drawText(&r, minutes, x, y);
    }
}

void drawTimedPlacedArrows(Renderer& r, const Level& level, const BoardArt& art) {
    static constexpr int kAlphaByAge[kMaxTimedArrows] = {255, 191, 159, 127};  // newest first
    Texture* icons = art.image(GuiName::ArrowImage);
    const ArrowPiece* placed[kMaxTimedArrows];
    int count = 0;
    // Only the first four placed arrows in list order are taken; later ones are not drawn here.
    for (int i = 0; i < level.arrowCount && count < kMaxTimedArrows; ++i)
        if (level.arrows[i] && level.arrows[i]->isPlaced()) placed[count++] = level.arrows[i];
    for (int age = 0; age < count; ++age) {
        // The last one collected counts as newest: with three placed arrows A, B, C, C gets alpha
        // 255, B 191 and A 159.
        const ArrowPiece& arrow = *placed[count - 1 - age];
        Rect source;
        if (!icons || !arrowSource(arrow.direction, arrow.colourSet, &source)) continue;
        // Emergency arrows take the RGB of colour-table entry 8 and all others stay white; the age
        // alpha fills the top byte.
        const ArgbColour rgb = arrow.colourSet == kEmergencyColourSet ? gColourTable[kEmergencyColour] & 0x00FFFFFF : 0x00FFFFFF;
        const ArgbColour tint = static_cast<ArgbColour>(kAlphaByAge[age]) << 24 | rgb;
        const Rect dest{static_cast<float>(arrow.tileX * kTileW + 16), static_cast<float>(arrow.tileY * kTileH + 8),
                        static_cast<float>(kArrowCell), static_cast<float>(kArrowCell)};
        r.drawSpritePartTinted(icons, tint, &dest, &source);
    }
}

void drawObjectOverlays(Renderer& r, const Level& level, const BoardArt& art) {
    for (int i = 0; i < level.carPortCount; ++i) drawCarPortSignals(r, *level.carPorts[i], art);
    for (int i = 0; i < level.sprayShopCount; ++i) drawSprayShopOverlayAtTile(r, *level.sprayShops[i], art);
}

// Draws each listed car's seconds left and its blue and red siren glows, then empties the list, so
// the caller must refill cars before every call.
void drawCountdownBubbles(Renderer& r, const BoardArt& art, BitmapFont* font, CountdownCars& cars, bool driveOnLeft) {
    static constexpr int kSideXLeft[8] = {-3, 0, 0, 2, 3, -2, 0, -2};
    static constexpr int kSideYLeft[8] = {-5, -8, -7, -3, -5, -2, -3, -5};
    static constexpr int kSideXRight[8] = {3, -2, 0, -2, -3, 2, 0, 0};
    static constexpr int kSideYRight[8] = {-5, -5, -3, -2, -5, -3, -7, -8};
    static constexpr int kBlueX[8] = {12, 14, 16, 18, 19, 16, 14, 13};
    static constexpr int kBlueY[8] = {5, 4, 6, 7, 9, 10, 10, 8};
    static constexpr int kRedX[8] = {18, 19, 16, 14, 14, 12, 14, 17};
    static constexpr int kRedY[8] = {5, 8, 10, 10, 9, 8, 6, 5};
    static constexpr int kBounceX[9] = {16, 16, 17, 18, 17, 16, 15, 14, 15};
    static constexpr int kBounceY[9] = {16, 16, 15, 14, 15, 16, 17, 18, 17};
    constexpr float kGlowSize = 12.0f;
    Texture* glow = art.image(GuiName::GlowImage);
    const Rect* glowSource = art.rect(GuiName::SirenGlowRect);
    for (int i = 0; i < cars.count; ++i) {
        const Car& car = *cars.cars[i];
        // The heading is masked to 0-7 to index the eight-entry side and siren tables.
        const int h = car.heading & 7;
        int p = car.motionPhase / 4;
        // Phases beyond the nine bounce entries fall back to 0; motionPhase 13 gives p = 3.
        if (p < 0 || p > 8) p = 0;
        const float x = static_cast<float>(car.position.x + (driveOnLeft ? kSideXLeft[h] : kSideXRight[h]));
        // Board y is squashed by 0.75 before the side offset is added.
        const float y = static_cast<float>(car.position.y) * 0.75f + static_cast<float>(driveOnLeft ? kSideYLeft[h] : kSideYRight[h]);
        const float top = y - static_cast<float>(kBounceY[p]);
        // Depth falls as the bubble's bottom, 26 pixels below top, moves down the screen.
        r.setDepth(640.0f - (top + 26.0f));
        if (font) {
            char seconds[16];
            // Whole seconds, truncated: 2999 ms shows 2.
            std::snprintf(seconds, sizeof seconds, "%d", car.countdownMs / 1000);
            const float w = font->measureScaled(seconds, 0.75f);
            font->drawTextScaled(&r, seconds, x - w / 2, top - static_cast<float>(font->lineHeight) * 0.75f, 0.75f, -1);
        }
        if (!glow || !glowSource) continue;
        // Depth writing stays off only while the two glows draw and is turned back on before the
        // next car.
        r.setDepthWrite(false);
        // v folds idlePhase / 35 into a triangle: idlePhase 28 gives 0.8, folded to 0.2 and
        // doubled to 0.4, so blue shows at alpha 0.4 and red at 0.6.
        float v = static_cast<float>(car.idlePhase) / 35.0f;
        if (v > 0.5f) v = 1.0f - v;
        v *= 2.0f;
        const auto drawGlow = [&](ArgbColour rgb, float alpha, float cx, float cy) {
            const ArgbColour tint = static_cast<ArgbColour>(alpha * 255.0f) << 24 | rgb;
            const Rect dest{cx - kGlowSize / 2, cy - kGlowSize / 2, kGlowSize, kGlowSize};
            r.drawSpritePartTinted(glow, tint, &dest, glowSource);
        };
        const float bx = x - static_cast<float>(kBounceX[p]);
        drawGlow(0x4040FF, v, bx + static_cast<float>(kBlueX[h]), top + static_cast<float>(kBlueY[h]));
        drawGlow(0xFF4040, 1.0f - v, bx + static_cast<float>(kRedX[h]), top + static_cast<float>(kRedY[h]));
        r.setDepthWrite(true);
    }
    cars.count = 0;
}
