// Reads and writes of a file stream; short reads and failed writes raise IOException.
#include "core/file_stream.h"

#include "core/exception.h"

FileStream::FileStream(const char* path, bool writable) : ByteStream(/*bigEndianWhenFlagSet=*/true) {
    data = std::fopen(path, writable ? "w+b" : "rb");
    if (!data) return;
    if (std::fseek(data, 0, SEEK_END) == 0) {
        const long length = std::ftell(data);
        end = length > 0 ? static_cast<int>(length) : 0;
    }
    std::fseek(data, 0, SEEK_SET);
}

FileStream::~FileStream() {
    if (data) std::fclose(data);
}

void FileStream::flush() {
    if (data) std::fflush(data);
}

void FileStream::seek(int offset) {
    ByteStream::seek(offset);
    if (data) std::fseek(data, position, SEEK_SET);
    lastAccess_ = LastAccess::None;
}

// The C library needs a positioning call between a read and a write on the same file.
void FileStream::prepareFor(LastAccess access) {
    if (lastAccess_ != LastAccess::None && lastAccess_ != access) std::fseek(data, position, SEEK_SET);
    lastAccess_ = access;
}

void FileStream::read(void* buffer, int n) {
    if (!data || !hasBytesLeft(n)) throw new IOException();
    if (n == 0) return;
    prepareFor(LastAccess::Read);
    const size_t got = std::fread(buffer, 1, static_cast<size_t>(n), data);
    if (got != static_cast<size_t>(n)) {
        // The file was shorter than its length said: report it and stay where we were.
        std::clearerr(data);
        std::fseek(data, position, SEEK_SET);
        lastAccess_ = LastAccess::None;
        throw new IOException();
    }
    position += n;
}

void FileStream::write(const void* buffer, int n) {
    if (!data || n < 0) throw new IOException();
    if (n == 0) return;
    prepareFor(LastAccess::Write);
    const size_t put = std::fwrite(buffer, 1, static_cast<size_t>(n), data);
    if (put != static_cast<size_t>(n)) {
        std::clearerr(data);
        std::fseek(data, position, SEEK_SET);
        lastAccess_ = LastAccess::None;
        throw new IOException();
    }
    position += n;
    if (position > end) end = position;
}

FileStream* openFileStream(const char* path, bool writable) {
    FileStream* stream = new FileStream(path, writable);
    if (stream->data) return stream;
    delete stream;
    return nullptr;
}
