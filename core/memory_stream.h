// A byte stream over a block of memory that the caller owns; little-endian by default.
#pragma once

#include "core/byte_stream.h"

class MemoryStream : public ByteStream {
public:
    // Covers bytes start to start + length - 1 of block; the block is neither copied nor freed.
    MemoryStream(char* block, int start, int length);

    char* data;  // the caller's block

    StreamKind kind() const override { return StreamKind::Memory; }
    void read(void* buffer, int n) override;
    void write(const void* buffer, int n) override;
};
