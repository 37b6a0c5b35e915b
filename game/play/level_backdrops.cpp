// The random choice among a level's backdrop themes.
#include "game/play/level_backdrops.h"

#include <bit>

#include "core/crt_random.h"
#include "game/core/game_globals.h"
#include "game/draw/board_resources.h"

void pickLevelBackdrop(int themes) {
    // Only the low kLevelThemeCount bits are counted.
    const unsigned bits = static_cast<unsigned>(themes) & ((1u << kLevelThemeCount) - 1);
    int chosen = 0;
    if (bits != 0) {
        // A draw below 32768 scales into 0 to count - 1. With three bits set, 20000 gives 20000 /
        // 32768 × 3 = 1.83, so n = 1, the second set theme.
        const int n = static_cast<int>(float(crtRand()) / 32768.0f * float(std::popcount(bits)));
        for (int i = 0, seen = 0; i < kLevelThemeCount; ++i)
            if ((bits & (1u << i)) && seen++ == n) {
                chosen = i;
                break;
            }
    }
    // When no bit is set, chosen stays 0, the first theme.
    gCurrentBackdrop = levelBackdropOfTheme(1 << chosen);
}
