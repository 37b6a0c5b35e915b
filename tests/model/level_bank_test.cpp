// Level banks: the stored image, its check word and scrambler, names, refused images and masks.
#include <gtest/gtest.h>

#include <memory>

#include "bank_images.h"
#include "model/street_type.h"

namespace {

using BankPtr = std::unique_ptr<LevelBank>;

// A plain body: version, name field, title, then the given levels.
BankBody bodyWith(const std::string& nameField, int levelCount = 0, float version = 1.09f) {
    // The name field may start with a requirement byte, which NameFieldRules tests. The title is
    // always "T" and the level count is written as one byte.
    BankBody body;
    body.version(version);
    body.field(nameField);
    body.field("T");
    body.u8(levelCount);
    return body;
}

}  // namespace

TEST(LevelBankFile, TwentyFiveLevelsReadBackByteForByte) {
    BankPtr bank(sampleBank(25));
    // The buffer is exactly storedSize long, so the write must fill it to the end with no spare
    // bytes.
    std::vector<char> image(static_cast<size_t>(bank->storedSize()));
    MemoryStream stream(image.data(), 0, static_cast<int>(image.size()));
    ASSERT_TRUE(bank->write(stream));
    EXPECT_EQ(stream.position, static_cast<int>(image.size()));

    // A nonzero size makes the reader test the check word.
    BankPtr back(readBank(image, static_cast<int>(image.size())));
    ASSERT_TRUE(back);
    EXPECT_STREQ(back->name.text(), "Maple Street");
    EXPECT_STREQ(back->title.text(), "Test Title");
    ASSERT_EQ(back->levelCount, 25);
    EXPECT_STREQ(back->levels[24]->name.text(), "Level 24");
    EXPECT_EQ(back->levels[7]->checksum(), bank->levels[7]->checksum());
    // After a read, every level is unlocked and none is available.
    EXPECT_EQ(back->unlockedMask, ~0u);
    EXPECT_EQ(back->availableMask, 0u);
    // Writing the read bank again must give the very same image.
    EXPECT_EQ(writeBank(*back), image);
}

TEST(LevelBankFile, WriteNeedsTheWholeStoredSize) {
    BankPtr bank(sampleBank(3));
    std::vector<char> image(static_cast<size_t>(bank->storedSize() - 1));
    MemoryStream stream(image.data(), 0, static_cast<int>(image.size()));
    // A buffer one byte short must make write fail, not write part of the bank.
    EXPECT_FALSE(bank->write(stream));
    // Pins the stored size as 34 fixed bytes plus each level's stored size. The three sample
    // levels here are taken to be the same size as the first.
    EXPECT_EQ(bank->storedSize(), 12 + 12 + 10 + 3 * bank->levels[0]->storedSize());
}

TEST(LevelBankFile, CheckWordIsTestedOnlyWhenASizeIsGiven) {
    BankPtr bank(sampleBank(2));
    std::vector<char> image = writeBank(*bank);
    image[0] ^= 1;
    BankReadError error;
    EXPECT_FALSE(readBank(image, static_cast<int>(image.size()), &error));
    EXPECT_EQ(error, BankReadError::CheckWord);
    // A size of 0 skips the check, so the same flipped bit is accepted and both levels load.
    BankPtr unchecked(readBank(image, 0));
    ASSERT_TRUE(unchecked);
    EXPECT_EQ(unchecked->levelCount, 2);
}

TEST(LevelBankFile, BodyIsScrambledAndTheScramblerIsItsOwnInverse) {
    std::vector<char> plain(600);
    // i * 7 / 3 gives slowly rising byte values, so any byte the scrambler leaves unchanged would
    // show up.
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 7 / 3);
    std::vector<char> bytes = plain;
    LevelBankScrambler::scramble(bytes.data(), static_cast<int>(bytes.size()));
    int same = 0;
    for (size_t i = 0; i < plain.size(); ++i) same += bytes[i] == plain[i];
    // Fewer than 20 of the 600 bytes may keep their value.
    EXPECT_LT(same, 20);
    LevelBankScrambler::unscramble(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(bytes, plain);

    // Pinned so that files written today stay readable.
    std::vector<char> vector = {0, 1, 2, 'A', static_cast<char>(0xFF)};
    LevelBankScrambler::scramble(vector.data(), 5);
    // These bytes are fixed so that files already stored stay readable.
    const std::vector<uint8_t> expected = {0x40, 0x9B, 0xA1, 0x5D, 0xD0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<uint8_t>(vector[i]), expected[i]) << i;
}

