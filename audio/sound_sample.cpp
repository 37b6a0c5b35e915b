// SoundSample construction.
#include "audio/sound_sample.h"

#include <cstring>

// length bytes hold length/2 values, and 24.8 positions scale by 256, so 1000 bytes give loopEnd
// 128000.
SoundSample::SoundSample(std::vector<int16_t> values, uint32_t length)
    : data(std::move(values)), byteLength(length), loopEnd(length * 128u) {}

SoundSample* soundSampleFromBytes(const std::vector<uint8_t>& bytes) {
    // An odd trailing byte is dropped, and the rest is copied unchanged into the values.
    const uint32_t byteLength = static_cast<uint32_t>(bytes.size() / 2 * 2);
    std::vector<int16_t> values(byteLength / 2);
    if (byteLength) std::memcpy(values.data(), bytes.data(), byteLength);
    return new SoundSample(std::move(values), byteLength);
}
