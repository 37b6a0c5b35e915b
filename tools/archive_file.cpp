// Opening an archive file: deciphering, the check word and the directory.
#include "tools/archive_file.h"

#include "core/archive_cipher.h"
#include "tools/file_bytes.h"

// Loads an archive into memory, deciphers it in place, compares the little-endian check word at
// byte 0 with one taken over the rest, and only then reads the directory through a MemoryStream
// over the same bytes. entry returns pointers into those bytes, so they stay valid only while the
// object lives and bytes is unchanged.
bool OpenedArchive::open(const std::string& path, std::string* error) {
    if (!readFileBytes(path, &bytes)) {
        *error = path + ": cannot be read";
        return false;
    }
    if (bytes.size() < 4 || !decipherArchive(bytes.data(), bytes.size())) {
        *error = path + ": length " + std::to_string(bytes.size()) + " is not a whole number of 16-byte blocks";
        return false;
    }
    uint32_t stored = 0;
    for (int k = 0; k < 4; ++k) stored |= uint32_t(bytes[size_t(k)]) << (8 * k);
    if (archiveCheckWord(bytes.data() + 4, bytes.size() - 4) != stored) {
        *error = path + ": check word does not match (wrong key or damaged file)";
        return false;
    }
    stream = std::make_unique<MemoryStream>(reinterpret_cast<char*>(bytes.data()), 0, int(bytes.size()));
    if (!directory.read(stream.get())) {
        *error = path + ": directory does not fit the archive (count or offsets out of range)";
        return false;
    }
    return true;
}

const uint8_t* OpenedArchive::entry(int id, size_t* size) const {
    const int offset = directory.offsetOf(id);
    // size is written only when the entry exists.
    if (offset < 0) return nullptr;
    *size = size_t(directory.sizeOf(id));
    return bytes.data() + offset;
}
