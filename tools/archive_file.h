// An archive file opened by the tool: its deciphered bytes and its directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/archive_directory.h"
#include "core/memory_stream.h"

class OpenedArchive {
public:
    OpenedArchive() = default;
    OpenedArchive(const OpenedArchive&) = delete;
    OpenedArchive& operator=(const OpenedArchive&) = delete;
    ~OpenedArchive() { directory.clear(); }

    // Reads, deciphers and opens the file; false with the failed check in *error.
    bool open(const std::string& path, std::string* error);
    // The plain bytes of entry id, or null when the archive has none.
    const uint8_t* entry(int id, size_t* size) const;

    std::vector<uint8_t> bytes;
    std::unique_ptr<MemoryStream> stream;
    ArchiveDirectory directory;
};
