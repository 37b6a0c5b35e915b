// Fuzz target: the archive directory reader and its lookups over arbitrary deciphered bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/archive_directory.h"
#include "core/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> bytes(data, data + size);
    MemoryStream stream(bytes.data(), 0, int(size));
    ArchiveDirectory directory;
    // Seeds are plain archives; let the fuzzer keep the check word right so it reaches the table.
    if (size >= 4) {
        const uint32_t word = archiveCheckWord(data + 4, size - 4);
        std::memcpy(bytes.data(), &word, 4);
    }
    if (directory.read(&stream)) {
        for (int i = 0; i < directory.count; ++i) {
            const ArchiveEntry& e = directory.entries[i];
            if (e.offset < 0 || e.size < 0 || size_t(e.offset) + size_t(e.size) > size) __builtin_trap();
            directory.sizeOf(e.id);
        }
    }
    return 0;
}
