// The high-score blob: its check word and scramble, and loading it from "datax".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/high_score_blob.h"
#include "settings_store.h"

namespace {
// Tests the blob kept in "datax": a four-byte check word, then the tables, all scrambled with a
// seed. blobOfTables builds a blob from the current tables with kSeed. A first load writes the
// default blob, and a good blob replaces the tables. A damaged, short, empty or differently seeded
// blob leaves the defaults and the stored value, and a table cut short is reset along with every
// table after it.
constexpr unsigned char kSeed = 0x5A;

class HighScoreBlobTest : public SettingsStoreTest {
protected:
    void TearDown() override {
        // Each test may change the tables, so they go back to their defaults.
        for (int d = 0; d < kTimedDifficulties; ++d) gHighScoreTables[d].reset(d + 1);
        SettingsStoreTest::TearDown();
    }
    std::vector<unsigned char> blobOfTables() {
        std::vector<unsigned char> blob(kHighScoreBlobCapacity);
        // buildHighScoreBlob returns the length it used, or 0 when the tables do not fit, and the
        // vector is cut to that length.
        blob.resize(buildHighScoreBlob(blob.data(), kHighScoreBlobCapacity, kSeed));
        return blob;
    }
};

TEST(HighScoreCheckWord, ZeroBytesCountAsOneAndTheFirstByteNeverEntersTheProduct) {
    // Zero counts as 1, so the low half is the sum 5+1+3 = 9 and the high half is the product of
    // the bytes after the first, 1*3 = 3.
    const unsigned char bytes[] = {5, 0, 3};
    EXPECT_EQ(highScoreCheckWord(bytes, 3), 0x00030009u);
    const unsigned char big[] = {200, 200, 200, 200};
    // The product 200*200*200 is kept modulo 65536 in the high half, and the sum 800 fills the low
    // half.
    EXPECT_EQ(highScoreCheckWord(big, 4), (200u * 200 * 200 % 65536) << 16 | 800);
}

TEST(HighScoreScramble, UnscramblingWithTheSameSeedGivesThePlainBytesBack) {
    std::vector<unsigned char> plain(300);
    for (int i = 0; i < 300; ++i) plain[i] = static_cast<unsigned char>(i * 37);
    std::vector<unsigned char> bytes = plain;
    scrambleHighScoreBlob(bytes.data(), 300, kSeed);
    EXPECT_NE(bytes, plain);
    // A copy of the scrambled bytes, to be unscrambled with the wrong seed.
    std::vector<unsigned char> wrong = bytes;
    unscrambleHighScoreBlob(bytes.data(), 300, kSeed);
    EXPECT_EQ(bytes, plain);
    unscrambleHighScoreBlob(wrong.data(), 300, kSeed + 1);
    EXPECT_NE(wrong[0], plain[0]);
}

TEST_F(HighScoreBlobTest, TheFirstLoadWritesTheDefaultBlobAndALaterLoadReadsItBack) {
    loadHighScores(kSeed, kSeed);
    bool present = false;
    RegistryValueType type{};
    std::vector<unsigned char> datax = stored("datax", &present, &type);
    ASSERT_TRUE(present);
    EXPECT_EQ(type, RegistryValueType::Binary);
    EXPECT_EQ(datax.size(), 524u);

    gHighScoreTables[2].insert(80000, "Third");
    // 100 is below that table's bottom entry of 5000, so it does not enter and row 9 is still 5000
    // after the reload.
    gHighScoreTables[3].insert(100, "Nobody");
    put("datax", RegistryValueType::Binary, blobOfTables());
    // Resetting table 2 shows that the reload, not the earlier insert, brings 80000 back.
    gHighScoreTables[2].reset(3);
    loadHighScores(kSeed, kSeed);
    EXPECT_EQ(gHighScoreTables[2].scores[0], 80000);
    EXPECT_STREQ(gHighScoreTables[2].names[0].text(), "Third");
    EXPECT_EQ(gHighScoreTables[3].scores[9], 5000);
}

TEST_F(HighScoreBlobTest, ADamagedShortOrDifferentlySeededBlobLeavesTheDefaultsAndTheValue) {
    gHighScoreTables[0].insert(60000, "Changed");
    const std::vector<unsigned char> good = blobOfTables();
    std::vector<unsigned char> oneByteChanged = good;
    oneByteChanged[100] ^= 0x10;
    const struct {
        const char* label;
        std::vector<unsigned char> blob;
        unsigned char unscrambleSeed;
    } cases[] = {
        {"one byte changed", oneByteChanged, kSeed},
        {"three bytes", {good[0], good[1], good[2]}, kSeed},
        {"another seed", good, kSeed + 1},
        {"empty", {}, kSeed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put("datax", RegistryValueType::Binary, c.blob);
        // A 70000 placed on top just before each load must be gone afterwards, so every failed
        // load resets table 0 to difficulty 1's defaults rather than leaving it alone.
        gHighScoreTables[0].insert(70000, "Left over");
        loadHighScores(kSeed, c.unscrambleSeed);
        EXPECT_EQ(gHighScoreTables[0].scores[0], 50000);
        EXPECT_STREQ(gHighScoreTables[0].names[0].text(), "Halvorne");
        // The bad value stays in the store and is not replaced with a good one.
        EXPECT_EQ(stored("datax"), c.blob);
    }
}

TEST_F(HighScoreBlobTest, ATableCutShortIsResetAndTheTablesAfterItFindNothing) {
    gHighScoreTables[0].insert(60000, "First");
    gHighScoreTables[1].insert(80000, "Second");
    std::vector<unsigned char> blob = blobOfTables();
    // The blob is unscrambled so it can be cut and given a fresh check word that matches the
    // shorter bytes.
    unscrambleHighScoreBlob(blob.data(), static_cast<int>(blob.size()), kSeed);
    blob.resize(4 + 127 + 20);  // all of table 1 (127 bytes), a little of table 2
    // The check word covers everything after its own four bytes and is written back little-endian,
    // so only the truncation can make the load fail.
    const unsigned check = highScoreCheckWord(blob.data() + 4, static_cast<int>(blob.size()) - 4);
    for (int b = 0; b < 4; ++b) blob[b] = static_cast<unsigned char>(check >> (8 * b));
    scrambleHighScoreBlob(blob.data(), static_cast<int>(blob.size()), kSeed);
    put("datax", RegistryValueType::Binary, blob);
    loadHighScores(kSeed, kSeed);
    EXPECT_STREQ(gHighScoreTables[0].names[0].text(), "First");
    // Table 1 ran out of bytes, so it holds difficulty 2's defaults, and tables 2 and 3 after it
    // find nothing and keep their defaults.
    EXPECT_EQ(gHighScoreTables[1].scores[0], 72500);
    EXPECT_STREQ(gHighScoreTables[1].names[0].text(), "Halvorne");
    EXPECT_EQ(gHighScoreTables[3].scores[0], 95000);
}

TEST_F(HighScoreBlobTest, TablesFullOfTheLongestNamesStillFitAndReadBack) {
    const std::string longest(255, 'L');
    for (HighScoreTable& t : gHighScoreTables)
        for (String& name : t.names) name.assign(longest.c_str());
    std::vector<unsigned char> blob = blobOfTables();
    // With every name at 255 characters, the blob exactly fills kHighScoreBlobCapacity.
    EXPECT_EQ(static_cast<int>(blob.size()), kHighScoreBlobCapacity);
    std::vector<unsigned char> tooSmall(5120);
    // A 5120-byte buffer cannot hold it, and the build reports 0.
    EXPECT_EQ(buildHighScoreBlob(tooSmall.data(), 5120, kSeed), 0);

    put("datax", RegistryValueType::Binary, blob);
    loadHighScores(kSeed, kSeed);
    EXPECT_EQ(gHighScoreTables[3].names[9].text(), longest);
    EXPECT_EQ(gHighScoreTables[3].scores[9], 5000);
}
}  // namespace
