// Any "datax" and "data" value must load without a crash or a read out of bounds, and the
// tables must stay within their limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/memory_registry_store.h"
#include "app/registry_key.h"
#include "game/game_settings.h"
#include "game/high_score_blob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    MemoryRegistryStore store;
    setRegistryStore(&store);
    {
        RegistryKey key(kSettingsKeyPath, true, RegistryRoot::LocalMachine);
        // The first byte seeds the unscramble, the rest is the value, stored as is.
        key.setBinary("datax", data + 1, static_cast<int>(size - 1));
        key.setBinary("data", data + 1, static_cast<int>(size - 1));
    }
    loadHighScores(data[0], data[0]);
    loadGameSettings();
    for (const HighScoreTable& t : gHighScoreTables)
        for (const String& name : t.names)
            if (name.length() > 255) std::abort();
    unsigned char blob[kHighScoreBlobCapacity];
    if (buildHighScoreBlob(blob, kHighScoreBlobCapacity, data[0]) == 0) std::abort();
    setRegistryStore(nullptr);
    return 0;
}
