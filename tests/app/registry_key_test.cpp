// RegistryKey: typed reads with defaults written back, sizes, and keys that cannot be opened.
#include <gtest/gtest.h>

#include <string>

#include "app/registry_key.h"
#include "registry_backend.h"

namespace {
using Type = RegistryValueType;

// replacedByDefault marks the cases where getDword must reject the stored bytes and write the
// default back as a DWORD.
struct DwordCase {
    const char* label;
    Type type;
    std::vector<unsigned char> bytes;
    int expected;
    bool replacedByDefault;
};

class RegistryKeyTest : public RegistryBackendTest {
protected:
    RegistryKey openTestKey() { return RegistryKey(kTestKeyPath, true, RegistryRoot::LocalMachine); }
};

TEST_P(RegistryKeyTest, DwordReadsTheBytesOfShortValuesWhateverTheirTypeAndReplacesTheRest) {
    // Values of up to four bytes are read little-endian whatever their type: {7, 9} gives 0x0907,
    // and text("ab") is 'a', 'b', 0, giving 0x006261; eight bytes are too many, so 128 is returned
    // and stored.
    const DwordCase cases[] = {
        {"four binary bytes", Type::Binary, {1, 2, 3, 4}, 0x04030201, false},
        {"a negative dword", Type::Dword, dword(0xFFFFFFFE), -2, false},
        {"two bytes: the high bytes are zero", Type::Binary, {7, 9}, 0x0907, false},
        {"a short string", Type::String, text("ab"), 0x006261, false},
        {"eight bytes", Type::Binary, {1, 2, 3, 4, 5, 6, 7, 8}, 128, true},
    };
    for (const DwordCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Every case reuses the same name, and put overwrites it, so each case starts from its own
        // bytes.
        put("sfxVolume", c.type, c.bytes);
        EXPECT_EQ(openTestKey().getDword("sfxVolume", 128), c.expected);
        const StoredValue v = stored("sfxVolume");
        if (c.replacedByDefault) {
            EXPECT_EQ(v.type, Type::Dword);
            EXPECT_EQ(v.bytes, dword(128));
        } else {
            // A value that was read is left as it was.
            EXPECT_EQ(v.bytes, c.bytes);
        }
    }
}

TEST_P(RegistryKeyTest, MissingValuesAreWrittenWithTheirDefaults) {
    {
        RegistryKey key = openTestKey();
        EXPECT_EQ(key.valueSize("acd"), -1);
        EXPECT_EQ(key.getDword("acd", 3), 3);
        EXPECT_STREQ(key.getString("cpb", "bank").text(), "bank");
        const unsigned char fallback[3] = {5, 6, 7};
        unsigned char buffer[8] = {};
        // Only the 2 bytes the buffer has room for are copied, so buffer[2] stays 0, yet all 3
        // fallback bytes are stored, as checked below.
        EXPECT_EQ(key.getBinary("data", buffer, 2, fallback, 3), 2);
        EXPECT_EQ(buffer[0], 5);
        EXPECT_EQ(buffer[1], 6);
        EXPECT_EQ(buffer[2], 0);
        // With no fallback, 0 is returned and nothing is written, so "datax" stays missing.
        EXPECT_EQ(key.getBinary("datax", buffer, 8, nullptr, 0), 0);
    }
    EXPECT_EQ(stored("acd").bytes, dword(3));
    EXPECT_EQ(stored("acd").type, Type::Dword);
    EXPECT_EQ(stored("cpb").bytes, text("bank"));
    EXPECT_EQ(stored("cpb").type, Type::String);
    EXPECT_EQ(stored("data").bytes, (std::vector<unsigned char>{5, 6, 7}));
    EXPECT_EQ(stored("data").type, Type::Binary);
    EXPECT_FALSE(stored("datax").present);
}

TEST_P(RegistryKeyTest, StringsAreReadUpToTheirTerminatorWithinTheRoomOfTheBuffer) {
    // kStringRoom - 1 characters plus the terminator exactly fill the room; "oneOver" has one
    // character more and, like the 3000-character value, is replaced by the default.
    const std::string fits(RegistryKey::kStringRoom - 1, 'f');
    const std::string tooLong(3000, 'x');
    put("fits", Type::String, text(fits));
    put("long", Type::String, text(tooLong));
    put("oneOver", Type::String, text(fits + "o"));
    put("embedded", Type::Binary, {'a', 'b', 0, 'c', 'd'});
    put("unterminated", Type::Binary, {'u', 'v', 'w'});
    {
        RegistryKey key = openTestKey();
        EXPECT_EQ(std::string(key.getString("fits", "d").text()), fits);
        EXPECT_STREQ(key.getString("long", "d").text(), "d");
        EXPECT_STREQ(key.getString("oneOver", "d").text(), "d");
        // Reading stops at the first zero byte, and a value with no zero at all is still read
        // whole, so the result is terminated either way.
        EXPECT_STREQ(key.getString("embedded", "d").text(), "ab");
        EXPECT_STREQ(key.getString("unterminated", "d").text(), "uvw");
    }
    EXPECT_EQ(stored("long").bytes, text("d"));
    EXPECT_EQ(stored("oneOver").bytes, text("d"));
    EXPECT_EQ(stored("fits").bytes, text(fits));
}

TEST_P(RegistryKeyTest, BinaryValuesThatDoNotFitAreReplacedByTheDefault) {
    put("blob", Type::Binary, {1, 2, 3, 4, 5, 6});
    unsigned char buffer[6] = {};
    {
        RegistryKey key = openTestKey();
        EXPECT_EQ(key.valueSize("blob"), 6);
        EXPECT_EQ(key.getBinary("blob", buffer, 6, nullptr, 0), 6);
        EXPECT_EQ(buffer[5], 6);
        // Six bytes do not fit in a room of 5, so with no fallback the call returns 0; with a
        // fallback the fallback is returned and stored.
        EXPECT_EQ(key.getBinary("blob", buffer, 5, nullptr, 0), 0);
        const unsigned char fallback[2] = {9, 9};
        EXPECT_EQ(key.getBinary("blob", buffer, 5, fallback, 2), 2);
    }
    EXPECT_EQ(stored("blob").bytes, (std::vector<unsigned char>{9, 9}));
}

TEST_P(RegistryKeyTest, ValueNamesIgnoreCaseAndSettersReplaceTheType) {
    {
        RegistryKey key = openTestKey();
        EXPECT_TRUE(key.setString("FullScreen", "yes"));
        // Names ignore case, so this replaces the string stored as "FullScreen", and the value
        // keeps its first spelling with the new type.
        EXPECT_TRUE(key.setDword("FULLSCREEN", 0));
        EXPECT_EQ(key.getDword("fullscreen", 1), 0);
        EXPECT_TRUE(key.setBinary("empty", nullptr, 0));
        // An empty value has size 0, not the -1 a missing one gives.
        EXPECT_EQ(key.valueSize("Empty"), 0);
    }
    EXPECT_EQ(stored("FullScreen").type, Type::Dword);
}

TEST_P(RegistryKeyTest, AKeyThatCannotBeCreatedIsReportedOnceAndEveryCallFallsBack) {
    // The test expects both stores to refuse a key whose last part is 300 characters long.
    const std::string badPath = std::string(kTestKeyPath) + "\\" + std::string(300, 'k');
    RegistryKey key(badPath.c_str(), true, RegistryRoot::LocalMachine);
    // The failure is reported once, when the key is opened; the later calls below fall back to
    // their defaults, the setters return false, and the count stays at one.
    ASSERT_EQ(store_->reportedErrors.size(), 1u);
    EXPECT_NE(store_->reportedErrors[0], 0);
    EXPECT_EQ(key.valueSize("acd"), -1);
    EXPECT_EQ(key.getDword("acd", 4), 4);
    EXPECT_STREQ(key.getString("cpb", "d").text(), "d");
    unsigned char buffer[4] = {};
    const unsigned char fallback[4] = {1, 2, 3, 4};
    EXPECT_EQ(key.getBinary("data", buffer, 4, fallback, 4), 4);
    EXPECT_EQ(buffer[3], 4);
    EXPECT_FALSE(key.setDword("acd", 1));
    EXPECT_FALSE(key.setString("cpb", ""));
    EXPECT_FALSE(key.setBinary("data", fallback, 4));
    EXPECT_EQ(store_->reportedErrors.size(), 1u);
}

TEST_P(RegistryKeyTest, OpeningAMissingKeyWithoutCreatingItFailsQuietly) {
    // Without create a missing key is no error, so nothing is reported; open with create then
    // makes it, after which it also opens without create.
    RegistryKey key(kTestKeyPath, false, RegistryRoot::LocalMachine);
    EXPECT_FALSE(key.setDword("acd", 1));
    EXPECT_TRUE(store_->reportedErrors.empty());
    EXPECT_TRUE(key.open(kTestKeyPath, true, RegistryRoot::LocalMachine));
    EXPECT_TRUE(key.open(kTestKeyPath, false, RegistryRoot::LocalMachine));
    EXPECT_TRUE(key.setDword("acd", 1));
}

// Every test runs on the memory store and, in Windows builds, on the real registry too.
INSTANTIATE_TEST_SUITE_P(Stores, RegistryKeyTest, ::testing::ValuesIn(registryBackends()), registryBackendName);
}  // namespace
