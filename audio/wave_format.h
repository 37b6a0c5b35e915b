// A wave format record as stored in WAVE files and handed to converters, and the formats we use.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr uint16_t kWaveFormatPcm = 1;
inline constexpr uint16_t kWaveFormatMsAdpcm = 2;
inline constexpr int kWaveFormatBaseSize = 18;  // the fixed fields, extra-size included

struct WaveFormat {
    uint16_t formatTag;
    uint16_t channels;
    uint32_t samplesPerSecond;
    uint32_t averageBytesPerSecond;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    std::vector<uint8_t> extra;  // the extra-size field counts these bytes
};

// The mixer's only sample format: mono 16-bit PCM at 22050 Hz.
inline constexpr uint32_t kMixerSampleRate = 22050;
WaveFormat mixerSampleFormat();
// 16-bit PCM with the given channels and rate.
WaveFormat pcm16Format(uint16_t channels, uint32_t samplesPerSecond);
