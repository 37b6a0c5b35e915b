// ArchiveDirectory: check word, entry table and texture loading.
#include "core/archive_directory.h"

#include "core/byte_stream.h"
#include "core/exception.h"
#include "core/memory_stream.h"
#include "render/texture.h"
#include "render/texture_factory.h"

// Keeps two 16-bit sums that wrap. s adds each byte, and t adds the square of s, or 1 when that
// square is 0 modulo 65536, so every byte moves t. Starting from zero sums, bytes 3 then 4 give s
// = 3, t = 9, then s = 7, t = 58. The state carries over between calls, so chunked input gives the
// same word.
void ArchiveCheck::add(const unsigned char* bytes, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        s = uint16_t(s + bytes[i]);
        const uint16_t q = uint16_t(uint32_t(s) * s);
        t = uint16_t(t + (q ? q : 1));
    }
}

uint32_t archiveCheckWord(const unsigned char* bytes, size_t length) {
    ArchiveCheck check;
    check.add(bytes, length);
    return check.word();
}

void ArchiveDirectory::clear() {
    count = 0;
    delete[] entries;
    entries = nullptr;
    stream = nullptr;
}

namespace {
// Reads to the end in 4 KiB pieces and leaves the stream there, so the caller must seek back.
uint32_t checkWordOfRest(ByteStream* s) {
    ArchiveCheck check;
    unsigned char buffer[4096];
    unsigned got;
    while ((got = s->readSome(buffer, sizeof buffer)) > 0) check.add(buffer, got);
    return check.word();
}
}  // namespace

// The layout is a stored check word, then a signed 16-bit count and a skipped word, then n pairs
// of 16-bit id and 32-bit offset. Offsets count from the stream origin. Each entry's size runs to
// the next entry's offset, and the last runs to the archive end: offsets 100 and 400 in 1000 bytes
// give sizes 300 and 600.
bool ArchiveDirectory::read(ByteStream* s) {
    clear();
    stream = s;
    try {
        const uint32_t stored = s->readU32();
        const int afterCheck = s->position;
        const uint32_t actual = checkWordOfRest(s);
        // position is absolute while seek takes an origin-relative value, so this returns to just
        // after the check word.
        s->seek(afterCheck - s->origin);
        if (actual != stored) return false;
        const int n = int16_t(s->readU16());
        s->readU32();
        // A count of zero, or one read as negative, is an empty directory that counts as read.
        if (n <= 0) return true;
        const long long archiveSize = (long long)s->end - s->origin;
        const long long tableEnd = kArchiveDirectoryStart + (long long)n * kArchiveEntryBytes;
        // A count larger than the archive can hold fails here, before anything is allocated.
        if (tableEnd > archiveSize) return false;
        ArchiveEntry* table = new ArchiveEntry[size_t(n)];
        for (int i = 0; i < n; ++i) {
            table[i].id = int16_t(s->readU16());
            table[i].offset = int(s->readU32());
        }
        for (int i = 0; i < n; ++i) {
            const long long next = i + 1 < n ? table[i + 1].offset : archiveSize;
            // Offsets must ascend and lie between the table's end and the archive's end.
            if (table[i].offset < tableEnd || next < table[i].offset || next > archiveSize) {
                delete[] table;
                return false;
            }
            table[i].size = int(next - table[i].offset);
        }
        entries = table;
        count = n;
        return true;
    } catch (IOException* e) {
        deleteException(e);
        return false;
    }
}

// Linear search; with duplicate ids the first entry wins.
const ArchiveEntry* ArchiveDirectory::find(int id) const {
    for (int i = 0; i < count; ++i)
        if (entries[i].id == id) return &entries[i];
    return nullptr;
}

int ArchiveDirectory::offsetOf(int id) const {
    const ArchiveEntry* e = find(id);
    return e ? e->offset : -1;
}

int ArchiveDirectory::sizeOf(int id) const {
    const ArchiveEntry* e = find(id);
    return e ? e->size : -1;
}

// Throws for an unknown id or when no stream is set. Returns null if the texture cannot be created
// or decoded. File streams decode from the sought position; memory streams decode straight from
// the buffer at origin plus offset.
Texture* ArchiveDirectory::loadTexture(int id) {
    const ArchiveEntry* e = find(id);
    if (!e || e->offset < 0 || e->size < 0 || !stream) throw new IOException();
    stream->seek(e->offset);
    Texture* t = createTexture();
    if (!t) return nullptr;
    bool loaded;
    if (stream->kind() == StreamKind::File) {
        loaded = t->loadFromStream(stream);
    } else {
        MemoryStream* memory = static_cast<MemoryStream*>(stream);
        loaded = memory->data && t->loadFromMemory(memory->data + memory->origin + e->offset, unsigned(e->size));
    }
    if (loaded) return t;
    delete t;
    return nullptr;
}
