// Archive cipher speed: deciphering 16 MiB with the game's decipher beside a plain one-block
// table implementation with its rounds written out, and a plain memcpy of the same buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/archive_cipher.h"
#include "plain_block_decipher.h"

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

void BM_DecipherPlainOneBlockUnrolled(benchmark::State& state) {
    std::vector<unsigned char> buffer(kBufferSize, 0x5A), check(64, 0x33), reference(64, 0x33);
    decipherArchive(check.data(), check.size());
    plain_cipher::decipher(reference.data(), reference.size());
    if (check != reference) state.SkipWithError("the plain form deciphers differently");
    for (auto _ : state) {
        plain_cipher::decipher(buffer.data(), buffer.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBufferSize));
}
BENCHMARK(BM_DecipherPlainOneBlockUnrolled)->Unit(benchmark::kMillisecond);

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
