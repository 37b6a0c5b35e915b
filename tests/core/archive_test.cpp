// Resource archive: the cipher, the check word, the directory and its failures, textures from entries.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "core/archive_cipher.h"
#include "core/archive_directory.h"
#include "core/archive_entry_id.h"
#include "core/exception.h"
#include "core/memory_stream.h"
#include "render/recording/recording_renderer.h"
#include "render/texture.h"

namespace {
using Bytes = std::vector<unsigned char>;

// Little-endian, like put32 below and like the archive's own fields.
void put16(Bytes& b, size_t at, int v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void put32(Bytes& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = uint8_t(v >> (8 * k));
}

// A deciphered archive of the given size whose directory lists (id, offset) pairs.
Bytes plainArchive(size_t size, std::initializer_list<std::pair<int, int>> entries, int count = -1) {
    // The check word goes at byte 0 and the 16-bit entry count at byte 4; count overrides the
    // number of entries so that directories which do not match can be built.
    Bytes b(size, 0);
    put16(b, 4, count >= 0 ? count : int(entries.size()));
    size_t at = kArchiveDirectoryStart;
    for (auto [id, offset] : entries) {
        put16(b, at, id);
        put32(b, at + 2, uint32_t(offset));
        at += kArchiveEntryBytes;
    }
    // Every byte after the table gets a value, so every byte is part of the check word.
    for (size_t i = at; i < size; ++i) b[i] = uint8_t(i * 7);
    // Written last, over every byte from offset 4 to the end, so it covers the count, the table
    // and the fill.
    put32(b, 0, archiveCheckWord(b.data() + 4, b.size() - 4));
    return b;
}

// Members are built in declaration order: the bytes before the stream that points into them, and
// the directory before ok reads it.
struct Opened {
    Bytes bytes;
    MemoryStream stream;
    ArchiveDirectory directory;
    bool ok;
    explicit Opened(Bytes b)
        : bytes(std::move(b)), stream(reinterpret_cast<char*>(bytes.data()), 0, int(bytes.size())),
          ok(directory.read(&stream)) {}
};
}  // namespace

TEST(ArchiveCipher, SboxesAreCryptonsAndRelated) {
    const uint8_t* s0 = archiveSbox(0);
    const uint8_t* s1 = archiveSbox(1);
    EXPECT_EQ(s0[0], 0x63);
    EXPECT_EQ(s0[1], 0xEC);
    EXPECT_EQ(s0[2], 0x59);
    EXPECT_EQ(s0[3], 0xAA);
    for (int x = 0; x < 256; ++x) {
        // Box 1 is box 0 with each byte rotated left by two bits, and boxes 2 and 3 are the
        // inverses of boxes 0 and 1.
        EXPECT_EQ(s1[x], uint8_t(s0[x] << 2 | s0[x] >> 6));
        EXPECT_EQ(archiveSbox(2)[s0[x]], x);
        EXPECT_EQ(archiveSbox(3)[s1[x]], x);
    }
}

TEST(ArchiveCipher, DecipherUndoesEncipherForRandomKeysAndBlocks) {
    // A fixed seed makes the 200 random keys and blocks the same on every run.
    std::mt19937 random(7);
    uint32_t key[52];
    for (int round = 0; round < 200; ++round) {
        for (uint32_t& k : key) k = random();
        unsigned char block[16], original[16];
        for (unsigned char& c : block) c = uint8_t(random());
        std::memcpy(original, block, 16);
        encipherBlockWithKey(block, key);
        EXPECT_NE(std::memcmp(block, original, 16), 0);
        decipherBlockWithKey(block, key);
        ASSERT_EQ(std::memcmp(block, original, 16), 0) << round;
    }
}

TEST(ArchiveCipher, FixedVector) {
    uint32_t key[52];
    // Key word i repeats the byte i in all four of its bytes, and the block holds 0 to 15, so the
    // expected output is pinned.
    for (int i = 0; i < 52; ++i) key[i] = 0x01010101u * uint32_t(i);
    unsigned char block[16];
    for (int i = 0; i < 16; ++i) block[i] = uint8_t(i);
    decipherBlockWithKey(block, key);
    const unsigned char expected[16] = {0xAA, 0x1B, 0x44, 0x5D, 0x67, 0x93, 0x7B, 0x69,
                                        0x18, 0x4F, 0x9A, 0x5F, 0x67, 0xBA, 0x7A, 0x9C};
    EXPECT_EQ(std::memcmp(block, expected, 16), 0);
}

TEST(ArchiveCipher, WholeArchivesNeedWholeBlocks) {
    Bytes data(33, 5);
    EXPECT_FALSE(decipherArchive(data.data(), data.size()));
    // A length of 33 is not a whole number of blocks, so decipher refuses and leaves the data
    // untouched.
    EXPECT_EQ(data, Bytes(33, 5));
    Bytes plain(32);
    for (size_t i = 0; i < 32; ++i) plain[i] = uint8_t(i);
    Bytes enciphered = plain;
    ASSERT_TRUE(encipherArchive(enciphered.data(), 32));
    EXPECT_NE(std::memcmp(enciphered.data(), enciphered.data() + 16, 16), 0);  // blocks on their own
    ASSERT_TRUE(decipherArchive(enciphered.data(), 32));
    EXPECT_EQ(enciphered, plain);
}

TEST(ArchiveCipher, WholeArchivesDecipherEveryBlockAsAlone) {
    // Blocks are deciphered two at a time; an odd count leaves one for the single path.
    for (size_t blocks : {1u, 2u, 3u, 5u}) {
        Bytes data(16 * blocks);
        for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7 + blocks);
        Bytes alone = data;
        // The reference deciphers each 16-byte block on its own.
        for (size_t at = 0; at < alone.size(); at += 16) decipherArchiveBlock(alone.data() + at);
        ASSERT_TRUE(decipherArchive(data.data(), data.size()));
        EXPECT_EQ(data, alone) << blocks << " blocks";
    }
}

