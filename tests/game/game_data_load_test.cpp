// loadGameData on synthetic archives: each breaks one step; the load either fills every
// holder or fails, and freeGameData then releases what it made, each object once.
#include <gtest/gtest.h>

#include <functional>

#include "game/data/game_data.h"
#include "game/effects/shape_library.h"
#include "gui/resource_set.h"
#include "model/board.h"
#include "model/level_bank.h"
#include "render/recording/recording_renderer.h"
#include "render/texture.h"
#include "settings_store.h"
#include "synthetic_archive.h"
#include "test_temp_path.h"

namespace {
// Loads synthetic archives through loadGameDataFrom and checks the global holders the load fills.
// The load helper writes the archive bytes to a temporary file and loads from that path. Each case
// either changes one entry of a fresh SyntheticArchive or damages the file, and states whether the
// load must succeed. After every attempt, freeGameData is expected to leave every holder null or
// zero, which expectEveryHolderClear checks. TearDown then releases the constants and the lane
// table, deletes the file and checks that no texture is still listed. The fixture derives from
// SettingsStoreTest, so the high scores the load writes go into the test store.
class GameDataLoad : public SettingsStoreTest {
protected:
    bool load(const Bytes& archive) {
        // A failed write is reported on its own, so it is not mistaken for a failing load.
        EXPECT_TRUE(writeFile(path_, archive));
        return loadGameDataFrom(path_.c_str());
    }
    void TearDown() override {
        // The constants and the lane table are not among the holders expectEveryHolderClear checks
        // after freeGameData, so TearDown releases them itself; resetting gLaneTable keeps a later
        // test from deleting it twice.
        freeGameData();
        freeGameConstants();
        delete[] gLaneTable;
        gLaneTable = nullptr;
        std::remove(path_.c_str());
        // Every texture a load made must be gone by this point.
        EXPECT_EQ(gTextureList, nullptr) << "a texture outlived freeGameData";
        SettingsStoreTest::TearDown();
    }

    RecordingRenderer renderer_{640, 480, RendererKind::PixelsOnly};
    std::string path_ = testTempPath("synthetic.pak");
};

// This is the state a test expects after freeGameData, and after a failed load even without it.
void expectEveryHolderClear() {
    EXPECT_EQ(gTileShadowTexture, nullptr);
    for (Texture* t : gGameTextures) EXPECT_EQ(t, nullptr);
    for (Texture* t : gSceneryImages) EXPECT_EQ(t, nullptr);
    for (MidiSong* s : gSongs) EXPECT_EQ(s, nullptr);
    for (SoundSample* s : gSounds) EXPECT_EQ(s, nullptr);
    EXPECT_EQ(gGuiResources, nullptr);
    EXPECT_EQ(gShapeLibrary, nullptr);
    EXPECT_EQ(gTileSheet, nullptr);
    EXPECT_EQ(gBuiltInBanks, nullptr);
    EXPECT_EQ(gBuiltInBankCount, 0);
    EXPECT_EQ(gTimedModeBank, nullptr);
    EXPECT_EQ(gUserBank1, nullptr);
    EXPECT_EQ(gUserBank2, nullptr);
    EXPECT_EQ(gCustomBank, nullptr);
}
}  // namespace

TEST_F(GameDataLoad, FillsEveryHolderFromACompleteArchive) {
    ASSERT_TRUE(load(SyntheticArchive().build()));
    ASSERT_NE(gGameConstants, nullptr);
    // The synthetic constants follow 3i-7, so index 0 holds -7 and index 4 holds 5, for every
    // index below ScoreScrambleSeed.
    for (int i = 0; i < GameConstant::ScoreScrambleSeed; ++i) EXPECT_EQ(gGameConstants[i], 3 * i - 7) << i;
    ASSERT_NE(gTileShadowTexture, nullptr);
    ASSERT_NE(gGuiResources, nullptr);
    const auto image = [](int i) { return gGuiResources->images.at(i); };
    // The tile sheet is the same pointer as interface image 24, not a copy, and it is left
    // unfiltered.
    EXPECT_EQ(gTileSheet, image(24));
    EXPECT_EQ(gTileSheet->linearFilter, 0);
    EXPECT_EQ(gGameTextures[GameTexture::CarPortSprites], image(23));
    EXPECT_EQ(gGameTextures[GameTexture::CarPortSprites]->linearFilter, 0);
    EXPECT_EQ(gGameTextures[GameTexture::Particles], image(21));
    // Slot c takes interface image carSheets[c], so slot 3 takes image 13 and slot 8 takes image
    // 32; slots 9 and 10 get nothing.
    const int carSheets[] = {14, 15, 16, 13, 17, 18, 19, 20, 32};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(gGameTextures[c], image(carSheets[c])) << c;
    EXPECT_EQ(gGameTextures[9], nullptr);
    EXPECT_EQ(gGameTextures[10], nullptr);
    // These three come from their own entries, which the broken-step cases remove one at a time.
    for (int slot : {GameTexture::DigitGlyphs, GameTexture::SprayShopSprites, GameTexture::Cursor})
        EXPECT_NE(gGameTextures[slot], nullptr) << slot;
    EXPECT_EQ(gGameTextures[GameTexture::SprayShopSprites]->linearFilter, 0);
    // Among the textures checked here, only the digit glyphs are filtered.
    EXPECT_EQ(gGameTextures[GameTexture::DigitGlyphs]->linearFilter, 1);
    for (int i = 0; i < kSceneryImageCount; ++i) EXPECT_EQ(gSceneryImages[i], image(i));
    ASSERT_NE(gShapeLibrary, nullptr);
    EXPECT_EQ(gShapeLibrary->count(), 20);
    for (MidiSong* s : gSongs) EXPECT_NE(s, nullptr);
    for (SoundSample* s : gSounds) EXPECT_NE(s, nullptr);
    ASSERT_EQ(gBuiltInBankCount, 2);
    EXPECT_STREQ(gBuiltInBanks[1]->name.text(), "Maple Street");
    EXPECT_NE(gBuiltInBanks[1]->shortName, nullptr);
    ASSERT_NE(gTimedModeBank, nullptr);
    EXPECT_EQ(gTimedModeBank->levelCount, 11);
    ASSERT_NE(gUserBank1, nullptr);
    ASSERT_NE(gUserBank2, nullptr);
    ASSERT_NE(gLaneTable, nullptr);
    // The load reads the high scores from the settings store and writes the value when it is
    // absent.
    bool present = false;
    stored("datax", &present);
    EXPECT_TRUE(present) << "the high scores are loaded (and first written) during the load";
    // Freeing after a full load must clear every holder.
    freeGameData();
    expectEveryHolderClear();
}

