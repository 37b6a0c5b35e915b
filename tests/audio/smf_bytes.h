// Builds Standard MIDI File bytes by hand, well-formed or not, for the reader's tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Takes the left operand by value and appends onto that copy, so a chain such as a + b + c builds
// left to right and leaves every named operand unchanged.
inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Emits seven bits per byte, most significant group first, with the high bit set on all but the
// last byte; for example 200 = 1·128 + 72 gives 0x81 0x48, and 0 gives the single byte 0x00.
inline Bytes varLength(uint32_t v) {
    Bytes out{static_cast<uint8_t>(v & 0x7F)};
    while (v >>= 7) out.insert(out.begin(), static_cast<uint8_t>(0x80 | (v & 0x7F)));
    return out;
}

inline Bytes bigEndian(uint32_t v, int n) {
    Bytes out;
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return out;
}

// The format word is written as 1, and the body is resized to exactly length bytes, so a length
// above 6 pads with zeros and one below 6 cuts fields off.
inline Bytes smfHeader(int tracks, int division = 96, uint32_t length = 6) {
    Bytes h = Bytes{'M', 'T', 'h', 'd'} + bigEndian(length, 4) + bigEndian(1, 2) + bigEndian(tracks, 2) +
              bigEndian(division, 2);
    h.resize(8 + length, 0);
    return h;
}

inline Bytes smfTrack(const Bytes& events) {
    return Bytes{'M', 'T', 'r', 'k'} + bigEndian(static_cast<uint32_t>(events.size()), 4) + events;
}

// One event: its delta time, then the bytes as written.
inline Bytes ev(uint32_t delta, std::initializer_list<uint8_t> bytes) { return varLength(delta) + Bytes(bytes); }

inline Bytes tempoEvent(uint32_t delta, uint32_t tempo) {
    return varLength(delta) + Bytes{0xFF, 0x51, 0x03} + bigEndian(tempo, 3);
}
