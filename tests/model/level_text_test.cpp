// Level banks as text: compiled, read by the game's reader and printed back; banks saved by
// the game printed and compiled to the same bytes; malformed sources refused at their line.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/memory_stream.h"
#include "model/level_bank_storage.h"
#include "tests/model/board_fixture.h"
#include "tools/file_bytes.h"
#include "tools/level_bank_image.h"
#include "tools/level_text.h"

namespace {

// In the printer's own form, so that printing it back gives the same text. It uses every
// field: requirements, a name starting above 200, a sequence word with colours beyond its
// length, a hint, both spray-shop sides, mirrored scenery.
const char* const kCanonicalBank = R"(# A level bank as text; tools/level_text_format.md describes the form.
name = "Old Mill Road"
title = "Tests \"quoted\""
requirement = 2

[[level]]
name = "Sorting"
subtitle = "Red goes north"
note = "first"
rating = 3
requirement = 1
tiles = """
........
........
...╷....
...│....
╶─┬┴─╴..
..│.....
..╵.....
........
........
"""
arrows = [
  { direction = "north", colours = "red" },
  { direction = "south", colours = "blue" },
  { direction = 7, colours = 200 },
]
hints = [
  { arrow = 1, tile = [2, 4], minutes = 5 },
]

[[level.car_port]]
tile = [0, 4]
facing = "east"
send = ["red", "blue", "green"]
send_count = 6
send_interval = 700
receive = []
receive_count = 8

[[level.car_port]]
tile = [3, 2]
facing = "south"
send = []
send_count = 8
send_interval = 500
receive_word = 0x00000081
receive_length = 1
receive_count = 2

[[level.car_port]]
tile = [2, 6]
facing = "north"
send = []
send_count = 8
send_interval = 500
receive = ["blue", "green"]
receive_count = 255

[[level.car_port]]
tile = [5, 4]
facing = "west"
send = []
send_count = 8
send_interval = 500
receive = ["green"]
receive_count = 2

[[level.spray_shop]]
tile = [1, 4]
facing = "north"
side_a = ["green", "red"]
side_b = ["grey", "grey"]

[[level.scenery]]
type = 56
points = [
  [100, 40], [-200, 300],
]

[[level]]
name = "Ölberg"
subtitle = ""
note = ""
rating = 0
requirement = 0
tiles = """
........
........
........
........
........
........
........
........
........
"""
arrows = []
hints = []
)";

// Parses the text and encodes the resulting bank. A parse error is reported with its message, and
// source keeps the parsed bank and its solutions.
std::vector<uint8_t> compile(const std::string& text, BankSource* source) {
    std::string error;
    EXPECT_TRUE(parseBankText(text, "bank.toml", source, &error)) << error;
    return encodeBankImage(*source->bank);
}

}  // namespace

TEST_F(BoardTest, TextCompilesReadsThroughTheGameAndPrintsBack) {
    BankSource source;
    const std::vector<uint8_t> image = compile(kCanonicalBank, &source);

    std::vector<uint8_t> copy = image;
    // The game's reader gets its own copy of the bytes, and image itself is then decoded
    // separately.
    MemoryStream stream(reinterpret_cast<char*>(copy.data()), 0, static_cast<int>(copy.size()));
    std::unique_ptr<LevelBank> read(LevelBank::read(stream, static_cast<int>(copy.size())));
    ASSERT_TRUE(read);
    EXPECT_STREQ(read->name.text(), "Old Mill Road");
    EXPECT_EQ(read->unlockRequirement, 2);
    ASSERT_EQ(read->levelCount, 2);
    EXPECT_EQ(read->levels[0]->unlockRequirement, 1);
    // The name written as Ölberg in the text is stored as the single Latin-1 byte 0xD6.
    EXPECT_STREQ(read->levels[1]->name.text(), "\xD6lberg");
    EXPECT_TRUE(read->levels[0]->validate());
    EXPECT_FALSE(read->levels[1]->validate());  // no roads

    BankSource decoded;
    std::string error;
    ASSERT_TRUE(decodeBankImage(image.data(), image.size(), true, &decoded, &error)) << error;
    // Decoding and printing must give back the canonical text character for character, comments
    // and layout included.
    EXPECT_EQ(printBankText(decoded), kCanonicalBank);
}

