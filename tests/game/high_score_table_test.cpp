// HighScoreTable: defaults per difficulty, ranking as unsigned numbers, and its record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory_stream.h"
#include "game/high_score_table.h"

// Tests HighScoreTable's defaults per difficulty, where an equal score lands on insert and in
// rankOf, unsigned ranking, and its records on a MemoryStream. Difficulty 1 starts at 50000 and
// falls 5000 a row, 2 and 3 start at 72500 and fall by 7500, and 4 starts at 95000 and falls by
// 10000. Any other difficulty is all zeros, and a default-constructed table matches difficulty 1.
TEST(HighScoreTable, DefaultsFollowTheDifficultyAndUnknownDifficultiesScoreNothing) {
    const struct {
        int difficulty;
        int top;
        int step;
    } cases[] = {{1, 50000, 5000}, {2, 72500, 7500}, {3, 72500, 7500}, {4, 95000, 10000}, {0, 0, 0}, {5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        HighScoreTable t;
        t.reset(c.difficulty);
        for (int i = 0; i < kHighScoreEntries; ++i) {
            EXPECT_EQ(t.scores[i], c.top - i * c.step);
            EXPECT_STREQ(t.names[i].text(), "Halvorne");
        }
    }
    EXPECT_EQ(HighScoreTable().scores[0], 50000);
}

TEST(HighScoreTable, AnEqualScoreGoesBelowAndTheLastEntryDropsOut) {
    HighScoreTable t;
    // 45000 ties with row 1, goes below it into row 2, and the old bottom entry of 5000 drops out.
    EXPECT_EQ(t.insert(45000, "Ada"), 2);
    EXPECT_EQ(t.scores[1], 45000);
    EXPECT_STREQ(t.names[1].text(), "Halvorne");
    EXPECT_EQ(t.scores[2], 45000);
    EXPECT_STREQ(t.names[2].text(), "Ada");
    EXPECT_EQ(t.scores[3], 40000);
    EXPECT_EQ(t.scores[9], 10000);
    // 4999 is below the bottom 10000, so insert returns -1 and leaves the table unchanged.
    EXPECT_EQ(t.insert(4999, "Low"), -1);
    EXPECT_EQ(t.scores[9], 10000);
}

TEST(HighScoreTable, ScoresCompareAsUnsignedNumbers) {
    HighScoreTable t;
    // Read as unsigned, 0xFFFFFFFF is above 50000, while 5000 ties the bottom entry and so falls
    // off the table.
    EXPECT_EQ(t.rankOf(0xFFFFFFFFu), 0);
    EXPECT_EQ(t.rankOf(5000), -1);
    EXPECT_EQ(t.insert(0xFFFFFFFFu, "Top"), 0);
    // Stored in a signed field, it reads back as -1.
    EXPECT_EQ(t.scores[0], -1);
    EXPECT_EQ(t.rankOf(0xFFFFFFFFu), 1);  // an equal score goes below it
}

TEST(HighScoreTable, RecordsRoundTripAndALongNameKeepsItsLengthModulo256) {
    HighScoreTable t;
    t.reset(4);
    t.insert(99999, "Zed");
    const std::string longName(300, 'n');
    t.insert(90000, longName.c_str());
    std::vector<char> block(4096);
    MemoryStream out(block.data(), 0, static_cast<int>(block.size()));
    ASSERT_TRUE(t.write(&out));
    // Each record is 5 bytes plus its name: 3 for "Zed", 300 mod 256 = 44 for the long name, and 8
    // for each of the eight default names.
    EXPECT_EQ(out.position, 10 * 5 + 3 + 44 + 8 * 8);

    HighScoreTable back;
    MemoryStream in(block.data(), 0, out.position);
    ASSERT_TRUE(back.read(&in));
    EXPECT_EQ(back.scores[0], 99999);
    EXPECT_STREQ(back.names[0].text(), "Zed");
    // Only 44 characters come back.
    EXPECT_EQ(back.names[2].text(), std::string(44, 'n'));
    // The two inserts above pushed out 15000 and 5000, so 25000 is now last.
    EXPECT_EQ(back.scores[9], 25000);
}

TEST(HighScoreTable, AShortStreamFailsWithTheEntriesReadSoFarReplaced) {
    HighScoreTable t;
    t.reset(2);
    std::vector<char> block(512);
    MemoryStream out(block.data(), 0, static_cast<int>(block.size()));
    ASSERT_TRUE(t.write(&out));
    HighScoreTable back;
    // Each default difficulty 2 record is 13 bytes.
    MemoryStream in(block.data(), 0, 13 * 3 + 6);  // three records and part of the fourth
    EXPECT_FALSE(back.read(&in));
    // Rows 0 to 2 were replaced with difficulty 2's values (row 2 is 72500 - 2*7500) before the
    // read failed.
    EXPECT_EQ(back.scores[2], 57500);
    EXPECT_EQ(back.scores[3], 35000);  // still difficulty 1's

    char tiny[20];
    MemoryStream full(tiny, 0, sizeof tiny);
    // A 20-byte stream cannot hold all ten records, so write fails.
    EXPECT_FALSE(t.write(&full));
}
