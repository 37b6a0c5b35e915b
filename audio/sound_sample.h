// One decoded sound: 16-bit PCM values with its loop, default volume, pitch and group.
#pragma once

#include <cstdint>
#include <vector>

class SoundSample {
public:
    // Takes byteLength bytes of 16-bit values; loops over the whole sample.
    SoundSample(std::vector<int16_t> values, uint32_t byteLength);
    virtual ~SoundSample() = default;

    std::vector<int16_t> data;  // the values (owned)
    uint32_t byteLength;        // bytes of data
    int channelCount = 1;       // 2 means interleaved left/right
    uint32_t loopStart = 0;     // 24.8 fixed point, in 16-bit value units
    uint32_t loopEnd;           // byteLength * 128
    float volume = 1.0f;
    float pitch = 1.0f;
    int group = 0;              // the SoundGroup it plays in by default
};

// A sample from raw little-endian 16-bit bytes (what converters produce).
SoundSample* soundSampleFromBytes(const std::vector<uint8_t>& bytes);
