// Typed reads, writes and try-reads shared by every byte stream, built on read and write.
#include "core/byte_stream.h"

#include <bit>

#include "core/exception.h"

// Composes n bytes, at most 4, into one word in the stream's byte order. For the bytes 12 34 with
// n = 2, big-endian shifts the first byte by 8 to give 0x1234, and little-endian gives 0x3412.
// read throws before value is built when too few bytes are left.
uint32_t ByteStream::readOrdered(int n) {
    unsigned char bytes[4];
    read(bytes, n);
    uint32_t value = 0;
    for (int i = 0; i < n; ++i) {
        const int shift = bigEndian() ? 8 * (n - 1 - i) : 8 * i;
        value |= uint32_t{bytes[i]} << shift;
    }
    return value;
}

// Splits value into the same n bytes that readOrdered takes back; bits above the n-th byte are
// dropped, so writeOrdered(0x123456, 2) writes 34 56 big-endian.
void ByteStream::writeOrdered(uint32_t value, int n) {
    unsigned char bytes[4];
    for (int i = 0; i < n; ++i) {
        const int shift = bigEndian() ? 8 * (n - 1 - i) : 8 * i;
        bytes[i] = static_cast<unsigned char>(value >> shift);
    }
    write(bytes, n);
}

unsigned ByteStream::readU8() { return readOrdered(1); }
unsigned ByteStream::readU16() { return readOrdered(2); }
unsigned ByteStream::readU32() { return readOrdered(4); }
unsigned ByteStream::readU24() { return readOrdered(3); }
float ByteStream::readFloat() { return std::bit_cast<float>(readU32()); }

// The target is taken from origin and worked out in 64 bits, so origin + offset cannot overflow.
// It is clamped to end first, then to lowerBound, so seek never fails. With origin 10 and end 100,
// seek(200) lands at 100.
void ByteStream::seek(int offset) {
    int64_t target = int64_t{origin} + offset;
    if (target > end) target = end;
    if (target < lowerBound) target = lowerBound;
    position = static_cast<int>(target);
}

// Reads what is left when fewer than n bytes remain. At position 90 with end 100, a request for 16
// reads 10; at or past end it returns 0 without calling read.
unsigned ByteStream::readSome(void* buffer, unsigned n) {
    const unsigned left = end > position ? static_cast<unsigned>(end - position) : 0;
    const unsigned count = n < left ? n : left;
    if (count > 0) read(buffer, static_cast<int>(count));
    return count;
}

void ByteStream::writeU32(uint32_t value) { writeOrdered(value, 4); }
void ByteStream::writeU16(uint16_t value) { writeOrdered(value, 2); }
void ByteStream::writeU8(uint8_t value) { write(&value, 1); }

// size * count is taken in 64 bits so it cannot overflow; a zero total succeeds without reading.
bool ByteStream::tryReadBlock(void* buffer, int size, int count) {
    if (size < 0 || count < 0) return false;
    const int64_t total = int64_t{size} * count;
    if (!hasBytesLeft(total)) return false;
    if (total > 0) read(buffer, static_cast<int>(total));
    return true;
}

// Goes through tryReadI32, so a short stream consumes nothing.
bool ByteStream::tryReadFloat(float* value) {
    int32_t bits;
    if (!tryReadI32(&bits)) return false;
    *value = std::bit_cast<float>(bits);
    return true;
}

// Each try-read tests the bytes left first, so the throwing read below it cannot fail.
bool ByteStream::tryReadI32(int32_t* value) {
    if (!hasBytesLeft(4)) return false;
    *value = static_cast<int32_t>(readU32());
    return true;
}

bool ByteStream::tryReadU32(uint32_t* value) {
    if (!hasBytesLeft(4)) return false;
    *value = readU32();
    return true;
}

// The cast reinterprets the word, so 0xFFFF becomes -1.
bool ByteStream::tryReadI16(int16_t* value) {
    if (!hasBytesLeft(2)) return false;
    *value = static_cast<int16_t>(readU16());
    return true;
}

bool ByteStream::tryReadU16(uint16_t* value) {
    if (!hasBytesLeft(2)) return false;
    *value = static_cast<uint16_t>(readU16());
    return true;
}

bool ByteStream::tryReadI8(int8_t* value) {
    if (!hasBytesLeft(1)) return false;
    *value = static_cast<int8_t>(readU8());
    return true;
}

bool ByteStream::tryReadU8(uint8_t* value) {
    if (!hasBytesLeft(1)) return false;
    *value = static_cast<uint8_t>(readU8());
    return true;
}
