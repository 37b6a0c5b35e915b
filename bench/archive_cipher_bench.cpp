// Archive cipher speed: deciphering 16 MiB of random bytes (the cipher's tables are looked up by
// the data, so a buffer of one byte would keep hitting the same entries) with the game's decipher
// beside a plain one-block table implementation with its rounds written out, and a plain memcpy
// of the same buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/archive_cipher.h"
#include "core/crt_random.h"
#include "plain_block_decipher.h"

namespace {
constexpr size_t kBufferSize = 16u << 20;

// The same bytes for every run and benchmark.
std::vector<unsigned char> randomBytes(size_t size) {
    crtSrand(1);
    std::vector<unsigned char> bytes(size);
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(crtRand());
    return bytes;
}

void BM_DecipherArchive(benchmark::State& state) {
    std::vector<unsigned char> buffer = randomBytes(kBufferSize);
    for (auto _ : state) {
        decipherArchive(buffer.data(), buffer.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBufferSize));
}
BENCHMARK(BM_DecipherArchive)->Unit(benchmark::kMillisecond);

void BM_DecipherPlainOneBlockUnrolled(benchmark::State& state) {
    std::vector<unsigned char> buffer = randomBytes(kBufferSize), check(buffer.begin(), buffer.begin() + 64),
                               reference = check;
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
    std::vector<unsigned char> source = randomBytes(kBufferSize), target(kBufferSize);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kBufferSize);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBufferSize));
}
BENCHMARK(BM_MemcpySameBuffer)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
