// loadGameData: every resource of the game from the archive, in a fixed order of steps.
#include "game/data/game_data.h"

#include "audio/midi_reader.h"
#include "audio/wave_loader.h"
#include "core/archive_cipher.h"
#include "core/archive_directory.h"
#include "core/archive_entry_id.h"
#include "core/exception.h"
#include "core/file_stream.h"
#include "core/memory_stream.h"
#include "game/data/game_constants.h"
#include "game/effects/shape_library.h"
#include "game/high_score_blob.h"
#include "gui/resource_set.h"
#include "model/board.h"
#include "model/board_types.h"
#include "model/level_bank.h"
#include "render/texture.h"

namespace {
int entryId(ArchiveEntryId id) { return int(id); }

// Positions the archive at entry id; throws when the directory has no such entry.
void seekEntry(const ArchiveDirectory& directory, ByteStream& archive, int id) {
    const int offset = directory.offsetOf(id);
    if (offset < 0) throw new IOException();
    archive.seek(offset);
}

// The whole file in a new buffer; throws when it cannot be opened or read.
char* readArchiveFile(const char* path, int* length) {
    FileStream* file = openFileStream(path, false);
    if (!file) throw new IOException();
    const int size = file->end - file->origin;
    char* buffer = new char[size > 0 ? size : 1];
    try {
        file->read(buffer, size);
    } catch (IOException*) {
        delete[] buffer;
        delete file;
        throw;
    }
    delete file;
    *length = size;
    return buffer;
}

void loadConstants(const ArchiveDirectory& directory, ByteStream& archive) {
    const int id = entryId(ArchiveEntryId::GameConstants);
    if (directory.sizeOf(id) < kGameConstantsBytes) throw new IOException();  // missing or short
    seekEntry(directory, archive, id);
    int32_t* words = new int32_t[kGameConstantCount];
    for (int i = 0; i < kGameConstantCount; ++i) words[i] = int32_t(archive.readU32());
    delete[] gGameConstants;
    gGameConstants = words;
}

void loadEntryTextures(ArchiveDirectory& directory) {
    gTileShadowTexture = directory.loadTexture(entryId(ArchiveEntryId::TileShadow));
    if (!gTileShadowTexture) throw new IOException();
    // The others are tolerated when missing or unreadable: their holders stay null.
    const struct {
        ArchiveEntryId entry;
        int slot;
    } optional[] = {{ArchiveEntryId::DigitGlyphs, GameTexture::DigitGlyphs},
                    {ArchiveEntryId::SprayShopSprites, GameTexture::SprayShopSprites},
                    {ArchiveEntryId::CursorSprites, GameTexture::Cursor}};
    for (const auto& o : optional)
        if (directory.offsetOf(entryId(o.entry)) >= 0) gGameTextures[o.slot] = directory.loadTexture(entryId(o.entry));
}

void loadInterface(const ArchiveDirectory& directory, ByteStream& archive) {
    seekEntry(directory, archive, entryId(ArchiveEntryId::GuiResources));
    gGuiResources = new GuiResourceSet();
    if (!gGuiResources->load(archive)) {
        delete gGuiResources;
        gGuiResources = nullptr;
        throw new IOException();
    }
}

void loadAudio(const ArchiveDirectory& directory, ByteStream& archive) {
    for (int k = 0; k < kGameSongCount; ++k) {
        const int id = entryId(ArchiveEntryId::Songs) + k;
        if (directory.offsetOf(id) < 0) continue;  // a missing song is tolerated like an unreadable one
        archive.seek(directory.offsetOf(id));
        gSongs[k] = loadMidiSong(archive);
    }
    for (int k = 0; k < kGameSoundCount; ++k) {
        seekEntry(directory, archive, entryId(ArchiveEntryId::Sounds) + k);
        gSounds[k] = loadSoundSample(archive);
        if (!gSounds[k]) throw new IOException();
    }
}

// The holders that name images of the interface.
void takeInterfaceImages() {
    const GuiResourceList<Texture>& images = gGuiResources->images;
    // Every board draws from the tile sheet, so the game cannot run without it.
    gTileSheet = images.at(24);
    if (!gTileSheet) throw new IOException();
    gTileSheet->linearFilter = 0;
    gGameTextures[GameTexture::CarPortSprites] = images.at(23);
    gGameTextures[GameTexture::Particles] = images.at(21);
    constexpr int kCarSheetImages[] = {14, 15, 16, 13, 17, 18, 19, 20, 32};  // by car colour 0-8
    for (int c = 0; c < 9; ++c) gGameTextures[GameTexture::FirstCarSheet + c] = images.at(kCarSheetImages[c]);
    gGameTextures[9] = gGameTextures[10] = nullptr;
    for (int i = 0; i < kSceneryImageCount; ++i) gSceneryImages[i] = images.at(i);
}

void loadBuiltInBanks(const ArchiveDirectory& directory, MemoryStream& archive) {
    seekEntry(directory, archive, entryId(ArchiveEntryId::BuiltInBanks));
    const int count = int(archive.readU8());
    // The front end and the tutorial start from the first built-in bank, so one is needed.
    if (count < 1 || count > kMaxBuiltInBanks) throw new IOException();
    gBuiltInBankCount = count;
    gBuiltInBanks = new LevelBank*[size_t(count)]();
    for (int i = 0; i < count; ++i) {
        LevelBank* bank = loadBankFromStream(archive);
        if (!bank) throw new IOException();
        gBuiltInBanks[i] = bank;
        const String name(bank->name);
        bank->setName(name.text());
        bank->updateLevelMasks();
    }
}

void loadLaneTable(const ArchiveDirectory& directory, ByteStream& archive) {
    // A short entry would fill the table with the next entry's bytes.
    if (directory.sizeOf(entryId(ArchiveEntryId::LaneTable)) < kLaneTableSize) throw new IOException();
    seekEntry(directory, archive, entryId(ArchiveEntryId::LaneTable));
    uint8_t bytes[kLaneTableSize];
    for (uint8_t& b : bytes) b = uint8_t(archive.readU8());
    installLaneTable(bytes);
}

void loadFromArchive(char* buffer, int length) {
    MemoryStream archive(buffer, 0, length);
    ArchiveDirectory directory;
    directory.clear();
    if (!directory.read(&archive)) throw new IOException();
    loadConstants(directory, archive);
    loadEntryTextures(directory);
    loadInterface(directory, archive);
    seekEntry(directory, archive, entryId(ArchiveEntryId::ShapeLibrary));
    gShapeLibrary = readShapeLibrary(archive);
    if (!gShapeLibrary) throw new IOException();
    loadAudio(directory, archive);
    takeInterfaceImages();
    loadHighScores(uint8_t(gGameConstants[GameConstant::ScoreScrambleSeed]),
                   uint8_t(gGameConstants[GameConstant::ScoreUnscrambleSeed]));
    loadBuiltInBanks(directory, archive);
    gTimedModeBank = loadBankFromEntry(directory, archive, entryId(ArchiveEntryId::TimedModeBank));
    if (!gTimedModeBank) throw new IOException();
    gUserBank1 = new LevelBank();
    gUserBank1->initUserBank();
    gUserBank2 = new LevelBank();
    gUserBank2->initUserBank();
    for (int i = 0; i < gBuiltInBankCount; ++i) gBuiltInBanks[i]->updateLevelMasks();
    loadLaneTable(directory, archive);
    // Nearest-neighbour sampling for the tile sheet, the car-port and the spray-shop sprites.
    gTileSheet->linearFilter = 0;
    for (int slot : {GameTexture::CarPortSprites, GameTexture::SprayShopSprites})
        if (gGameTextures[slot]) gGameTextures[slot]->linearFilter = 0;
}
}  // namespace

bool loadGameDataFrom(const char* path) {
    if (!gLaneTable) gLaneTable = new LaneMask[kLaneTableSize]();
    char* buffer = nullptr;
    try {
        int length = 0;
        buffer = readArchiveFile(path, &length);
        // Blocks are deciphered on their own; a tail shorter than a block belongs to no whole
        // archive, so such a file is refused rather than read past its end.
        if (!decipherArchive(reinterpret_cast<unsigned char*>(buffer), size_t(length))) throw new IOException();
        loadFromArchive(buffer, length);
    } catch (IOException* e) {
        deleteException(e);
        delete[] buffer;  // what was loaded stays in its holder for freeGameData
        return false;
    }
    delete[] buffer;  // every reader copied what it keeps
    return true;
}

bool loadGameData() { return loadGameDataFrom(kArchiveFileName); }
