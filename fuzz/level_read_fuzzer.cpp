// Fuzz target: reading a stored level from arbitrary bytes never crashes and round-trips.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/memory_stream.h"
#include "model/board.h"
#include "model/level.h"

// Reads a level from the raw input and writes it back into a buffer of its own reported size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> bytes(data, data + size);
    MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
    Level* level = Level::read(stream);
    if (!level) return 0;
    // The buffer is exactly the size the level reports, so a write that does not end on its last
    // byte aborts.
    std::vector<char> written(level->storedSize());
    MemoryStream out(written.data(), 0, static_cast<int>(written.size()));
    level->write(out);
    if (out.position != static_cast<int>(written.size())) std::abort();
    // Mirroring runs twice on every level that reads, so the sanitizers see it; nothing checks the
    // result.
    level->mirror();
    level->mirror();
    delete level;
    return 0;
}
