// The abstract byte source and sink through which every format is read and written.
#pragma once

#include <cstdint>

enum class StreamKind { File = 1, Memory = 2 };

// Positions are absolute; the bytes left are end - position and the size is end - origin.
// Throwing operations raise IOException (as a pointer) and leave position and contents
// unchanged; the try-reads return false instead and consume nothing.
class ByteStream {
public:
    int lowerBound = 0;             // smallest position seek may set
    int end = 0;                    // one past the last readable byte
    int position = 0;               // next byte to read or write
    int origin = 0;                 // what offset 0 of seek refers to
    unsigned char byteOrderFlag = 1;  // its sense depends on the class (see bigEndian)

    virtual ~ByteStream() = default;
    virtual void flush() {}
    virtual StreamKind kind() const = 0;
    virtual unsigned readU8();
    virtual unsigned readU16();
    virtual unsigned readU32();
    virtual unsigned readU24();
    virtual float readFloat();
    virtual void seek(int offset);
    virtual void read(void* buffer, int n) = 0;
    virtual unsigned readSome(void* buffer, unsigned n);
    virtual void write(const void* buffer, int n) = 0;
    virtual void writeU32(uint32_t value);
    virtual void writeU16(uint16_t value);
    virtual void writeU8(uint8_t value);
    virtual bool tryReadBlock(void* buffer, int size, int count);
    virtual int reservedQuery(int) { return 0; }
    virtual bool tryReadFloat(float* value);
    virtual bool tryReadI32(int32_t* value);
    virtual bool tryReadU32(uint32_t* value);
    virtual bool tryReadI16(int16_t* value);
    virtual bool tryReadU16(uint16_t* value);
    virtual bool tryReadI8(int8_t* value);
    virtual bool tryReadU8(uint8_t* value);

    bool hasBytesLeft(int64_t n) const { return n >= 0 && end - int64_t{position} >= n; }

protected:
    // bigEndianWhenFlagSet: whether this class reads big-endian while byteOrderFlag is 1.
    explicit ByteStream(bool bigEndianWhenFlagSet) : bigEndianWhenFlagSet_(bigEndianWhenFlagSet) {}
    bool bigEndian() const { return (byteOrderFlag != 0) == bigEndianWhenFlagSet_; }
    uint32_t readOrdered(int n);             // n bytes composed in the stream's byte order
    void writeOrdered(uint32_t value, int n);  // the same bytes back

private:
    const bool bigEndianWhenFlagSet_;
};
