// Fuzz target: any bytes through the WAVE loader (with the software converter) give a sample or null.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/sound_sample.h"
#include "audio/wave_loader.h"
#include "core/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> bytes(data, data + size);
    MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
    SoundSample* sample = loadSoundSample(stream);
    if (sample && sample->byteLength > sample->data.size() * 2) __builtin_trap();
    delete sample;
    return 0;
}
