// The random choice among a level's themes of the backdrop it is shown over.
#include "game/play/level_backdrops.h"

#include <bit>

#include "core/crt_random.h"
#include "game/core/game_globals.h"
#include "game/draw/board_resources.h"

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
    gCurrentBackdrop = gLevelBackdrops[chosen];
}