TEST(LevelBankFile, VersionsUpToOneOhNineAreRead) {
    for (float version : {1.09f, 1.00f}) {
        BankPtr bank(readBank(sealBankImage(bodyWith("A", 0, version)), 0));
        EXPECT_TRUE(bank) << version;
        // gLastBankVersion keeps the version of the last image read. The next lines show it is
        // kept even when the version is refused.
        EXPECT_EQ(gLastBankVersion, version);
    }
    BankReadError error;
    EXPECT_FALSE(readBank(sealBankImage(bodyWith("A", 0, 1.10f)), 0, &error));
    EXPECT_EQ(error, BankReadError::Version);
    EXPECT_EQ(gLastBankVersion, 1.10f);
    // A refused image too short for a version reports the current one, not the last file's.
    EXPECT_FALSE(readBank(std::vector<char>{1, 2}, 0, &error));
    EXPECT_EQ(error, BankReadError::TooShort);
    // The value 1.09 here is the highest version the reader accepts.
    EXPECT_EQ(gLastBankVersion, 1.09f);
}

TEST(LevelBankFile, NameFieldRules) {
    struct Case {
        std::string field;
        const char* name;
        int requirement;
    } cases[] = {
        {std::string("A\0B", 3), "A", 0},         // the name ends at its first zero byte
        {"\xC8Name", "Name", 22},                  // 200: requirement 222 - 200
        {"\xE6", "", 25},                          // 230: 255 - 230, and nothing left of the name
        {"\x80Name", "\x80Name", 0},               // 128 is an ordinary byte
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankPtr bank(readBank(sealBankImage(bodyWith(c.field)), 0));
        ASSERT_TRUE(bank);
        EXPECT_STREQ(bank->name.text(), c.name);
        EXPECT_EQ(bank->unlockRequirement, c.requirement);
    }
}

