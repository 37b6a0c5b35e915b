// File streams: opening, byte orders, growth on write and read-back, short files.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/file_stream.h"
#include "tests/core/expect_io_exception.h"

namespace {

// TempDir is joined without a separator because googletest returns it already ending in one.
std::string tempPath(const char* name) { return ::testing::TempDir() + name; }

void writeFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    // ASSERT_NE in this void helper returns from the helper only, so a failed open skips the write
    // but does not end the test.
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace

TEST(FileStream, MissingFileOpensAsNull) {
    // The parent directory does not exist. openFileStream then returns null, while the constructor
    // leaves a stream with no data and end 0, on which reads and writes throw.
    EXPECT_EQ(openFileStream(tempPath("no-such-dir/none.bin").c_str(), false), nullptr);
    FileStream direct(tempPath("no-such-dir/none.bin").c_str(), false);
    EXPECT_EQ(direct.data, nullptr);
    EXPECT_EQ(direct.end, 0);
    EXPECT_TRUE(throwsIOException([&] { direct.readU8(); }));
    EXPECT_TRUE(throwsIOException([&] { direct.writeU8(1); }));
}

TEST(FileStream, ReadsBigEndianByDefaultAndLittleWithFlagZero) {
    const std::string path = tempPath("corvanel-order.bin");
    writeFile(path, std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9));
    std::unique_ptr<FileStream> s(openFileStream(path.c_str(), false));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind(), StreamKind::File);
    EXPECT_EQ(s->end, 9);
    // Big-endian by default, 01 02 reads as 0x0102 and 03 04 05 as 0x030405. Flag 0 then reads 06
    // 07 08 09 as 0x09080706, which uses up all 9 bytes.
    EXPECT_EQ(s->readU16(), 0x0102u);
    EXPECT_EQ(s->readU24(), 0x030405u);
    s->byteOrderFlag = 0;
    EXPECT_EQ(s->readU32(), 0x09080706u);
    EXPECT_TRUE(throwsIOException([&] { s->readU8(); }));
    s->seek(0);
    // The flag stays 0 across seek, so the first bytes now read as 0x0201.
    EXPECT_EQ(s->readU16(), 0x0201u);
    std::remove(path.c_str());
}

TEST(FileStream, WritingGrowsEndAndReadsBack) {
    const std::string path = tempPath("corvanel-write.bin");
    for (unsigned char flag : {1, 0}) {
        std::unique_ptr<FileStream> s(openFileStream(path.c_str(), true));
        ASSERT_NE(s, nullptr);
        s->byteOrderFlag = flag;
        // Opening for writing starts each pass at end 0, though the previous pass left 10 bytes;
        // the writes of 4 + 2 + 1 + 3 bytes then make end 10.
        EXPECT_EQ(s->end, 0);
        s->writeU32(0x01020304);
        s->writeU16(0x0506);
        s->writeU8(7);
        s->write("abc", 3);
        EXPECT_EQ(s->end, 10);
        s->seek(0);
        EXPECT_EQ(s->readU32(), 0x01020304u);
        EXPECT_EQ(s->readU16(), 0x0506u);
        EXPECT_EQ(s->readU8(), 7u);
        char tail[3];
        s->read(tail, 3);
        EXPECT_EQ(std::string(tail, 3), "abc");
        // Offset 9 holds the 'c' of "abc"; overwriting it leaves end at 10.
        s->seek(9);
        s->writeU8('z');  // a write right after a read
        s->flush();
        s->seek(9);
        EXPECT_EQ(s->readU8(), static_cast<unsigned>('z'));
    }
    std::unique_ptr<FileStream> reread(openFileStream(path.c_str(), false));
    ASSERT_NE(reread, nullptr);
    reread->byteOrderFlag = 0;
    EXPECT_EQ(reread->end, 10);
    EXPECT_EQ(reread->readU32(), 0x01020304u);  // the flag-0 pass wrote little-endian
    reread.reset();
    std::remove(path.c_str());
}

TEST(FileStream, ShortReadFromTheFileThrows) {
    const std::string path = tempPath("corvanel-short.bin");
    writeFile(path, "0123456789");
    std::unique_ptr<FileStream> s(openFileStream(path.c_str(), false));
    ASSERT_NE(s, nullptr);
    s->end = 100;  // the length claims more than the file holds
    char buffer[20];
    // With end claiming 100 bytes, the stream attempts the 20-byte read, but the 10-byte file
    // cannot supply it, so the read throws and leaves position at 0.
    EXPECT_TRUE(throwsIOException([&] { s->read(buffer, 20); }));
    EXPECT_EQ(s->position, 0);
    s->read(buffer, 4);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    s.reset();
    std::remove(path.c_str());
}

TEST(FileStream, ReadOnlyStreamRefusesWrites) {
    const std::string path = tempPath("corvanel-readonly.bin");
    writeFile(path, "ab");
    std::unique_ptr<FileStream> s(openFileStream(path.c_str(), false));
    ASSERT_NE(s, nullptr);
    // A stream opened with false refuses writes and throws before the position moves.
    EXPECT_TRUE(throwsIOException([&] { s->writeU16(1); }));
    EXPECT_EQ(s->position, 0);
    EXPECT_EQ(s->readU8(), static_cast<unsigned>('a'));
    s.reset();
    std::remove(path.c_str());
}
