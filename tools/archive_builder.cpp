// Archive assembly: manifest parsing, directory layout, check word and encipherment.
#include "tools/archive_builder.h"

#include <map>
#include <sstream>

#include "core/archive_cipher.h"
#include "core/archive_directory.h"
#include "core/archive_entry_id.h"
#include "tools/file_bytes.h"
#include "render/image_header.h"

namespace {
// Assembles the game's archive from a manifest. readManifest turns each 'ID FROM PATH [HEADER]'
// line into a ManifestEntry with a resolved path, loadManifestParts reads each file behind its
// optional image header, and buildArchive lays the parts out after a directory. The result holds a
// 16-bit entry count at byte 4, a slot per entry with a 16-bit id and a 32-bit offset, the part
// bytes, and zero padding to a whole cipher block. A little-endian check word at byte 0 covers
// everything after it and is taken on the plain bytes, just before the whole buffer is enciphered.
void put16(std::vector<unsigned char>& b, size_t at, int v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void put32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = uint8_t(v >> (8 * k));
}
// The folder part of a path, or "." when it has no slash: "data/m.txt" gives "data".
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}
}  // namespace

bool readManifest(const std::string& manifestPath, const std::string& buildDir, std::vector<ManifestEntry>* out,
                  std::string* error) {
    std::vector<uint8_t> text;
    if (!readFileBytes(manifestPath, &text)) {
        *error = manifestPath + ": cannot be read";
        return false;
    }
    std::istringstream in(std::string(text.begin(), text.end()));
    std::map<int, int> lineOfId;
    std::string line;
    // Lines are numbered from 1 so messages name the manifest line; '#' starts a comment only in
    // the first column.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        ManifestEntry entry{};
        std::string from, path;
        // Ids run from 1 to 0x7FFF, so each fits the directory's 16-bit id and none can be 0, the
        // padding entry's id.
        if (!(fields >> entry.id >> from >> path) || entry.id <= 0 || entry.id > 0x7FFF) {
            *error = manifestPath + ":" + std::to_string(number) + ": expected 'ID FROM PATH [HEADER]'";
            return false;
        }
        // lineOfId keeps the first line of each id, both to say where a repeat was first given and
        // to check the needed entries below.
        if (!lineOfId.emplace(entry.id, number).second) {
            *error = manifestPath + ":" + std::to_string(number) + ": entry " + std::to_string(entry.id) +
                     " is already given on line " + std::to_string(lineOfId[entry.id]);
            return false;
        }
        // The header word is optional; without it imageHeader stays empty and no header is added.
        // Words after it are not read.
        fields >> entry.imageHeader;
        if (!entry.imageHeader.empty() && entry.imageHeader != "png" && entry.imageHeader != "jpeg") {
            *error = manifestPath + ":" + std::to_string(number) + ": image header must be png or jpeg";
            return false;
        }
        if (from == "source") {
            entry.path = folderOf(manifestPath) + "/" + path;
        } else if (from == "build") {
            entry.path = buildDir + "/" + path;
        } else {
            *error = manifestPath + ":" + std::to_string(number) + ": unknown source '" + from + "'";
            return false;
        }
        out->push_back(entry);
    }
    if (out->empty()) {
        *error = manifestPath + ": no entries";
        return false;
    }
    // What the game's load cannot do without is a build error here, never a failed start.
    for (const ArchiveEntrySpec& spec : kArchiveEntrySpecs) {
        if (!spec.needed) continue;
        for (int id = spec.firstId; id < spec.firstId + spec.count; ++id)
            if (!lineOfId.count(id)) {
                *error = manifestPath + ": entry " + std::to_string(id) + " (" +
                         archiveEntryName(id) + ") is missing; the game cannot start without it";
                return false;
            }
    }
    return true;
}

bool loadManifestParts(const std::vector<ManifestEntry>& entries, std::vector<ArchivePart>* out,
                       std::string* error) {
    for (const ManifestEntry& e : entries) {
        std::vector<uint8_t> bytes;
        if (!readFileBytes(e.path, &bytes)) {
            *error = e.path + ": missing or not a file (entry " + std::to_string(e.id) + ")";
            return false;
        }
        ArchivePart part{e.id, {}};
        // A header is the bytes 'I', 'M', 'G' and the image type, four bytes placed before the
        // file's own bytes.
        if (!e.imageHeader.empty())
            part.bytes = {'I', 'M', 'G', uint8_t(e.imageHeader == "jpeg" ? kImageTypeJpeg : kImageTypePng)};
        part.bytes.insert(part.bytes.end(), bytes.begin(), bytes.end());
        out->push_back(std::move(part));
    }
    return true;
}

std::vector<unsigned char> buildArchive(const std::vector<ArchivePart>& parts) {
    const size_t count = parts.size() + 1;  // and the padding entry
    // Part data begins right after the directory, whose size already counts the padding entry's
    // slot.
    const size_t tableEnd = kArchiveDirectoryStart + count * kArchiveEntryBytes;
    size_t size = tableEnd;
    for (const ArchivePart& p : parts) size += p.bytes.size();
    // Rounds up to a whole block; with a 16-byte block, 35 bytes become 48. Bytes past the data
    // stay zero.
    const size_t padded = (size + kArchiveBlockSize - 1) / kArchiveBlockSize * kArchiveBlockSize;
    std::vector<unsigned char> archive(padded, 0);
    put16(archive, 4, int(count));
    size_t at = tableEnd;
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = kArchiveDirectoryStart + i * kArchiveEntryBytes;
        // The id goes at +0 and the offset at +2; the padding entry's offset is where real data
        // ends, the start of the zero tail.
        put16(archive, entry, i < parts.size() ? parts[i].id : kArchivePaddingId);
        put32(archive, entry + 2, uint32_t(at));
        if (i < parts.size()) {
            std::copy(parts[i].bytes.begin(), parts[i].bytes.end(), archive.begin() + long(at));
            at += parts[i].bytes.size();
        }
    }
    // Written after every other byte because it covers bytes 4 to the end, and before encipherment
    // because open checks it after deciphering.
    put32(archive, 0, archiveCheckWord(archive.data() + 4, archive.size() - 4));
    encipherArchive(archive.data(), archive.size());
    return archive;
}