// Names the reader could not take back as they are written are stored so that they read back.
TEST(LevelBankFile, EveryNameTheWriterStoresReadsBack) {
    struct Case {
        std::string name;
        std::string readBack;
    } cases[] = {
        {std::string(47, 'n'), std::string(47, 'n')},
        {std::string(48, 'n'), std::string(47, 'n')},   // cut to fit the 48-byte field
        {std::string(300, 'n'), std::string(47, 'n')},
        {"\xE9" "cole", "\xE9" "cole"},                 // a requirement-0 byte goes in front
        {"\xE9" + std::string(60, 'x'), "\xE9" + std::string(45, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        BankPtr bank(sampleBank(1, c.name.c_str()));
        // A 70-character title is cut so that it reads back as 48 characters.
        bank->setTitle(std::string(70, 't').c_str());
        std::vector<char> image = writeBank(*bank);
        ASSERT_EQ(image.size(), static_cast<size_t>(bank->storedSize()));
        BankPtr back(readBank(image, static_cast<int>(image.size())));
        ASSERT_TRUE(back);
        EXPECT_EQ(std::string(back->name.text()), c.readBack);
        // Whatever the name starts with, a written bank reads back with unlock requirement 0.
        EXPECT_EQ(back->unlockRequirement, 0);
        EXPECT_EQ(std::string(back->title.text()), std::string(48, 't'));
    }
}

TEST(LevelBankFile, BrokenImagesAreRefusedCleanly) {
    BankPtr bank(sampleBank(2));
    const std::vector<char> good = writeBank(*bank);
    const std::vector<char> level = storedLevel(*bank->levels[0]);
    // A level image one byte short, used for the "second level cut short" case.
    std::vector<char> shortLevel(level.begin(), level.end() - 1);

    BankBody longName = bodyWith(std::string(49, 'n'));
    BankBody longTitle;
    longTitle.version(1.09f);
    longTitle.field("A");
    longTitle.field(std::string(49, 't'));
    longTitle.u8(0);
    BankBody manyLevels = bodyWith("A", 26);
    for (int i = 0; i < 26; ++i) manyLevels.raw(level);
    BankBody badLevel = bodyWith("A", 2);
    badLevel.raw(level);
    badLevel.raw(shortLevel);
    BankBody cutTitle;
    cutTitle.version(1.09f);
    cutTitle.field("A");
    // The title field claims 10 bytes but only one follows.
    cutTitle.u8(10);
    cutTitle.u8('x');
    BankBody trailing = bodyWith("A", 1);
    trailing.raw(level);
    // One stray byte after the last level.
    trailing.u8(0);

    std::vector<char> truncated(good.begin(), good.end() - 1);
    std::vector<char> longer = good;
    longer.push_back(0);

    struct Case {
        const char* what;
        std::vector<char> image;
        BankReadError error;
    } cases[] = {
        {"empty", {}, BankReadError::TooShort},
        {"three bytes", {1, 2, 3}, BankReadError::TooShort},
        {"check word only", {0, 0, 1, 0}, BankReadError::Truncated},  // the empty body's word
        {"last byte missing", truncated, BankReadError::BadLevel},  // a zero byte leaves the word as it is
        {"byte appended", longer, BankReadError::CheckWord},
        {"name field of 49", sealBankImage(longName), BankReadError::NameLength},
        {"title of 49", sealBankImage(longTitle), BankReadError::TitleLength},
        {"26 levels", sealBankImage(manyLevels), BankReadError::LevelCount},
        {"second level cut short", sealBankImage(badLevel), BankReadError::BadLevel},
        {"title runs past the end", sealBankImage(cutTitle), BankReadError::Truncated},
        {"bytes after the last level", sealBankImage(trailing), BankReadError::TrailingBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BankReadError error = BankReadError::None;
        EXPECT_FALSE(readBank(c.image, static_cast<int>(c.image.size()), &error));
        EXPECT_EQ(error, c.error) << bankReadErrorText(error);
    }
    BankReadError error;
    // A size that differs from the image length gives its own error, even when the image is sound.
    EXPECT_FALSE(readBank(good, static_cast<int>(good.size()) + 1, &error));
    EXPECT_EQ(error, BankReadError::SizeMismatch);
}

TEST(LevelBankFile, ArchiveRecordsReadInSequenceAndOverlongLengthsAreRefused) {
    BankPtr first(sampleBank(1, "First")), second(sampleBank(2, "Second"));
    std::vector<char> entry;
    for (const LevelBank* bank : {first.get(), second.get()}) {
        const std::vector<char> image = writeBank(*bank);
        const uint32_t n = static_cast<uint32_t>(image.size());
        // Each record is a 4-byte little-endian length followed by that many bytes of bank image.
        for (int i = 0; i < 4; ++i) entry.push_back(static_cast<char>(n >> (8 * i)));
        entry.insert(entry.end(), image.begin(), image.end());
    }
    MemoryStream stream(entry.data(), 0, static_cast<int>(entry.size()));
    BankPtr a(loadBankFromStream(stream)), b(loadBankFromStream(stream));
    ASSERT_TRUE(a && b);
    EXPECT_STREQ(a->name.text(), "First");
    EXPECT_EQ(b->levelCount, 2);
    // Two reads must consume both records and nothing more.
    EXPECT_EQ(stream.position, stream.end);

    // Each length is more than the 4 bytes that follow it, so every one must be refused.
    // 0xFFFFFFF0 would turn negative as a 32-bit signed value.
    for (uint32_t length : {0xFFFFFFF0u, 0x7FFFFFFFu, 9u}) {
        std::vector<char> record = {static_cast<char>(length), static_cast<char>(length >> 8),
                                    static_cast<char>(length >> 16), static_cast<char>(length >> 24), 1, 2, 3, 4};
        const std::vector<char> before = record;
        MemoryStream recordStream(record.data(), 0, static_cast<int>(record.size()));
        EXPECT_FALSE(loadBankFromStream(recordStream)) << length;
        EXPECT_EQ(record, before);  // nothing was unscrambled in place
    }
}

TEST(LevelBank, ShortNamesAbbreviateTheStreetWord) {
    struct Case {
        const char* name;
        const char* shortName;  // null: none built
    } cases[] = {
        {"Maple Street", "MAPLE St."},
        {"Old Mill Road", "OLD MILL Rd."},
        {"main STREET", "MAIN St."},
        {"Elm Boulevard", "ELM Blvd."},
        {"Street", nullptr},
        {"Maple ", nullptr},
        {" Street", nullptr},
        {"Maple Streets", nullptr},
    };
    for (const Case& c : cases) {
        LevelBank bank;
        bank.setName(c.name);
        EXPECT_STREQ(bank.name.text(), c.name);
        if (c.shortName) {
            ASSERT_TRUE(bank.shortName) << c.name;
            EXPECT_STREQ(bank.shortName->text(), c.shortName);
        } else {
            EXPECT_FALSE(bank.shortName) << c.name;
        }
    }
    LevelBank bank;
    bank.setName("Maple Street");
    bank.setName("Nowhere");  // no street word: the short name stays
    EXPECT_STREQ(bank.shortName->text(), "MAPLE St.");
    // Setting the name from the bank's own name text must leave it unchanged.
    bank.setName(bank.name.text());
    EXPECT_STREQ(bank.name.text(), "Nowhere");
}

TEST(LevelBank, StreetWordTable) {
    // Matching ignores case. A word that is not in the table gives None.
    EXPECT_EQ(parseStreetType("cReScEnT"), StreetType::Crescent);
    EXPECT_EQ(parseStreetType("Alley"), StreetType::None);
    EXPECT_STREQ(streetTypeToWord(StreetType::Square), "Square");
    EXPECT_STREQ(streetTypeToAbbreviation(StreetType::Corner), "Cnr.");
    EXPECT_STREQ(streetTypeToWord(StreetType::None), "");
    // A value out of range gives an empty abbreviation.
    EXPECT_STREQ(streetTypeToAbbreviation(static_cast<StreetType>(40)), "");
    EXPECT_EQ(findStreetTypeOfName("Long Lane"), StreetType::Lane);
    // The street word must come after some other word to count.
    EXPECT_EQ(findStreetTypeOfName("Lane"), StreetType::None);
}

TEST(LevelBank, UserBanksAndFilling) {
    LevelBank bank;
    bank.initUserBank();
    EXPECT_STREQ(bank.name.text(), "(no file loaded)");
    EXPECT_STREQ(bank.title.text(), "User Levels");
    ASSERT_EQ(bank.levelCount, 25);
    EXPECT_STREQ(bank.levels[24]->name.text(), "(un-named)");
    // 0x1FFFFFF has its low 25 bits set, one for each user level.
    EXPECT_EQ(bank.unlockedMask, 0x1FFFFFFu);
    EXPECT_EQ(bank.completedMask, 0x1FFFFFFu);
    // appendLevel returns false here, with the bank already at 25 levels and a null level passed
    // in.
    EXPECT_FALSE(bank.appendLevel(nullptr));

    BankPtr few(sampleBank(3));
    // Padding keeps the three levels already there and adds un-named levels up to 25.
    few->fillToCapacity();
    ASSERT_EQ(few->levelCount, 25);
    EXPECT_STREQ(few->levels[2]->name.text(), "Level 2");
    EXPECT_STREQ(few->levels[3]->name.text(), "(un-named)");
}

TEST(LevelBank, LevelMasksFollowCompletedLevels) {
    BankPtr bank(sampleBank(3));
    bank->levels[1]->unlockRequirement = 1;
    bank->levels[2]->unlockRequirement = 1;
    bank->completedMask = 0b001;
    bank->updateLevelMasks();
    // With level 0 completed, the levels that need one completion become unlocked and available.
    EXPECT_EQ(bank->unlockedMask, 0b111u);
    EXPECT_EQ(bank->availableMask, 0b111u);
    bank->completedMask = 0;
    bank->updateLevelMasks();
    // With nothing completed, only level 0 stays unlocked.
    EXPECT_EQ(bank->unlockedMask, 0b001u);
    bank->levels[2]->unlockRequirement = 64;
    bank->updateLevelMasks();
    // Level 1 still counts as available with nothing completed, while level 2 drops out once it
    // needs 64.
    EXPECT_EQ(bank->availableMask, 0b011u);
}

TEST(LevelBank, BankLocksCountCompletedBanksBeforeEach) {
    BankPtr banks[3] = {BankPtr(sampleBank(1)), BankPtr(sampleBank(1)), BankPtr(sampleBank(1))};
    for (int i = 0; i < 3; ++i) banks[i]->unlockRequirement = i;
    banks[0]->completedMask = 1;
    LevelBank* list[3] = {banks[0].get(), banks[1].get(), banks[2].get()};
    // Each bank's requirement is checked against the number of completed banks that come before it
    // in the list. Bank 1 needs 1 and has 1 before it; bank 2 needs 2 and has only 1.
    updateBankLocks(list, 3);
    EXPECT_EQ(banks[0]->unlockedMask, 1u);
    EXPECT_EQ(banks[1]->unlockedMask, 1u);
    EXPECT_EQ(banks[2]->unlockedMask, 0u);

    LevelBank empty;
    // A bank with no levels counts as completed.
    EXPECT_TRUE(empty.isCompleted());
}
