// Memory streams: bounds, seek clamping, byte orders, writes that never grow, try-reads.
#include <gtest/gtest.h>

#include <cstring>

#include "core/memory_stream.h"
#include "tests/core/expect_io_exception.h"

// Position indexes the whole block: seek(0) lands on the window's start at 100, seek(-5) clamps
// there, and seek(50) clamps to the window's end at 110, where a one-byte read throws.
TEST(MemoryStream, CoversItsWindowOfTheBlockAndClampsSeeks) {
    char block[200] = {};
    block[100] = 7;
    MemoryStream s(block, 100, 10);
    EXPECT_EQ(s.kind(), StreamKind::Memory);
    EXPECT_EQ(s.readU8(), 7u);
    s.seek(0);
    EXPECT_EQ(s.position, 100);
    s.seek(3);
    s.seek(-5);
    EXPECT_EQ(s.position, 100);
    s.seek(50);
    EXPECT_EQ(s.position, 110);
    EXPECT_TRUE(throwsIOException([&] { s.readU8(); }));
}

TEST(MemoryStream, ReadsBothByteOrders) {
    char bytes[] = {0x01, 0x02, 0x03, 0x04};
    struct Case { unsigned char flag; unsigned u16, u24, u32; };
    // Flag 1 reads the lowest byte first and flag 0 the highest, so 01 02 gives 0x0201 or 0x0102;
    // each case builds a fresh stream, so both start at position 0.
    for (Case c : {Case{1, 0x0201, 0x030201, 0x04030201}, Case{0, 0x0102, 0x010203, 0x01020304}}) {
        MemoryStream s(bytes, 0, 4);
        s.byteOrderFlag = c.flag;
        EXPECT_EQ(s.readU16(), c.u16);
        s.seek(0);
        EXPECT_EQ(s.readU24(), c.u24);
        s.seek(0);
        EXPECT_EQ(s.readU32(), c.u32);
    }
}

TEST(MemoryStream, ReadsFloatsFromTheirBits) {
    // The default order turns 00 00 80 3F into 0x3F800000, the bits of 1.0f; flag 0 turns the next
    // four, 40 20 00 00, into 0x40200000, the bits of 2.5f.
    char bytes[] = {0x00, 0x00, static_cast<char>(0x80), 0x3F, 0x40, 0x20, 0x00, 0x00};
    MemoryStream s(bytes, 0, 8);
    EXPECT_EQ(s.readFloat(), 1.0f);
    s.byteOrderFlag = 0;
    EXPECT_EQ(s.readFloat(), 2.5f);
}

TEST(MemoryStream, ShortReadThrowsAndConsumesNothing) {
    char bytes[] = {0x11, 0x22, 0x33};
    MemoryStream s(bytes, 0, 3);
    s.readU16();
    // After readU16 one byte is left, so each wider read and each negative-length read throws
    // without advancing, and the final readU8 still sees 0x33.
    EXPECT_TRUE(throwsIOException([&] { s.readU16(); }));
    EXPECT_TRUE(throwsIOException([&] { s.readU24(); }));
    char buffer[4];
    EXPECT_TRUE(throwsIOException([&] { s.read(buffer, 2); }));
    EXPECT_TRUE(throwsIOException([&] { s.read(buffer, -1); }));
    EXPECT_EQ(s.readU8(), 0x33u);
}

TEST(MemoryStream, WriteThatDoesNotFitWritesNothing) {
    char block[3] = {'a', 'b', 'c'};
    MemoryStream s(block, 0, 3);
    EXPECT_TRUE(throwsIOException([&] { s.writeU32(0x01020304); }));
    EXPECT_TRUE(throwsIOException([&] { s.write("wxyz", 4); }));
    EXPECT_TRUE(throwsIOException([&] { s.write("w", -1); }));
    EXPECT_EQ(std::memcmp(block, "abc", 3), 0);
    EXPECT_EQ(s.position, 0);
    // The default order stores 0x0201 as 01 02, then 9 fills the last byte; a fourth byte throws
    // and end stays 3.
    s.writeU16(0x0201);
    s.writeU8(9);
    EXPECT_TRUE(throwsIOException([&] { s.writeU8(1); }));
    EXPECT_EQ(s.end, 3);
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[1], 2);
    EXPECT_EQ(block[2], 9);
}

TEST(MemoryStream, WritesTheSameByteSequencesItReads) {
    char block[6] = {};
    for (unsigned char flag : {1, 0}) {
        MemoryStream s(block, 0, 6);
        s.byteOrderFlag = flag;
        s.writeU32(0xA1B2C3D4);
        s.writeU16(0xE5F6);
        s.seek(0);
        EXPECT_EQ(s.readU32(), 0xA1B2C3D4u);
        EXPECT_EQ(s.readU16(), 0xE5F6u);
    }
    EXPECT_EQ(static_cast<unsigned char>(block[0]), 0xA1);  // big-endian from the last pass
}

TEST(MemoryStream, TryReadsReportShortDataAndConsumeNothing) {
    char bytes[] = {static_cast<char>(0xFE), static_cast<char>(0xFF)};
    MemoryStream s(bytes, 0, 2);
    int32_t i32 = 5;
    float f = 1.0f;
    uint32_t u32 = 5;
    EXPECT_FALSE(s.tryReadI32(&i32));
    EXPECT_FALSE(s.tryReadFloat(&f));
    EXPECT_FALSE(s.tryReadU32(&u32));
    EXPECT_EQ(i32, 5);
    EXPECT_EQ(s.position, 0);
    int16_t i16 = 0;
    // The default order reads FE FF as 0xFFFE, which is -2 as a signed 16-bit value; position then
    // reaches end, so even the one-byte try-reads fail.
    EXPECT_TRUE(s.tryReadI16(&i16));
    EXPECT_EQ(i16, -2);
    int8_t i8 = 0;
    uint8_t u8 = 0;
    uint16_t u16 = 0;
    EXPECT_FALSE(s.tryReadI8(&i8));
    EXPECT_FALSE(s.tryReadU8(&u8));
    EXPECT_FALSE(s.tryReadU16(&u16));
}

TEST(MemoryStream, BlockReadsAndReadSome) {
    char bytes[] = {1, 2, 3, 4, 5};
    MemoryStream s(bytes, 0, 5);
    char buffer[20] = {};
    // 2 x 3 = 6 bytes exceed the 5 held, 0x10000 x 0x10000 is 2^32, and a negative count is
    // refused; 2 x 2 = 4 fits and advances position to 4.
    EXPECT_FALSE(s.tryReadBlock(buffer, 2, 3));
    EXPECT_FALSE(s.tryReadBlock(buffer, 0x10000, 0x10000));  // the product must not wrap
    EXPECT_FALSE(s.tryReadBlock(buffer, -1, 2));
    EXPECT_TRUE(s.tryReadBlock(buffer, 2, 2));
    EXPECT_EQ(s.position, 4);
    s.seek(0);
    // readSome returns the bytes it copied: 5 of the 20 asked, then 0 once the position is at the
    // end.
    EXPECT_EQ(s.readSome(buffer, 20), 5u);
    EXPECT_EQ(s.position, s.end);
    EXPECT_EQ(buffer[4], 5);
    EXPECT_EQ(s.readSome(buffer, 20), 0u);
    EXPECT_EQ(s.reservedQuery(3), 0);
}
