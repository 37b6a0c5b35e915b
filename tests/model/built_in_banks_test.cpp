// The built archive's banks (entries 500 and 600 as the data build makes them) read through
// the game's reader, and every level is valid in both drive sides.
#include <memory>
#include <string>
#include <vector>

#include "core/memory_stream.h"
#include "model/level_bank.h"
#include "tests/model/board_fixture.h"

namespace {

// Reads the whole file in 4096-byte chunks. A missing file gives an empty vector, which the
// caller's ASSERT catches.
std::vector<char> builtFile(const char* path) {
#ifdef _WIN32
    const std::string name = std::string("Z:") + path;
#else
    const std::string name = path;
#endif
    std::vector<char> bytes;
    FILE* f = std::fopen(name.c_str(), "rb");
    if (!f) return bytes;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return bytes;
}

void expectValidBothSides(LevelBank& bank, const std::string& what) {
    for (bool left : {false, true}) {
        // Every level is checked under the right-hand side first, then the left. The loop leaves
        // the levels set for the left.
        setDriveSide(left, bank.levels, bank.levelCount);
        for (int i = 0; i < bank.levelCount; ++i)
            EXPECT_TRUE(bank.levels[i]->valid) << what << " level " << i << (left ? " (left)" : " (right)");
    }
}

}  // namespace

TEST_F(BoardTest, BuiltInBanksReadAndAreValidInBothDriveSides) {
    std::vector<char> entry = builtFile(CORVANEL_BUILT_IN_BANKS);
    ASSERT_FALSE(entry.empty());
    MemoryStream stream(entry.data(), 0, static_cast<int>(entry.size()));
    // The first byte holds the bank count, and the banks follow back to back in the same stream.
    const int count = static_cast<int>(stream.readU8());
    EXPECT_EQ(count, 14);  // all the built-in banks the career has room for
    for (int b = 0; b < count; ++b) {
        std::unique_ptr<LevelBank> bank(loadBankFromStream(stream));
        ASSERT_TRUE(bank) << "bank " << b;
        // Bank 0 holds six levels and every other bank holds ten.
        EXPECT_EQ(bank->levelCount, b == 0 ? 6 : 10) << "bank " << b;
        expectValidBothSides(*bank, "bank " + std::to_string(b));
    }
    // Every byte of the entry was consumed, with nothing left over after the last bank.
    EXPECT_EQ(stream.position, stream.end);

    std::vector<char> timed = builtFile(CORVANEL_TIMED_BANK);
    MemoryStream image(timed.data(), 0, static_cast<int>(timed.size()));
    // The timed bank is a single bank image rather than a counted list.
    std::unique_ptr<LevelBank> bank(LevelBank::read(image, 0));
    ASSERT_TRUE(bank);
    EXPECT_GE(bank->levelCount, 11);
    expectValidBothSides(*bank, "timed bank");
}
