// The holders of the loaded game data, and their release.
#include "game/data/game_data.h"

#include "audio/midi_song.h"
#include "audio/sound_sample.h"
#include "game/effects/shape_library.h"
#include "gui/resource_set.h"
#include "model/level_bank.h"
#include "render/texture.h"

// Not released by freeGameData; freeGameConstants frees it, so the constants can outlive the other
// holders.
int32_t* gGameConstants = nullptr;
Texture* gTileShadowTexture = nullptr;
Texture* gGameTextures[kGameTextureCount] = {};
GuiResourceSet* gGuiResources = nullptr;
ShapeLibrary* gShapeLibrary = nullptr;
MidiSong* gSongs[kGameSongCount] = {};
SoundSample* gSounds[kGameSoundCount] = {};
Texture* gTileSheet = nullptr;
Texture* gSceneryImages[kSceneryImageCount] = {};
int32_t gBuiltInBankCount = 0;
LevelBank** gBuiltInBanks = nullptr;
LevelBank* gTimedModeBank = nullptr;
LevelBank* gUserBank1 = nullptr;
LevelBank* gUserBank2 = nullptr;
LevelBank* gCustomBank = nullptr;

namespace {
// Deleting and then nulling means a holder that was never loaded, or was already released, costs
// nothing on a second release.
template <class T>
void release(T*& holder) {
    delete holder;
    holder = nullptr;
}
}  // namespace

// The loader value-initialises the bank array, so slots a failed load never reached are null and
// deleting them does nothing; the count is read by the loop before it is reset to 0.
void freeGameData() {
    if (gBuiltInBanks)
        for (int i = 0; i < gBuiltInBankCount; ++i) delete gBuiltInBanks[i];
    delete[] gBuiltInBanks;
    gBuiltInBanks = nullptr;
    gBuiltInBankCount = 0;
    release(gUserBank1);
    release(gUserBank2);
    release(gCustomBank);
    release(gTimedModeBank);
    release(gGuiResources);
    // Only the textures loaded from entries are the game's; the others are images of the set.
    release(gGameTextures[GameTexture::DigitGlyphs]);
    release(gTileShadowTexture);
    release(gGameTextures[GameTexture::SprayShopSprites]);
    release(gGameTextures[GameTexture::Cursor]);
    // The shape library goes through its own free function rather than delete, so the holder is
    // nulled by hand.
    freeShapeLibrary(gShapeLibrary);
    gShapeLibrary = nullptr;
    for (MidiSong*& song : gSongs) release(song);
    for (SoundSample*& sound : gSounds) release(sound);
    // The remaining slots pointed into gGuiResources, deleted above, so they are only cleared,
    // never deleted.
    for (Texture*& texture : gGameTextures) texture = nullptr;
    for (Texture*& image : gSceneryImages) image = nullptr;
    gTileSheet = nullptr;
}

void freeGameConstants() {
    delete[] gGameConstants;
    gGameConstants = nullptr;
}
