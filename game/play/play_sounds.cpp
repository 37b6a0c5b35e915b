// Board sounds and arrow bursts.
#include "game/play/play_sounds.h"

#include "game/core/game_sound.h"
#include "game/core/game_particles.h"
#include "game/data/game_data.h"
#include "game/effects/particle_system.h"
#include "model/arrow_piece.h"

namespace {
constexpr int kFirstSoundEntry = 400;
constexpr int kAllColoursSet = 7;
constexpr int kBurstSize = 16;
}  // namespace

void playBoardSound(int entry) {
    // Entries are numbered from 400, so entry 402 plays gSounds[2]; an entry outside the sound
    // table plays nothing.
    const int slot = entry - kFirstSoundEntry;
    if (slot >= 0 && slot < kGameSoundCount) playGameSound(gSounds[slot], false);
}

void burstArrowParticles(int x, int y, const ArrowPiece& arrow) {
    if (!gParticles) return;
    // The all-colour set gets three bursts of four particles, each with its own pair of tints,
    // instead of one burst of twelve in the arrow's colour set.
    if (arrow.colourSet == kAllColoursSet) {
        gParticles->burst(x, y, kBurstSize, 4, 1, 2);
        gParticles->burst(x, y, kBurstSize, 4, 4, 3);
        gParticles->burst(x, y, kBurstSize, 4, 6, 5);
        return;
    }
    gParticles->burst(x, y, kBurstSize, 12, arrow.colourSet, arrow.colourSet);
}
