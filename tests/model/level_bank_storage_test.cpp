// Level-bank files on disk: loading, and saves that never destroy the file that was there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "bank_images.h"
#include "model/level_bank_storage.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder in the temp directory, named after the test. It is removed before
// use and again after.
class BankFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("corvanel-banks-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Reads the whole file as bytes. A missing file gives an empty string.
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    fs::path folder;
};

}  // namespace

// The save replaces a file that already exists. It must clear the modified mark, leave no ".tmp"
// file behind and write exactly the bytes of writeBank.
TEST_F(BankFiles, SavedBankLoadsBackAndIsNoLongerModified) {
    std::unique_ptr<LevelBank> bank(sampleBank(4));
    bank->modified = 1;
    const fs::path path = folder / "Maple Street.cvl";
    put(path, "older contents");
    ASSERT_TRUE(saveBankFile(*bank, path.string().c_str()));
    EXPECT_EQ(bank->modified, 0);
    EXPECT_FALSE(fs::exists(path.string() + ".tmp"));

    BankLoadResult loaded = loadBankFile(path.string().c_str());
    std::unique_ptr<LevelBank> back(loaded.bank);
    ASSERT_TRUE(back) << bankLoadErrorText(loaded);
    EXPECT_EQ(back->levelCount, 4);
    const std::vector<char> image = writeBank(*bank);
    EXPECT_EQ(contents(path), std::string(image.begin(), image.end()));
}

// Three saves that must fail. In each one the bank keeps modified at 1, and nothing already on
// disk is damaged.
TEST_F(BankFiles, FailedSavesKeepTheOldFileAndTheModifiedMark) {
    const fs::path existing = folder / "kept.cvl";
    const fs::path blockedTemporary = folder / "blocked.cvl";
    const fs::path directoryTarget = folder / "a folder.cvl";
    put(existing, "old bank");
    put(blockedTemporary, "old bank");
    // A folder standing at the ".tmp" name stops the temporary file from being created.
    fs::create_directory(blockedTemporary.string() + ".tmp");
    fs::create_directory(directoryTarget);
    fs::create_directory(directoryTarget / "inside");

    struct Case {
        const char* what;
        fs::path path;
    } cases[] = {
        {"folder does not exist", folder / "missing" / "bank.cvl"},
        {"temporary file cannot be created", blockedTemporary},
        {"target is a folder", directoryTarget},
    };
    // A new bank is made for each case, so one failed save cannot change what the next case sees.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<LevelBank> bank(sampleBank(2));
        bank->modified = 1;
        EXPECT_FALSE(saveBankFile(*bank, c.path.string().c_str()));
        EXPECT_EQ(bank->modified, 1);
    }
    EXPECT_EQ(contents(blockedTemporary), "old bank");
    // The save must not remove a folder it did not create, and the target folder's contents must
    // stay in place.
    EXPECT_TRUE(fs::is_directory(blockedTemporary.string() + ".tmp"));
    EXPECT_TRUE(fs::is_directory(directoryTarget / "inside"));
    // The folder case may create no temporary file, or must leave none behind.
    EXPECT_FALSE(fs::exists(directoryTarget.string() + ".tmp"));
    EXPECT_EQ(contents(existing), "old bank");
}

TEST_F(BankFiles, WhateverStandsAtTheTemporaryNameIsReplacedNotWrittenThrough) {
    const fs::path path = folder / "linked.cvl";
    const fs::path victim = folder / "victim.txt";
    const fs::path temporary = path.string() + ".tmp";
    put(victim, "not a bank");
    std::error_code linkError;
    // A link at the temporary name points at another file. The save must replace the link itself
    // and leave the linked file's contents unchanged.
    fs::create_symlink(victim, temporary, linkError);
    // Where the platform refuses links, a stale regular file at the temporary name is tested
    // instead.
    if (linkError) put(temporary, "stale");  // where links cannot be made: a stale temporary
    std::unique_ptr<LevelBank> bank(sampleBank(2));
    ASSERT_TRUE(saveBankFile(*bank, path.string().c_str()));
    EXPECT_EQ(contents(victim), "not a bank");
    EXPECT_FALSE(fs::exists(temporary));
    const std::vector<char> image = writeBank(*bank);
    EXPECT_EQ(contents(path), std::string(image.begin(), image.end()));
}

TEST_F(BankFiles, UnreadableFilesSayWhy) {
    BankLoadResult missing = loadBankFile((folder / "none.cvl").string().c_str());
    EXPECT_FALSE(missing.bank);
    // A missing file gives the open error text.
    EXPECT_STREQ(bankLoadErrorText(missing), "cannot open the file");

    std::unique_ptr<LevelBank> bank(sampleBank(1));
    std::vector<char> image = writeBank(*bank);
    // One flipped bit in byte 0 makes the stored check word disagree with the contents. The level
    // bank tests show that the body still reads when no check is made.
    image[0] ^= 4;
    const fs::path damaged = folder / "damaged.cvl";
    put(damaged, std::string(image.begin(), image.end()));
    BankLoadResult result = loadBankFile(damaged.string().c_str());
    EXPECT_FALSE(result.bank);
    EXPECT_EQ(result.imageError, BankReadError::CheckWord);
    EXPECT_STREQ(bankLoadErrorText(result), "check word does not match the contents");
}
