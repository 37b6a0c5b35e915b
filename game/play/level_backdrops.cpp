// Level backdrops by theme, and the random choice among a level's themes.
#include "game/play/level_backdrops.h"

#include <bit>
#include <memory>

#include "core/crt_random.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/effects/backdrop_presets.h"

namespace {
using Factory = std::unique_ptr<Backdrop> (*)(const ShapeLibrary&);
constexpr Factory kFactories[kLevelThemeCount] = {createLevelBackdrop0, createLevelBackdrop1, createLevelBackdrop2,
                                                  createLevelBackdrop3, createLevelBackdrop4, createLevelBackdrop5};
Backdrop* gLevelBackdrops[kLevelThemeCount] = {};
}  // namespace

Backdrop* levelBackdrop(int index) {
    if (index < 0 || index >= kLevelThemeCount) index = 0;
    if (!gLevelBackdrops[index] && gShapeLibrary) {
        gLevelBackdrops[index] = kFactories[index](*gShapeLibrary).release();
        gLevelBackdrops[index]->update(0);
    }
    return gLevelBackdrops[index];
}

void freeLevelBackdrops() {
    for (Backdrop*& b : gLevelBackdrops) {
        if (gCurrentBackdrop == b) gCurrentBackdrop = nullptr;
        delete b;
        b = nullptr;
    }
}

void pickLevelBackdrop(int themes) {
    const unsigned bits = static_cast<unsigned>(themes) & 0x3F;
    int chosen = 0;
    if (bits != 0) {
        const int n = static_cast<int>(float(crtRand()) / 32768.0f * float(std::popcount(bits)));
        int seen = 0;
        for (int i = 0; i < kLevelThemeCount; ++i)
            if (bits & (1u << i)) {
                if (seen == n) {
                    chosen = i;
                    break;
                }
                ++seen;
            }
    }
    gCurrentBackdrop = levelBackdrop(chosen);
}
