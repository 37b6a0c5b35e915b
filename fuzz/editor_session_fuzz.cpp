// Fuzz target: the random editor session of the tests, played far longer. Each input is a
// seed (its first four bytes) for one session of a couple of thousand steps in a folder of its
// own; a save that does not read back as the editor showed it, a load the editor does not show
// as the file holds it, or an editor that cannot be reached again aborts.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "../tests/game_core/editor_session.h"
#include "app/memory_registry_store.h"
#include "app/registry_store.h"
#include "game/game_settings.h"

namespace fs = std::filesystem;

namespace {
constexpr int kSteps = 2000;

// The game's archive beside an empty usermaps, made once for the process.
const fs::path& playFolder() {
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / ("corvanel-editor-session-" + std::to_string(getpid()));
        fs::create_directories(f / "usermaps");
        fs::copy_file(fs::path(CORVANEL_GAME_FOLDER) / "vantrel.pak", f / "vantrel.pak",
                      fs::copy_options::overwrite_existing);
        std::atexit([] { fs::remove_all(playFolder()); });
        return f;
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    uint32_t seed;
    std::memcpy(&seed, data, 4);
    const fs::path& folder = playFolder();
    fs::remove_all(folder / "usermaps");
    fs::create_directories(folder / "usermaps");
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