TEST(ArchiveDirectory, CheckWordOfOneTwoThree) {
    const unsigned char bytes[] = {1, 2, 3};
    EXPECT_EQ(archiveCheckWord(bytes, 3), 0x002E0006u);
}

TEST(ArchiveDirectory, SizesFollowTheNextOffset) {
    Opened a(plainArchive(1000, {{262, 100}, {263, 150}, {264, 400}}));
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.directory.count, 3);
    // Each size runs to the next entry's offset and the last one to the archive's end: 150 − 100 =
    // 50, 400 − 150 = 250, 1000 − 400 = 600.
    EXPECT_EQ(a.directory.sizeOf(262), 50);
    EXPECT_EQ(a.directory.sizeOf(263), 250);
    EXPECT_EQ(a.directory.sizeOf(264), 600);
    EXPECT_EQ(a.directory.offsetOf(263), 150);
    // An id that is not listed gives -1 for both the offset and the size.
    EXPECT_EQ(a.directory.offsetOf(999), -1);
    EXPECT_EQ(a.directory.sizeOf(999), -1);
    EXPECT_EQ(a.stream.position, 28);  // after the table
}

TEST(ArchiveDirectory, TheFirstOfTwoEqualIdsWins) {
    Opened a(plainArchive(300, {{500, 100}, {500, 200}}));
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.directory.offsetOf(500), 100);
    // A lookup finds the first of the duplicates, and its size still runs to the next entry's
    // offset: 200 − 100 = 100.
    EXPECT_EQ(a.directory.sizeOf(500), 100);
}

TEST(ArchiveDirectory, ZeroOrNegativeCountIsEmpty) {
    // The count is read as a signed 16-bit value, so 0xFFFF (−1) and 0x8000 (−32768) give an empty
    // directory that still reads successfully.
    for (int count : {0, 0xFFFF, 0x8000}) {
        Opened a(plainArchive(64, {}, count));
        EXPECT_TRUE(a.ok) << count;
        EXPECT_EQ(a.directory.count, 0);
        EXPECT_EQ(a.directory.offsetOf(262), -1);
    }
}

TEST(ArchiveDirectory, AnyChangedByteFails) {
    const Bytes good = plainArchive(120, {{262, 40}, {263, 80}});
    for (size_t i = 0; i < good.size(); ++i) {
        Bytes bad = good;
        // Any single-bit change, to the check word itself or to any byte after it, must make the
        // read fail.
        bad[i] ^= 0x01;
        Opened a(bad);
        EXPECT_FALSE(a.ok) << i;
    }
}

TEST(ArchiveDirectory, DirectoriesThatDoNotFitFail) {
    struct Case {
        const char* what;
        Bytes archive;
    };
    const Case cases[] = {
        {"count beyond the archive", plainArchive(40, {{262, 30}}, 20)},
        {"offset past the end", plainArchive(100, {{262, 50}, {263, 101}})},
        {"offsets backwards", plainArchive(100, {{262, 60}, {263, 50}})},
        {"offset inside the directory", plainArchive(100, {{262, 12}})},
        {"negative offset", plainArchive(100, {{262, -5}})},
        {"directory cut short", plainArchive(8, {}, 1)},
        {"nothing but a check word", Bytes{0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Opened a(c.archive);
        EXPECT_FALSE(a.ok) << c.what;
        // A failed read must leave the directory empty, not partly filled.
        EXPECT_EQ(a.directory.count, 0) << c.what;
    }
}

TEST(ArchiveDirectory, LoadTextureFromAnEntry) {
    RecordingRenderer renderer(640, 480, RendererKind::PixelsOnly);
    Opened a(plainArchive(64, {{262, 40}, {263, 50}}));
    ASSERT_TRUE(a.ok);
    // Entry 262 holds only the fill bytes, so it gives null rather than a texture.
    EXPECT_EQ(a.directory.loadTexture(262), nullptr);  // not an image
    IOException* thrown = nullptr;
    try {
        a.directory.loadTexture(300);
    } catch (IOException* e) {
        thrown = e;
    }
    EXPECT_NE(thrown, nullptr);
    deleteException(thrown);
}

TEST(ArchiveEntryId, Names) {
    EXPECT_STREQ(archiveEntryName(int(ArchiveEntryId::LaneTable)), "LaneTable");
    EXPECT_STREQ(archiveEntryName(302), "Songs+2");
    EXPECT_STREQ(archiveEntryName(408), "Sounds+8");
    // 409 comes after the last named id, so it has no name.
    EXPECT_EQ(archiveEntryName(409), nullptr);
}
