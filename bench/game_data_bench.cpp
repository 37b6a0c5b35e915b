// Start-up load speed: loadGameData then freeGameData on the built "vantrel.pak", with
// textures kept in memory (no device) and the settings in a memory registry.
#include <benchmark/benchmark.h>

#include "app/memory_registry_store.h"
#include "app/registry_key.h"
#include "game/data/game_data.h"
#include "model/board.h"
#include "render/recording/recording_renderer.h"

namespace {
void BM_LoadAndFreeGameData(benchmark::State& state) {
    RecordingRenderer renderer(640, 480, RendererKind::PixelsOnly);
    MemoryRegistryStore store;
    setRegistryStore(&store);
    for (auto _ : state) {
        const bool loaded = loadGameDataFrom(CORVANEL_BUILT_ARCHIVE);
        freeGameData();
        freeGameConstants();
        if (!loaded) {
            state.SkipWithError("the built archive does not load completely");
            break;
        }
    }
    delete[] gLaneTable;
    gLaneTable = nullptr;
    setRegistryStore(nullptr);
}
BENCHMARK(BM_LoadAndFreeGameData)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
