// Game settings and the progress list: first-run defaults, values that cannot be used, and
// what a save leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_settings.h"
#include "game/high_score_blob.h"
#include "settings_store.h"

namespace {
using Type = RegistryValueType;
// Tests loadGameSettings and saveGameSettings against the store from SettingsStoreTest, passing
// kSeed wherever the high-score blob is built or read. A first run writes each value with its
// default and type. Stored indexes out of range, and file names that cannot be used, fall back to
// their defaults. "data" holds the progress list as little-endian 32-bit integers and is kept when
// it holds none. A save followed by a fresh load restores every global, and SetUp and TearDown
// return those globals to first-run values so the cases do not depend on their order.
constexpr unsigned char kSeed = 0x21;

// Four little-endian bytes, so 0x11223344 gives 44 33 22 11, the layout both "data" and the dword
// values use.
std::vector<unsigned char> le32(unsigned v) {
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

class GameSettingsTest : public SettingsStoreTest {
protected:
    void SetUp() override {
        SettingsStoreTest::SetUp();
        // The list is emptied so each test starts without progress.
        gCompletedLevels.count = 0;
        resetHighScoreTables();
    }
    void TearDown() override {
        // These are the values a first run writes, as the next test checks.
        gHintsEnabled = 1;
        gDriveOnLeftSetting = 0;
        gCustomLevelsFile = "";
        gCustomLevelIndex = 0;
        gUserBank1File = "";
        gUserBank2File = "";
        gUserBank1Level = 0;
        gUserBank2Level = 0;
        gTimedDifficulty = 1;
        gTimedTutorialEnabled = 1;
        gCompletedLevels.count = 0;
        resetHighScoreTables();
        SettingsStoreTest::TearDown();
    }
    // The tables as a first run finds them, whichever case ran before in this process.
    static void resetHighScoreTables() {
        for (int d = 0; d < kTimedDifficulties; ++d) gHighScoreTables[d].reset(d + 1);
    }
};

TEST_F(GameSettingsTest, AFirstRunWritesEveryValueWithItsDefault) {
    loadGameSettings();
    loadHighScores(kSeed, kSeed);
    const struct {
        const char* name;
        unsigned value;
    } dwords[] = {{"enableHints", 1}, {"driveOnLeft", 0}, {"cpl", 0}, {"e1l", 0},
                  {"e2l", 0},         {"acd", 1},         {"act", 1}};
    for (const auto& d : dwords) {
        SCOPED_TRACE(d.name);
        Type type{};
        EXPECT_EQ(stored(d.name, nullptr, &type), le32(d.value));
        EXPECT_EQ(type, Type::Dword);
    }
    // Empty file names are stored as a single zero byte, typed String.
    for (const char* name : {"cpb", "e1b", "e2b"}) {
        SCOPED_TRACE(name);
        Type type{};
        EXPECT_EQ(stored(name, nullptr, &type), std::vector<unsigned char>{0});
        EXPECT_EQ(type, Type::String);
    }
    Type type{};
    // A first run stores a progress list holding the single value 0.
    EXPECT_EQ(stored("data", nullptr, &type), le32(0));
    EXPECT_EQ(type, Type::Binary);
    // The default high-score blob written by the first load is 524 bytes.
    EXPECT_EQ(stored("datax").size(), 524u);
    ASSERT_EQ(gCompletedLevels.count, 1);
    EXPECT_EQ(gCompletedLevels.items[0], 0);
    EXPECT_EQ(gTimedDifficulty, 1);
}

TEST_F(GameSettingsTest, TheProgressListTakesWholeIntegersAndKeepsItselfWhenThereAreNone) {
    // Two whole integers plus two spare bytes: the spare bytes are ignored, and 0xFFFFFFFF reads
    // as -1.
    std::vector<unsigned char> ten = le32(0x11223344);
    const std::vector<unsigned char> second = le32(0xFFFFFFFF);
    ten.insert(ten.end(), second.begin(), second.end());
    ten.push_back(7);
    ten.push_back(8);
    put("data", Type::Binary, ten);
    loadGameSettings();
    ASSERT_EQ(gCompletedLevels.count, 2);
    EXPECT_EQ(gCompletedLevels.items[0], 0x11223344);
    EXPECT_EQ(gCompletedLevels.items[1], -1);

    // An empty value and a three-byte value hold no whole integer, so the list read before stays
    // and the stored bytes are not rewritten.
    for (const std::vector<unsigned char>& kept : {std::vector<unsigned char>{}, std::vector<unsigned char>{1, 2, 3}}) {
        SCOPED_TRACE(kept.size());
        put("data", Type::Binary, kept);
        loadGameSettings();
        EXPECT_EQ(gCompletedLevels.count, 2);
        EXPECT_EQ(stored("data"), kept);
    }
}

TEST_F(GameSettingsTest, IndexesAndFileNamesThatCannotBeUsedFallBackToTheirDefaults) {
    // Level indexes 0 to 24 and difficulties 1 to 4 are kept, and anything else falls back to 0 or
    // 1; in the last row only e2l at 24 survives.
    const struct {
        int cpl, e1l, e2l, acd;
        int wantCpl, wantE1l, wantE2l, wantAcd;
    } indexCases[] = {
        {24, 3, 0, 4, 24, 3, 0, 4},
        {25, -1, 1000, 0, 0, 0, 0, 1},
        {-25, 26, 24, 5, 0, 0, 24, 1},
    };
    for (const auto& c : indexCases) {
        putDword("cpl", c.cpl);
        putDword("e1l", c.e1l);
        putDword("e2l", c.e2l);
        putDword("acd", c.acd);
        loadGameSettings();
        EXPECT_EQ(gCustomLevelIndex, c.wantCpl);
        EXPECT_EQ(gUserBank1Level, c.wantE1l);
        EXPECT_EQ(gUserBank2Level, c.wantE2l);
        EXPECT_EQ(gTimedDifficulty, c.wantAcd);
    }

    // Reserved device names are refused with or without an extension, in any letter case, and with
    // a trailing space, while COM10 and Console pass. Path separators, drive colons, "..", control
    // characters and "?" are refused, and 247 characters is the longest name kept.
    const struct {
        std::string stored;
        std::string loaded;
    } nameCases[] = {
        {"My Bank (2)", "My Bank (2)"},
        {"..", ""},
        {"NUL", ""},
        {"con.txt", ""},
        {"Lpt9 .x", ""},
        {"COM10", "COM10"},
        {"Console", "Console"},
        {"..\\..\\Windows\\win", ""},
        {"sub/bank", ""},
        {"C:bank", ""},
        {"tab\there", ""},
        {"city-pack", "city-pack"},
        {"Jo's roads", "Jo's roads"},
        {"what?", ""},
        {std::string(247, 'a'), std::string(247, 'a')},
        {std::string(248, 'a'), ""},
    };
    for (const auto& c : nameCases) {
        SCOPED_TRACE(c.stored);
        // All three names go through the same rule.
        putString("cpb", c.stored);
        putString("e1b", c.stored);
        putString("e2b", c.stored);
        loadGameSettings();
        EXPECT_EQ(std::string(gCustomLevelsFile.text()), c.loaded);
        EXPECT_EQ(std::string(gUserBank1File.text()), c.loaded);
        EXPECT_EQ(std::string(gUserBank2File.text()), c.loaded);
    }
}

TEST_F(GameSettingsTest, SavedSettingsLoadBackWithTheProgressListAndTheHighScores) {
    loadGameSettings();
    gHintsEnabled = 0;
    gDriveOnLeftSetting = 1;
    gCustomLevelsFile = "custom";
    gCustomLevelIndex = 7;
    gUserBank1File = "one";
    gUserBank2File = "two";
    gUserBank1Level = 11;
    gUserBank2Level = 24;
    gTimedDifficulty = 3;
    gTimedTutorialEnabled = 0;
    // This is added after the first-run 0, so the list holds two entries.
    gCompletedLevels.add(0x0BADF00D);
    // 70000 ranks second in the table reset for difficulty 2, below its 72500.
    gHighScoreTables[1].insert(70000, "Saved");
    saveGameSettings(kSeed);
    // Two integers of four bytes each.
    EXPECT_EQ(stored("data").size(), 8u);

    // Returns the globals to their defaults, so only the store can supply the values checked
    // below.
    TearDown();
    SetUp();
    // The store survives TearDown; only the globals went back to their defaults.
    loadGameSettings();
    loadHighScores(kSeed, kSeed);
    EXPECT_EQ(gHintsEnabled, 0);
    EXPECT_EQ(gDriveOnLeftSetting, 1);
    EXPECT_STREQ(gCustomLevelsFile.text(), "custom");
    EXPECT_EQ(gCustomLevelIndex, 7);
    EXPECT_STREQ(gUserBank1File.text(), "one");
    EXPECT_STREQ(gUserBank2File.text(), "two");
    EXPECT_EQ(gUserBank1Level, 11);
    EXPECT_EQ(gUserBank2Level, 24);
    EXPECT_EQ(gTimedDifficulty, 3);
    EXPECT_EQ(gTimedTutorialEnabled, 0);
    ASSERT_EQ(gCompletedLevels.count, 2);
    EXPECT_EQ(gCompletedLevels.items[1], 0x0BADF00D);
    EXPECT_EQ(gHighScoreTables[1].scores[1], 70000);
    EXPECT_STREQ(gHighScoreTables[1].names[1].text(), "Saved");
}

TEST_F(GameSettingsTest, SavingAnEmptyProgressListLeavesTheStoredOneAlone) {
    // SetUp emptied the list, so the save has nothing to write and the 42 stays.
    put("data", Type::Binary, le32(42));
    saveGameSettings(kSeed);
    EXPECT_EQ(stored("data"), le32(42));
}
}  // namespace
