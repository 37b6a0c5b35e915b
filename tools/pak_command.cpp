// "corvanel-tool pak": builds "vantrel.pak" from a manifest, lists an archive's entries
// and extracts one entry's plain bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/archive_entry_id.h"
#include "tools/archive_builder.h"
#include "tools/archive_file.h"
#include "tools/file_bytes.h"
#include "tools/tool_command.h"

namespace {
// An archive that cannot be opened exits 2, the same code as a usage error.
constexpr int kBadArchive = 2;

// argv[1] is the subcommand, so five entries mean three operands. Parts are loaded only if the
// manifest reads, and both steps report through the one error string with exit 1.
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
    if (!writeFileBytes(argv[4], archive)) {
        std::fprintf(stderr, "pak build: %s: cannot be written\n", argv[4]);
        return 1;
    }
    return 0;
}

// Padding entries show as "(padding)", and ids without a name show as "-".
int list(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: corvanel-tool pak list FILE\n");
        return 2;
    }
    OpenedArchive archive;
    std::string error;
    if (!archive.open(argv[2], &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kBadArchive;
    }
    std::printf("%6s  %-18s %10s %10s\n", "id", "name", "offset", "size");
    for (int i = 0; i < archive.directory.count; ++i) {
        const ArchiveEntry& e = archive.directory.entries[i];
        const char* name = e.id == kArchivePaddingId ? "(padding)" : archiveEntryName(e.id);
        std::printf("%6d  %-18s %10d %10d\n", e.id, name ? name : "-", e.offset, e.size);
    }
    return 0;
}

// The archive is opened before the id is parsed, so a bad archive is reported first.
int extract(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: corvanel-tool pak extract FILE ID OUT\n");
        return 2;
    }
    OpenedArchive archive;
    std::string error;
    if (!archive.open(argv[2], &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kBadArchive;
    }
    char* end = nullptr;
    const long id = std::strtol(argv[3], &end, 10);
    // The whole operand must be a decimal number in 0..0x7FFF. "12x" and "-1" are refused with
    // exit 2.
    if (end == argv[3] || *end != '\0' || id < 0 || id > 0x7FFF) {
        std::fprintf(stderr, "pak extract: '%s' is not an entry id\n", argv[3]);
        return 2;
    }
    size_t size = 0;
    const uint8_t* entry = archive.entry(int(id), &size);
    if (!entry) {
        std::fprintf(stderr, "%s: no entry %s\n", argv[2], argv[3]);
        return 1;
    }
    // Writes the bytes exactly as entry() returns them. An entry that is present but missing leads
    // to exit 1.
    if (!writeFileBytes(argv[4], entry, size)) {
        std::fprintf(stderr, "pak extract: %s: cannot be written\n", argv[4]);
        return 1;
    }
    return 0;
}
}  // namespace

namespace {
// Dispatches on argv[1]. Anything else, including no subcommand, prints the usage and exits 2.
int runPak(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "build") == 0) return build(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "list") == 0) return list(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "extract") == 0) return extract(argc, argv);
    std::fprintf(stderr, "usage: corvanel-tool pak build|list|extract ...\n");
    return 2;
}
}  // namespace

// Pairs the command's name and usage text with runPak.
const ToolCommand kPakCommand = {"pak", "pak build MANIFEST BUILD-DIR OUT | pak list FILE | pak extract FILE ID OUT", runPak};
