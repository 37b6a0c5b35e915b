// Fuzz target: the random editor session of the tests, played far longer. Each input is a
// seed (its first four bytes) for one session of a couple of thousand steps in a folder of its
// own; a save that does not read back as the editor showed it, a load the editor does not show
// as the file holds it, or an editor that cannot be reached again aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "../tests/game_core/editor_session.h"
#include "app/memory_registry_store.h"
#include "app/registry_store.h"
#include "game/game_settings.h"
#include "play_folder.h"

namespace fs = std::filesystem;

namespace {
constexpr int kSteps = 2000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    uint32_t seed;
    std::memcpy(&seed, data, 4);
    const fs::path& folder = freshPlayFolder("editor-session");
    MemoryRegistryStore store;  // no settings outlive the input
    setRegistryStore(&store);
    {
        loadGameSettings();
        EditorSession session(folder.string(), seed);
        bool ok = session.start();
        for (int i = 0; ok && i < kSteps; ++i) ok = session.step();
        if (!ok) {
            std::fprintf(stderr, "seed %u: %s\n", seed, session.failure().c_str());
            std::abort();
        }
    }
    setRegistryStore(nullptr);
    return 0;
}
