// Reads and writes of a memory stream: bounds-tested copies that never grow the stream.
#include "core/memory_stream.h"

#include <cstring>

#include "core/exception.h"

MemoryStream::MemoryStream(char* block, int start, int length)
    : ByteStream(/*bigEndianWhenFlagSet=*/false), data(block) {
    lowerBound = origin = position = start;
    end = start + length;
}

void MemoryStream::read(void* buffer, int n) {
    if (!hasBytesLeft(n)) throw new IOException();
    if (n > 0) std::memcpy(buffer, data + position, static_cast<size_t>(n));
    position += n;
}

void MemoryStream::write(const void* buffer, int n) {
    if (!hasBytesLeft(n)) throw new IOException();
    if (n > 0) std::memcpy(data + position, buffer, static_cast<size_t>(n));
    position += n;
}
