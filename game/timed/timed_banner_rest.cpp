#include "game/timed/timed_banner_rest.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "game/play/board_arrows.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "gui/transition.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/board_types.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_centring.h"
#include "model/spray_shop.h"

namespace {
constexpr float kStep = 4.0f, kGap = 2.0f;
// How far a piece's picture reaches past its tile: a car-port's body rises above it, a
// spray-shop's strip is wider and taller.
struct Reach {
    float left, up, right, down;
};
constexpr Reach kCarPortReach{0, 9, 0, 2}, kSprayShopReach{16, 17, 16, 4};

struct Area {
    float x0, y0, x1, y1;
    bool overlaps(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Area tileArea(int column, int row) {
    const float x = static_cast<float>(gBoardOffsetX + column * kTileUnits);
    const float y = static_cast<float>(gBoardOffsetY + row * kTileScreenHeight);
    return {x, y, x + kTileUnits, y + kTileScreenHeight};
}
Area pieceArea(int column, int row, const Reach& r) {
    const Area t = tileArea(column, row);
    return {t.x0 - r.left, t.y0 - r.up, t.x1 + r.right, t.y1 + r.down};
}

// The screen area covers no piece of the current level, nor, when junctionsToo, a junction.
bool clearOfLevel(float x0, float y0, float x1, float y1, bool junctionsToo) {
    const Level* level = gCurrentLevel;
    if (!level) return true;
    const Area a{x0, y0, x1, y1};
    for (int i = 0; i < level->carPortCount; ++i)
        if (a.overlaps(pieceArea(level->carPorts[i]->tileX, level->carPorts[i]->tileY, kCarPortReach))) return false;
    for (int i = 0; i < level->sprayShopCount; ++i)
        if (a.overlaps(pieceArea(level->sprayShops[i]->tileX, level->sprayShops[i]->tileY, kSprayShopReach))) return false;
    if (junctionsToo)
        for (int i = 0; i < kTileCount; ++i)
            if (isJunctionTile(level->tiles[i]) && a.overlaps(tileArea(i % kBoardColumns, i / kBoardColumns))) return false;
    return true;
}
}  // namespace

void restTimedBannerClear(Transition& transition, const GuiElement& banner, bool junctionsToo) {
    // Each key's place as the data has it, kept from the first call: a level with no clear
    // place shows the banner there.
    static std::map<const TransitionKey*, std::pair<int16_t, int16_t>> designed;
    const float w = banner.rect.w, h = banner.rect.h, width = static_cast<float>(kPlayfieldWidth);
    for (const auto& track : transition.tracks) {
        if (track->element != &banner) continue;
        for (TransitionKey* k = track->keys; k; k = k->next) {
            designed.emplace(k, std::make_pair(k->x, k->y));
            std::tie(k->x, k->y) = designed.at(k);
        }
        // As near the top as it can be and then the nearest to the middle; clear of the
        // pieces and the junctions both when it can be, else of the pieces.
        std::vector<float> xs;
        for (float dx = 0; dx <= (width - w) * 0.5f; dx += kStep)
            for (const float x : {(width - w) * 0.5f - dx, (width - w) * 0.5f + dx}) xs.push_back(x);
        for (const bool junctions : {junctionsToo, false})
            for (float y = kGap; y + h <= static_cast<float>(kArrowBarTop); y += kStep)
                for (const float x : xs)
                    if (clearOfLevel(x, y, x + w, y + h, junctions)) {
                    for (TransitionKey* k = track->keys; k; k = k->next) {
                        if (k->y >= 0) k->y = static_cast<int16_t>(y);
                        k->x = static_cast<int16_t>(x);
                    }
                    return;
                }
    }
}

void startTimedBanner(TransitionPlayer& player, int transition, int banner) {
    Transition* t = gGuiResources->transition(transition);
    const GuiElement* tree = gGuiResources->elementTrees.at(banner);
    if (!t || !tree) return;
    restTimedBannerClear(*t, *tree, banner == GuiName::TimedBannerA);
    player.startNow(t);
}
