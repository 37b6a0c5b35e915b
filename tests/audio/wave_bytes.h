// Builds WAVE file bytes by hand, well-formed or not, for the loader's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "smf_bytes.h"

// Writes the low n bytes least significant first; for example (0x1234, 2) gives 0x34 0x12, and
// bytes above n are dropped.
inline Bytes littleEndian(uint32_t v, int n) {
    Bytes out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return out;
}

inline Bytes chunk(const std::string& tag, const Bytes& body) {
    return Bytes(tag.begin(), tag.end()) + littleEndian(static_cast<uint32_t>(body.size()), 4) + body;
}

// Builds the 16-byte WAVE format record; for mono 16-bit at 22050 the block align is 1·16/8 = 2
// and the bytes per second 22050·2 = 44100.
inline Bytes formatRecord(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return littleEndian(tag, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
           littleEndian(rate * align, 4) + littleEndian(align, 2) + littleEndian(bits, 2);
}

inline Bytes pcm16Values(const std::vector<int16_t>& values) {
    Bytes out;
    for (int16_t v : values) out = out + littleEndian(static_cast<uint16_t>(v), 2);
    return out;
}

// RIFF, WAVE, then the chunks as given.
inline Bytes waveFile(const Bytes& chunks) {
    // The RIFF size counts the "WAVE" tag as well as the chunks, hence the added 4.
    return Bytes{'R', 'I', 'F', 'F'} + littleEndian(static_cast<uint32_t>(chunks.size() + 4), 4) +
           Bytes{'W', 'A', 'V', 'E'} + chunks;
}