TEST_F(BoardTest, BankSavedByTheGamePrintsToTextThatCompilesToItsBytes) {
    BankSource source;
    compile(kCanonicalBank, &source);
    LevelBank& bank = *source.bank;
    // These fields are cleared so that the bank matches what the game's writer can store, and the
    // saved bytes can be compared with a fresh encoding.
    bank.unlockRequirement = 0;  // the game's writer stores no requirements
    bank.setName("\xC9toile Street");  // but guards a first byte above 128
    for (int i = 0; i < bank.levelCount; ++i) bank.levels[i]->unlockRequirement = 0;
    bank.levels[1]->setName("\xE9t\xE9");  // and one of 201 or more

    const std::string path = (std::filesystem::temp_directory_path() / "level_text_saved.cvl").string();
    ASSERT_TRUE(saveBankFile(bank, path.c_str()));
    std::vector<uint8_t> saved;
    ASSERT_TRUE(readFileBytes(path, &saved));
    // The file is deleted as soon as it has been read, before any later assertion could end the
    // test.
    std::remove(path.c_str());

    BankSource decoded;
    std::string error;
    ASSERT_TRUE(decodeBankImage(saved.data(), saved.size(), true, &decoded, &error)) << error;
    BankSource again;
    // Printing the saved bank and compiling that text gives the saved bytes, and encoding the bank
    // directly gives them as well.
    EXPECT_EQ(compile(printBankText(decoded), &again), saved);
    EXPECT_EQ(encodeBankImage(bank), saved);
}

TEST(LevelIdentity, TakenWithTheCarPortsPlacedForTheLeft) {
    // Name A, one car-port at tile (0, 0) opening west, sending red. From sum 0, product 0:
    // A (65) and the tile code 15 give sum 80, product 15; the port feeds direction 2, spawn
    // (40, 40), arrival (56, 24), heading 6, lengths 1 and 0, counts 8 and 8, then the send
    // word's bytes 1, 0, 0, 0 and four zeros: sum 266 (0x10A), and the product runs 30,
    // 1200, 48000, 1024, 24576, 16384, 0 -> 1 at the first count, 8 at the second.
    BankSource source;
    std::string error;
    ASSERT_TRUE(parseBankText("name = \"B\"\n[[level]]\nname = \"A\"\n"
                              "tiles = \"\"\"\n╴.......\n........\n........\n........\n........\n"
                              "........\n........\n........\n........\n\"\"\"\n"
                              "[[level.car_port]]\ntile = [0, 0]\nfacing = \"west\"\nsend = [\"red\"]\n",
                              "identity.toml", &source, &error))
        << error;
    // Right-hand driving is set here to show that storedLevelIdentity does not depend on the side
    // in force.
    gDriveOnLeft = 0;  // whatever side is in force, the identity is the stored orientation's
    EXPECT_EQ(storedLevelIdentity(*source.bank->levels[0]), 0x0008010Au);
    gDriveOnLeft = 1;
    // The level's own checksum takes the port unplaced, so it differs from the stored identity.
    EXPECT_NE(source.bank->levels[0]->checksum(), 0x0008010Au);  // unplaced car-ports hash otherwise
}

