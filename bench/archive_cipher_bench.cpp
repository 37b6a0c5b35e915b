// Archive cipher speed: deciphering 16 MiB beside a plain memcpy of the same buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/archive_cipher.h"

namespace {
constexpr size_t kBufferSize = 16u << 20;

void BM_DecipherArchive(benchmark::State& state) {
    std::vector<unsigned char> buffer(kBufferSize, 0x5A);
    for (auto _ : state) {
        decipherArchive(buffer.data(), buffer.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBufferSize));
}
BENCHMARK(BM_DecipherArchive)->Unit(benchmark::kMillisecond);

void BM_MemcpySameBuffer(benchmark::State& state) {
    std::vector<unsigned char> source(kBufferSize, 0x5A), target(kBufferSize);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kBufferSize);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBufferSize));
}
BENCHMARK(BM_MemcpySameBuffer)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
