// A byte stream over a file opened with the standard library; big-endian by default.
#pragma once

#include <cstdio>

#include "core/byte_stream.h"

class FileStream : public ByteStream {
public:
    // Opens "w+b" (starting empty) when writable, "rb" otherwise; data stays null on failure.
    FileStream(const char* path, bool writable);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    FILE* data = nullptr;  // the open file, or null

    void flush() override;
    StreamKind kind() const override { return StreamKind::File; }
    void seek(int offset) override;
    void read(void* buffer, int n) override;
    void write(const void* buffer, int n) override;

private:
    enum class LastAccess { None, Read, Write };
    void prepareFor(LastAccess access);
    LastAccess lastAccess_ = LastAccess::None;
};

// A new file stream, or null when the file cannot be opened.
FileStream* openFileStream(const char* path, bool writable);
