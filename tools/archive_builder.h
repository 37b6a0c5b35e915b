// Assembling "vantrel.pak": the manifest of entries and the enciphered archive built from it.
#pragma once

#include <string>
#include <vector>

struct ManifestEntry {
    int id;
    std::string path;         // resolved path of the bytes
    std::string imageHeader;  // "", "png" or "jpeg"
};

// Reads a manifest; "source" paths are relative to the manifest's folder, "build" paths
// to buildDir. False with a message naming the line on a malformed manifest, a repeated id,
// no entries, or a missing entry that the game's load needs (core/archive_entry_id.h).
bool readManifest(const std::string& manifestPath, const std::string& buildDir, std::vector<ManifestEntry>* out,
                  std::string* error);

struct ArchivePart {
    int id;
    std::vector<unsigned char> bytes;
};

// The enciphered archive of the parts in order. A last entry with id kArchivePaddingId
// takes the padding up to a whole cipher block, so no real entry grows.
std::vector<unsigned char> buildArchive(const std::vector<ArchivePart>& parts);

// Loads every entry's bytes (with its image header); false with a message on a missing file.
bool loadManifestParts(const std::vector<ManifestEntry>& entries, std::vector<ArchivePart>* out,
                       std::string* error);

inline constexpr int kArchivePaddingId = 0;
