// The game's own built archive loads completely: every holder filled, and the constants are
// entry 299's 57 little-endian words.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/archive_cipher.h"
#include "core/archive_directory.h"
#include "core/archive_entry_id.h"
#include "core/memory_stream.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/effects/shape_library.h"
#include "gui/resource_set.h"
#include "model/board.h"
#include "model/level_bank.h"
#include "render/recording/recording_renderer.h"
#include "settings_store.h"

namespace {
// Entry 299's bytes, read apart from the game's load.
std::vector<unsigned char> constantsEntry() {
    // A missing archive leaves bytes empty. An empty result from any failed step makes the test's
    // size assertion stop it before any word is read.
    std::vector<unsigned char> bytes;
    if (FILE* f = std::fopen(CORVANEL_GAME_ARCHIVE, "rb")) {
        for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(uint8_t(c));
        std::fclose(f);
    }
    if (!decipherArchive(bytes.data(), bytes.size())) return {};
    MemoryStream stream(reinterpret_cast<char*>(bytes.data()), 0, int(bytes.size()));
    ArchiveDirectory directory;
    if (!directory.read(&stream)) return {};
    const int offset = directory.offsetOf(int(ArchiveEntryId::GameConstants));
    // The entry must exist and hold at least kGameConstantsBytes, and only those leading bytes are
    // returned.
    if (offset < 0 || directory.sizeOf(int(ArchiveEntryId::GameConstants)) < kGameConstantsBytes) return {};
    return {bytes.begin() + offset, bytes.begin() + offset + kGameConstantsBytes};
}
}  // namespace

class BuiltArchive : public SettingsStoreTest {
protected:
    // Frees everything the load filled, including gLaneTable, which is deleted and nulled here so
    // the next test starts from empty globals. The base teardown runs last.
    void TearDown() override {
        freeGameData();
        freeGameConstants();
        delete[] gLaneTable;
        gLaneTable = nullptr;
        SettingsStoreTest::TearDown();
    }
    RecordingRenderer renderer_{640, 480, RendererKind::PixelsOnly};
};

TEST_F(BuiltArchive, LoadsCompletely) {
    ASSERT_TRUE(loadGameDataFrom(CORVANEL_GAME_ARCHIVE));
    const std::vector<unsigned char> words = constantsEntry();
    ASSERT_EQ(words.size(), size_t(kGameConstantsBytes));
    for (int i = 0; i < kGameConstantCount; ++i) {
        // Words are little-endian: bytes 1A 00 00 00 give 26, as QueuePitch expects, and 00 00 00
        // 80 give INT32_MIN. w[3] goes through uint32_t because an unsigned char promoted to int
        // and shifted by 24 overflows int when its top bit is set.
        const unsigned char* w = &words[size_t(4 * i)];
        EXPECT_EQ(gGameConstants[i], int32_t(w[0] | w[1] << 8 | w[2] << 16 | uint32_t(w[3]) << 24)) << i;
    }
    EXPECT_EQ(gGameConstants[GameConstant::QueuePitch], 26);
    EXPECT_EQ(gGameConstants[GameConstant::NoDirection], INT32_MIN);

    EXPECT_NE(gTileShadowTexture, nullptr);
    for (int slot = 0; slot < kGameTextureCount; ++slot) {
        if (slot == 9 || slot == 10) continue;  // no sheets for these colours
        EXPECT_NE(gGameTextures[slot], nullptr) << "game texture " << slot;
    }
    for (Texture* image : gSceneryImages) EXPECT_NE(image, nullptr);
    EXPECT_NE(gTileSheet, nullptr);
    ASSERT_NE(gGuiResources, nullptr);
    EXPECT_GE(gGuiResources->images.count(), 35);
    ASSERT_NE(gShapeLibrary, nullptr);
    EXPECT_GE(gShapeLibrary->count(), kMinimumShapeCount);
    for (MidiSong* song : gSongs) EXPECT_NE(song, nullptr);
    for (SoundSample* sound : gSounds) EXPECT_NE(sound, nullptr);
    ASSERT_GE(gBuiltInBankCount, 1);
    for (int i = 0; i < gBuiltInBankCount; ++i) EXPECT_GE(gBuiltInBanks[i]->levelCount, 1) << "bank " << i;
    ASSERT_NE(gTimedModeBank, nullptr);
    EXPECT_GE(gTimedModeBank->levelCount, 11) << "the timed tutorial is level 10";
    EXPECT_NE(gUserBank1, nullptr);
    EXPECT_NE(gUserBank2, nullptr);
    EXPECT_NE(gLaneTable, nullptr);
}
