// The title banner's resting places, searched row by row over the board's objects.
#include "game/core/title_banner_places.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/play/board_arrows.h"
#include "gui/gui_element.h"
#include "gui/text_element.h"
#include "model/board.h"
#include "model/board_types.h"
#include "model/level_object.h"
#include "render/bitmap_font.h"

namespace {
// An object's picture around its tile, with 2 pixels to spare: a car-port's body and lamp box
// stand above the tile and a spray-shop's strip and signs reach 16 pixels past its sides.
constexpr float kReachX = 18.0f, kReachUp = 19.0f, kReachDown = 20.0f;
// A junction's arrow is drawn 32 pixels square in the middle of its tile.
constexpr float kArrowInsetX = 16.0f, kArrowInsetY = 8.0f;
constexpr float kNameDefaultY = 32.0f, kSubtitleDefaultY = 400.0f, kStep = 4.0f, kXStep = 8.0f, kGap = 4.0f;

struct Area {
    float x0, y0, x1, y1;
    bool overlaps(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Clear of the car-ports and spray-shops, and of the junctions: of their whole tiles, or of the
// squares their arrows are drawn in.
bool clearOfObjects(const Area& a, JunctionClearance junctions) {
    const bool wholeTiles = junctions == JunctionClearance::WholeTiles;
    for (int i = 0; i < kTileCount; ++i) {
        const LevelObjectHeader* o = gObjectGrid ? gObjectGrid[i] : nullptr;
        const bool piece = o && o->kind != ObjectKind::Arrow;
        if (!piece && !(junctions != JunctionClearance::None && gTileCodes && isJunctionTile(gTileCodes[i]))) continue;
        // The strips stand on the playfield; the board is drawn at its centring offset within it.
        const float left = static_cast<float>(gBoardOffsetX + i % kBoardColumns * kTileUnits);
        const float top = static_cast<float>(gBoardOffsetY + i / kBoardColumns * kTileScreenHeight);
        const float right = left + kTileUnits, bottom = top + kTileScreenHeight;
        const Area taken = piece        ? Area{left - kReachX, top - kReachUp, right + kReachX, bottom + kReachDown}
                           : wholeTiles ? Area{left, top, right, bottom}
                                        : Area{left + kArrowInsetX, top + kArrowInsetY, right - kArrowInsetX, bottom - kArrowInsetY};
        if (a.overlaps(taken)) return false;
    }
    return true;
}

// The first place down (or up) the board, centred or else at either side or in steps between,
// clear of the objects and of what is taken; the fallback when there is none.
BannerPlace search(float w, float h, bool downwards, JunctionClearance junctions, const Area* taken, BannerPlace fallback) {
    const float width = static_cast<float>(kPlayfieldWidth), height = static_cast<float>(kPlayfieldHeight);
    std::vector<float> xs = {(width - w) * 0.5f, kGap, width - w - kGap};
    for (float x = kGap + kXStep; x < width - w - kGap; x += kXStep) xs.push_back(x);
    for (float step = 0; step + h + 2 * kGap <= height; step += kStep) {
        const float y = downwards ? kGap + step : height - kGap - h - step;
        for (float x : xs) {
            const Area a{x, y, x + w, y + h};
            if (x >= 0 && clearOfObjects(a, junctions) && !(taken && a.overlaps(*taken))) return {x, y, true};
        }
    }
    return fallback;
}
}  // namespace

BannerPlaces titleBannerPlaces(float nameW, float nameH, float subtitleW, float subtitleH, JunctionClearance junctions) {
    const float width = static_cast<float>(kPlayfieldWidth);
    BannerPlaces places;
    places.name = search(nameW, nameH, true, junctions, nullptr, {(width - nameW) * 0.5f, kNameDefaultY, false});
    const Area name{places.name.x - kGap, places.name.y - kGap, places.name.x + nameW + kGap, places.name.y + nameH + kGap};
    places.subtitle =
        search(subtitleW, subtitleH, false, junctions, &name, {(width - subtitleW) * 0.5f, kSubtitleDefaultY, false});
    return places;
}

void fitBanner(GuiElement* host, TextElement* caption, int lines) {
    constexpr float kMargin = 24.0f, kWrapSlack = 24.0f, kPadding = 8.0f;
    if (!host || !caption || !caption->font || !host->firstChild) return;
    const BitmapFont& font = *caption->font;
    const float one = font.measure(caption->text);
    const float w = lines == 1 ? one + kMargin : std::ceil(one / float(lines)) + kMargin + kWrapSlack;
    host->rect.w = std::min(static_cast<float>(kPlayfieldWidth), w);
    host->rect.h = float(lines * font.lineHeight) + 2 * kPadding;
    for (GuiElement* c = host->firstChild; c; c = c->nextSibling) {
        c->rect.w = host->rect.w;
        c->rect.h = host->rect.h;
    }
    if (lines > 1) caption->textFlags |= TextFlag::Wrap;
    else caption->textFlags &= ~TextFlag::Wrap;
}

// Off the junctions' tiles on one line or two; else off their arrows on one line, two or three;
// else clear of the pieces alone.
BannerPlaces placeTitleBanner(GuiElement* name, GuiElement* subtitle, TextElement* subtitleText) {
    struct Try {
        JunctionClearance junctions;
        int lines;
    };
    constexpr Try kTries[] = {{JunctionClearance::WholeTiles, 1}, {JunctionClearance::WholeTiles, 2},
                              {JunctionClearance::Arrows, 1},     {JunctionClearance::Arrows, 2},
                              {JunctionClearance::Arrows, 3},     {JunctionClearance::None, 2}};
    BannerPlaces places{};
    for (const Try& t : kTries) {
        fitBanner(subtitle, subtitleText, t.lines);
        places = titleBannerPlaces(name->rect.w, name->rect.h, subtitle->rect.w, subtitle->rect.h, t.junctions);
        if (places.name.clear && places.subtitle.clear) break;
    }
    return places;
}