TEST_F(GameDataLoad, EachBrokenStepFailsOrIsTolerated) {
    // Entries a load can do without (the digit glyphs, the spray-shop and cursor sprites, and
    // songs) leave their slot null while the load succeeds; every other broken entry fails it. The
    // built-in bank count must lie from 1 to 14, and every counted bank must be stored.
    struct Case {
        const char* what;
        std::function<void(SyntheticArchive&)> change;
        bool loads;
        // Defaults to a no-op for cases that only check the return value.
        std::function<void()> check = [] {};
    } cases[] = {
        {"tile shadow missing", [](SyntheticArchive& a) { a.entries.erase(262); }, false},
        {"tile shadow undecodable", [](SyntheticArchive& a) { a.entries[262] = Bytes(64, 7); }, false},
        {"digit glyphs missing", [](SyntheticArchive& a) { a.entries.erase(263); }, true,
         [] { EXPECT_EQ(gGameTextures[GameTexture::DigitGlyphs], nullptr); }},
        {"spray-shop sprites missing", [](SyntheticArchive& a) { a.entries.erase(265); }, true,
         [] { EXPECT_EQ(gGameTextures[GameTexture::SprayShopSprites], nullptr); }},
        {"cursor sprites missing", [](SyntheticArchive& a) { a.entries.erase(266); }, true,
         [] { EXPECT_EQ(gGameTextures[GameTexture::Cursor], nullptr); }},
        {"interface unreadable", [](SyntheticArchive& a) { a.entries[290] = Bytes(40, 0xFF); }, false},
        {"interface without the tile sheet", [](SyntheticArchive& a) { a.entries[290] = interfaceWithImages(24); }, false},
        {"constants missing", [](SyntheticArchive& a) { a.entries.erase(299); }, false},
        {"constants short", [](SyntheticArchive& a) { a.entries[299].resize(224); }, false},
        {"shape library missing", [](SyntheticArchive& a) { a.entries.erase(264); }, false},
        {"a song missing", [](SyntheticArchive& a) { a.entries.erase(302); }, true,
         [] { EXPECT_EQ(gSongs[2], nullptr); EXPECT_NE(gSongs[3], nullptr); }},
        {"a song unreadable", [](SyntheticArchive& a) { a.entries[300] = Bytes(10, 1); }, true,
         [] { EXPECT_EQ(gSongs[0], nullptr); }},
        {"a sound missing", [](SyntheticArchive& a) { a.entries.erase(404); }, false},
        {"a sound unreadable", [](SyntheticArchive& a) { a.entries[408] = Bytes(10, 1); }, false},
        {"14 built-in banks", [](SyntheticArchive& a) { a.entries[500] = builtInBanks(14); }, true,
         [] { EXPECT_EQ(gBuiltInBankCount, 14); }},
        {"15 built-in banks", [](SyntheticArchive& a) { a.entries[500] = builtInBanks(15); }, false},
        {"no built-in bank", [](SyntheticArchive& a) { a.entries[500] = builtInBanks(0); }, false},
        {"fewer banks stored than counted", [](SyntheticArchive& a) { a.entries[500] = builtInBanks(3, 2); }, false},
        {"timed bank missing", [](SyntheticArchive& a) { a.entries.erase(600); }, false},
        {"timed bank unreadable", [](SyntheticArchive& a) { a.entries[600] = Bytes(3, 0); }, false},
        {"lane table short", [](SyntheticArchive& a) { a.entries[284].resize(383); }, false},
    };
    for (const Case& c : cases) {
        // A fresh archive per case, so only this case's change differs from the complete archive.
        SyntheticArchive archive;
        c.change(archive);
        EXPECT_EQ(load(archive.build()), c.loads) << c.what;
        // The check runs before freeGameData, while the loaded holders can still be inspected.
        c.check();
        freeGameData();
        // Failed loads are freed the same way, and the holders must end up clear either way.
        expectEveryHolderClear();
    }
}

TEST_F(GameDataLoad, DamagedFilesFail) {
    // A path that does not exist fails before anything is read.
    EXPECT_FALSE(loadGameDataFrom((::testing::TempDir() + "no-such.pak").c_str()));
    EXPECT_FALSE(load(SyntheticArchive().build(600))) << "an entry past the end of the file";
    EXPECT_FALSE(load(SyntheticArchive().build(-1, 5))) << "a partial last block";
    Bytes flipped = SyntheticArchive().build();
    // One flipped bit in the middle of a complete archive must be detected.
    flipped[100] ^= 1;
    EXPECT_FALSE(load(flipped)) << "a changed byte";
    EXPECT_FALSE(load({})) << "an empty file";
    // freeGameData was not called between these loads, so each failed load must leave nothing in
    // the holders.
    expectEveryHolderClear();
}
