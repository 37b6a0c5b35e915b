// The game's resources loaded from "vantrel.pak" in one pass at start-up, the holders the
// rest of the game reads them from, and their release at shutdown.
#pragma once

#include <cstdint>

class ArchiveDirectory;
class ByteStream;
class GuiResourceSet;
class MidiSong;
class ShapeLibrary;
class SoundSample;
class Texture;
struct LevelBank;

inline constexpr int kGameTextureCount = 16;
inline constexpr int kGameSongCount = 5;
inline constexpr int kGameSoundCount = 9;
inline constexpr int kSceneryImageCount = 6;
inline constexpr int kMaxBuiltInBanks = 14;

// Slots of gGameTextures.
namespace GameTexture {
inline constexpr int FirstCarSheet = 0;  // 0-8: the car sprite sheets by car colour (9, 10 stay null)
inline constexpr int DigitGlyphs = 11;   // entry 263
inline constexpr int CarPortSprites = 12;  // GUI image 23
inline constexpr int SprayShopSprites = 13;  // entry 265
inline constexpr int Particles = 14;     // GUI image 21
inline constexpr int Cursor = 15;        // entry 266
}  // namespace GameTexture

// Null or 0 until loaded. GUI images in these holders belong to gGuiResources.
extern int32_t* gGameConstants;  // kGameConstantCount words (game_constants.h); freed by the game's shutdown
extern Texture* gTileShadowTexture;
extern Texture* gGameTextures[kGameTextureCount];
extern GuiResourceSet* gGuiResources;
extern ShapeLibrary* gShapeLibrary;
extern MidiSong* gSongs[kGameSongCount];      // entries 300-304; a song that fails to load stays null
extern SoundSample* gSounds[kGameSoundCount];  // entries 400-408
extern Texture* gTileSheet;                    // GUI image 24: road tiles and objects
extern Texture* gSceneryImages[kSceneryImageCount];  // GUI images 0-5
extern int32_t gBuiltInBankCount;              // 1 to kMaxBuiltInBanks once loaded
extern LevelBank** gBuiltInBanks;
extern LevelBank* gTimedModeBank;
extern LevelBank* gUserBank1;
extern LevelBank* gUserBank2;
extern LevelBank* gCustomBank;  // loaded later by the game; released with the rest
// gLaneTable (model/board.h) is filled from entry 284 as well.

// Loads everything from kArchiveFileName in the working directory; false on any failure,
// leaving what was loaded in its holder for freeGameData.
bool loadGameData();
// The same from the archive at path.
bool loadGameDataFrom(const char* path);
// Releases every holder (each object once, whatever a failed load left) and clears them,
// except gGameConstants and gLaneTable, which their owners free.
void freeGameData();
// Frees gGameConstants (the game's shutdown does, after freeGameData).
void freeGameConstants();

// The bank stored in entry id of the deciphered archive read through directory (no check
// word tested); throws IOException* when the entry is missing or lies outside the archive,
// null when the bank cannot be read.
LevelBank* loadBankFromEntry(const ArchiveDirectory& directory, ByteStream& archive, int id);