TEST(LevelText, MalformedSourcesAreRefusedAtTheirLine) {
    // A grid of nine rows with one piece, ┬, in row 4, column 0. Cases that need a valid grid
    // reuse it.
    const std::string grid = "tiles = \"\"\"\n........\n........\n........\n........\n┬.......\n"
                             "........\n........\n........\n........\n\"\"\"\n";
    const std::string level = "name = \"B\"\n[[level]]\nname = \"L\"\n";  // the level starts on line 2
    struct Case {
        const char* what;
        std::string text;
        int line;
        const char* message;
    } cases[] = {
        {"TOML syntax", "name = \"B\"\ntitle = \n", 2, ""},
        {"no bank name", "title = \"T\"\n", 1, "needs 'name'"},
        {"unknown key", "name = \"B\"\ncolour = 1\n", 2, "unknown key 'colour'"},
        {"bank name too long", "name = \"" + std::string(48, 'a') + "\"\n", 1, "longer than 47"},
        {"character beyond a byte", "name = \"\\u0100\"\n", 1, "beyond U+00FF"},
        {"level without tiles", level, 2, "needs 'tiles'"},
        {"rating above 10", level + "rating = 11\n" + grid, 4, "0..10"},
        {"level requirement above 43", level + "requirement = 44\n" + grid, 4, "0..43"},
        {"a row too short", level + "tiles = \"\"\"\n........\n.......\n\"\"\"\n", 6, "not 7"},
        {"an unknown symbol", level + "tiles = \"\"\"\n........\n...#....\n\"\"\"\n", 6, "'#'"},
        {"eight rows", level + "tiles = \"\"\"\n" + std::string("........\n") + "\"\"\"\n", 4, "9 rows"},
        {"car-port off the board", level + grid + "[[level.car_port]]\ntile = [8, 0]\nfacing = \"east\"\n", 16,
         "0..7"},
        {"car-port facing a number", level + grid + "[[level.car_port]]\ntile = [0, 0]\nfacing = 1\n", 17,
         "east, south, west or north"},
        {"nine colours", level + grid + "[[level.car_port]]\ntile = [0, 0]\nfacing = \"east\"\n"
                                        "send = [\"red\",\"red\",\"red\",\"red\",\"red\",\"red\",\"red\",\"red\",\"red\"]\n",
         18, "more than 8"},
        {"a word with a colour above 8", level + grid + "[[level.car_port]]\ntile = [0, 0]\nfacing = \"east\"\n"
                                                        "send_word = 0x9\nsend_length = 1\n",
         18, "above 8"},
        {"not a colour", level + grid + "[[level.spray_shop]]\ntile = [0, 0]\nfacing = \"north\"\nside_a = [\"pink\", \"red\"]\n",
         18, "not a colour"},
        {"hint on a missing arrow", level + grid + "hints = [ { arrow = 0, tile = [0, 0], minutes = 1 } ]\n", 15,
         "arrow 0 of 0"},
        {"two groups of one type", level + grid + "[[level.scenery]]\ntype = 3\npoints = [[1, 2]]\n"
                                                  "[[level.scenery]]\ntype = 3\npoints = [[1, 2]]\n",
         19, "a second group"},
        {"a group without points", level + grid + "[[level.scenery]]\ntype = 3\npoints = []\n", 17, "needs a point"},
        {"solution off a junction", level + grid + "arrows = [ { direction = \"east\", colours = \"red\" } ]\n"
                                                   "solution = [ { tile = [1, 4], direction = \"east\", colours = \"red\" } ]\n",
         16, "junction"},
        {"solution arrow not in the supply", level + grid + "arrows = [ { direction = \"east\", colours = \"red\" } ]\n"
                                                            "solution = [ { tile = [0, 4], direction = \"east\", colours = \"blue\" } ]\n",
         16, "no arrow of the level"},
        {"twenty-six levels", [] {
             std::string t = "name = \"B\"\n";
             for (int i = 0; i < 26; ++i) t += "[[level]]\nname = \"L\"\ntiles = \"\"\"\n\"\"\"\n";
             return t;
         }(), 2, "more than 25"},
    };
    for (const Case& c : cases) {
        BankSource source;
        std::string error;
        EXPECT_FALSE(parseBankText(c.text, "bad.toml", &source, &error)) << c.what;
        const std::string where = "bad.toml:" + std::to_string(c.line) + ": ";
        // The error must begin with the file name and the line, as in "bad.toml:16: ".
        EXPECT_EQ(error.rfind(where, 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        // A refused source keeps no levels, even when some were parsed before the error.
        EXPECT_FALSE(source.bank->levelCount) << c.what;
    }
}

TEST(LevelText, BuiltEntriesPrintToTextsThatCompileToTheirBytes) {
    std::vector<uint8_t> list, timed;
    ASSERT_TRUE(readFileBytes(CORVANEL_BUILT_IN_BANKS, &list));
    ASSERT_TRUE(readFileBytes(CORVANEL_TIMED_BANK, &timed));
    std::vector<BankSource> banks;
    std::string error;
    ASSERT_TRUE(decodeBankList(list.data(), list.size(), &banks, &error)) << error;
    std::vector<BankSource> compiled(banks.size());
    std::vector<const LevelBank*> pointers;
    for (size_t i = 0; i < banks.size(); ++i) {
        // Each built-in bank is printed to text and compiled again separately, then all are
        // encoded together as a list.
        ASSERT_TRUE(parseBankText(printBankText(banks[i]), "dump.toml", &compiled[i], &error)) << error;
        pointers.push_back(compiled[i].bank.get());
    }
    EXPECT_EQ(encodeBankList(pointers), list);

    BankSource bank;
    // The timed bank is decoded with false where the other decodes pass true, and its
    // print-and-compile round trip must still give the same bytes.
    ASSERT_TRUE(decodeBankImage(timed.data(), timed.size(), false, &bank, &error)) << error;
    BankSource again;
    EXPECT_EQ(compile(printBankText(bank), &again), timed);
}
