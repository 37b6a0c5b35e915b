// loadBankFromEntry: a level bank stored whole in one archive entry.
#include <vector>

#include "core/archive_directory.h"
#include "core/exception.h"
#include "core/memory_stream.h"
#include "game/data/game_data.h"
#include "model/level_bank.h"

LevelBank* loadBankFromEntry(const ArchiveDirectory& directory, ByteStream& archive, int id) {
    const long long offset = directory.offsetOf(id);
    const long long size = directory.sizeOf(id);
    // The entry must lie inside the archive, whatever the directory claims.
    if (offset < 0 || size < 0 || offset + size > (long long)archive.end - archive.origin) throw new IOException();
    if (archive.kind() == StreamKind::Memory) {
        MemoryStream& memory = static_cast<MemoryStream&>(archive);
        MemoryStream entry(memory.data, int(archive.origin + offset), int(size));
        return LevelBank::read(entry, 0);
    }
    std::vector<char> bytes(size_t(size) + 1);
    archive.seek(int(offset));
    archive.read(bytes.data(), int(size));
    MemoryStream entry(bytes.data(), 0, int(size));
    return LevelBank::read(entry, 0);
}
