// The title banner's resting places, searched row by row over the board's objects.
#include "game/core/title_banner_places.h"

#include <algorithm>
#include <cmath>

#include "gui/gui_element.h"
#include "gui/text_element.h"
#include "model/board.h"
#include "model/board_types.h"
#include "model/level_object.h"
#include "render/bitmap_font.h"

namespace {
// An object's picture around its tile: a car-port's body stands 9 pixels above the tile and
// a spray-shop's strip reaches 10 pixels past its sides; both are covered.
constexpr float kReachX = 10.0f, kReachUp = 17.0f, kReachDown = 18.0f;
constexpr float kNameDefaultY = 32.0f, kSubtitleDefaultY = 400.0f, kStep = 4.0f, kGap = 4.0f;

struct Area {
    float x0, y0, x1, y1;
    bool overlaps(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

bool clearOfObjects(const Area& a) {
    for (int i = 0; i < kTileCount; ++i) {
        const LevelObjectHeader* o = gObjectGrid ? gObjectGrid[i] : nullptr;
        if (!o || o->kind == ObjectKind::Arrow) continue;
        // The strips stand on the playfield; the board is drawn at its centring offset within it.
        const float left = static_cast<float>(gBoardOffsetX + i % kBoardColumns * kTileUnits) - kReachX;
        const float top = static_cast<float>(gBoardOffsetY + i / kBoardColumns * kTileScreenHeight) - kReachUp;
        if (a.overlaps({left, top, left + kTileUnits + 2 * kReachX, top + kReachUp + kTileScreenHeight + kReachDown}))
            return false;
    }
    return true;
}

// The first place down (or up) the board, centred or else at either side, clear of the objects
// and of what is taken; the fallback when there is none.
BannerPlace search(float w, float h, bool downwards, const Area* taken, BannerPlace fallback) {
    const float width = static_cast<float>(kPlayfieldWidth), height = static_cast<float>(kPlayfieldHeight);
    const float xs[3] = {(width - w) * 0.5f, kGap, width - w - kGap};
    for (float step = 0; step + h + 2 * kGap <= height; step += kStep) {
        const float y = downwards ? kGap + step : height - kGap - h - step;
        for (float x : xs) {
            const Area a{x, y, x + w, y + h};
            if (x >= 0 && clearOfObjects(a) && !(taken && a.overlaps(*taken))) return {x, y, true};
        }
    }
    return fallback;
}
}  // namespace

BannerPlaces titleBannerPlaces(float nameW, float nameH, float subtitleW, float subtitleH) {
    const float width = static_cast<float>(kPlayfieldWidth);
    BannerPlaces places;
    places.name = search(nameW, nameH, true, nullptr, {(width - nameW) * 0.5f, kNameDefaultY, false});
    const Area name{places.name.x - kGap, places.name.y - kGap, places.name.x + nameW + kGap, places.name.y + nameH + kGap};
    places.subtitle = search(subtitleW, subtitleH, false, &name, {(width - subtitleW) * 0.5f, kSubtitleDefaultY, false});
    return places;
}

void fitBanner(GuiElement* host, TextElement* caption, int lines) {
    constexpr float kMargin = 24.0f, kWrapSlack = 24.0f, kPadding = 8.0f;
    if (!host || !caption || !caption->font || !host->firstChild) return;
    const BitmapFont& font = *caption->font;
    const float one = font.measure(caption->text);
    const float w = lines == 1 ? one + kMargin : std::ceil(one * 0.5f) + kMargin + kWrapSlack;
    host->rect.w = std::min(static_cast<float>(kPlayfieldWidth), w);
    host->rect.h = float(lines * font.lineHeight) + 2 * kPadding;
    for (GuiElement* c = host->firstChild; c; c = c->nextSibling) {
        c->rect.w = host->rect.w;
        c->rect.h = host->rect.h;
    }
    if (lines == 2) caption->textFlags |= TextFlag::Wrap;
    else caption->textFlags &= ~TextFlag::Wrap;
}

BannerPlaces placeTitleBanner(GuiElement* name, GuiElement* subtitle, TextElement* subtitleText) {
    BannerPlaces places = titleBannerPlaces(name->rect.w, name->rect.h, subtitle->rect.w, subtitle->rect.h);
    if (!places.subtitle.clear && !(subtitleText->textFlags & TextFlag::Wrap)) {
        fitBanner(subtitle, subtitleText, 2);
        places = titleBannerPlaces(name->rect.w, name->rect.h, subtitle->rect.w, subtitle->rect.h);
    }
    return places;
}
