// ArchiveDirectory: the checksummed entry directory at the start of a deciphered archive,
// with lookups by entry id and textures loaded straight from an entry.
#pragma once

#include <cstddef>
#include <cstdint>

class ByteStream;
class Texture;

struct ArchiveEntry {
    int id;
    int offset;  // from the start of the archive
    int size;
};

// The check word, fed in pieces.
struct ArchiveCheck {
    uint16_t s = 0;
    uint16_t t = 0;
    void add(const unsigned char* bytes, size_t length);
    uint32_t word() const { return uint32_t(t) << 16 | s; }
};

// The check word over the bytes after the stored one: s sums the bytes, t sums the
// squares of s (a square of 0 counting as 1); the word is t << 16 | s.
uint32_t archiveCheckWord(const unsigned char* bytes, size_t length);

inline constexpr int kArchiveDirectoryStart = 10;  // check word, count, unused word
inline constexpr int kArchiveEntryBytes = 6;       // id (16-bit), offset (32-bit)

class ArchiveDirectory {
public:
    ArchiveDirectory() = default;
    ArchiveDirectory(const ArchiveDirectory&) = delete;
    ArchiveDirectory& operator=(const ArchiveDirectory&) = delete;
    ~ArchiveDirectory() { clear(); }

    void clear();
    // Binds to s (positioned at the start of the archive, its origin there), verifies the
    // check word and reads the entries. False for a wrong check word or a directory that
    // does not fit the archive: a count beyond it, offsets inside the directory, running
    // backwards or past the end.
    bool read(ByteStream* s);
    int offsetOf(int id) const;  // first entry with the id, -1 when none
    int sizeOf(int id) const;
    // A texture decoded from the entry; null when it cannot be decoded or no texture can
    // be made. Throws IOException when the id is missing or its offset or size is negative.
    Texture* loadTexture(int id);

    int count = 0;
    ArchiveEntry* entries = nullptr;  // owned
    ByteStream* stream = nullptr;     // not owned

private:
    const ArchiveEntry* find(int id) const;
};
