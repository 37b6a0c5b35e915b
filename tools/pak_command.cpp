// "corvanel-tool pak": builds "vantrel.pak" from a manifest, lists an archive's entries
// and extracts one entry's plain bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/archive_cipher.h"
#include "core/archive_directory.h"
#include "core/archive_entry_id.h"
#include "core/memory_stream.h"
#include "tools/archive_builder.h"
#include "tools/tool_command.h"

namespace {
constexpr int kBadArchive = 2;

bool readFile(const char* path, std::vector<unsigned char>* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool writeFile(const char* path, const unsigned char* bytes, size_t length) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes), std::streamsize(length));
    return bool(out);
}

// Deciphers and opens an archive file; on failure prints which check failed.
bool openArchive(const char* path, std::vector<unsigned char>* bytes, MemoryStream** stream,
                 ArchiveDirectory* directory) {
    if (!readFile(path, bytes)) {
        std::fprintf(stderr, "%s: cannot be read\n", path);
        return false;
    }
    if (bytes->size() < 4 || !decipherArchive(bytes->data(), bytes->size())) {
        std::fprintf(stderr, "%s: length %zu is not a whole number of 16-byte blocks\n", path, bytes->size());
        return false;
    }
    uint32_t stored = 0;
    for (int k = 0; k < 4; ++k) stored |= uint32_t((*bytes)[size_t(k)]) << (8 * k);
    if (archiveCheckWord(bytes->data() + 4, bytes->size() - 4) != stored) {
        std::fprintf(stderr, "%s: check word does not match (wrong key or damaged file)\n", path);
        return false;
    }
    *stream = new MemoryStream(reinterpret_cast<char*>(bytes->data()), 0, int(bytes->size()));
    if (!directory->read(*stream)) {
        std::fprintf(stderr, "%s: directory does not fit the archive (count or offsets out of range)\n", path);
        return false;
    }
    return true;
}

int build(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: corvanel-tool pak build MANIFEST BUILD-DIR OUT\n");
        return 2;
    }
    std::vector<ManifestEntry> entries;
    std::vector<ArchivePart> parts;
    std::string error;
    if (!readManifest(argv[2], argv[3], &entries, &error) || !loadManifestParts(entries, &parts, &error)) {
        std::fprintf(stderr, "pak build: %s\n", error.c_str());
        return 1;
    }
    const std::vector<unsigned char> archive = buildArchive(parts);
    if (!writeFile(argv[4], archive.data(), archive.size())) {
        std::fprintf(stderr, "pak build: %s: cannot be written\n", argv[4]);
        return 1;
    }
    return 0;
}

int list(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: corvanel-tool pak list FILE\n");
        return 2;
    }
    std::vector<unsigned char> bytes;
    MemoryStream* stream = nullptr;
    ArchiveDirectory directory;
    const bool opened = openArchive(argv[2], &bytes, &stream, &directory);
    if (opened) {
        std::printf("%6s  %-18s %10s %10s\n", "id", "name", "offset", "size");
        for (int i = 0; i < directory.count; ++i) {
            const ArchiveEntry& e = directory.entries[i];
            const char* name = e.id == kArchivePaddingId ? "(padding)" : archiveEntryName(e.id);
            std::printf("%6d  %-18s %10d %10d\n", e.id, name ? name : "-", e.offset, e.size);
        }
    }
    directory.clear();
    delete stream;
    return opened ? 0 : kBadArchive;
}

int extract(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: corvanel-tool pak extract FILE ID OUT\n");
        return 2;
    }
    std::vector<unsigned char> bytes;
    MemoryStream* stream = nullptr;
    ArchiveDirectory directory;
    int status = kBadArchive;
    if (openArchive(argv[2], &bytes, &stream, &directory)) {
        const int id = std::atoi(argv[3]);
        const int offset = directory.offsetOf(id);
        if (offset < 0) {
            std::fprintf(stderr, "%s: no entry %d\n", argv[2], id);
            status = 1;
        } else if (!writeFile(argv[4], bytes.data() + offset, size_t(directory.sizeOf(id)))) {
            std::fprintf(stderr, "pak extract: %s: cannot be written\n", argv[4]);
            status = 1;
        } else {
            status = 0;
        }
    }
    directory.clear();
    delete stream;
    return status;
}
}  // namespace

namespace {
int runPak(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "build") == 0) return build(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "list") == 0) return list(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "extract") == 0) return extract(argc, argv);
    std::fprintf(stderr, "usage: corvanel-tool pak build|list|extract ...\n");
    return 2;
}
}  // namespace

const ToolCommand kPakCommand = {"pak", "pak build MANIFEST BUILD-DIR OUT | pak list FILE | pak extract FILE ID OUT", runPak};
