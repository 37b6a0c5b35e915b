// Microsoft ADPCM (WAVE format tag 2): the published tables, the block layout and a decoder.
// The data build's encoder uses the same tables.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kMsAdpcmCoefficientCount = 7;
inline constexpr int16_t kMsAdpcmCoefficients[kMsAdpcmCoefficientCount][2] = {
    {256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
inline constexpr int kMsAdpcmAdaptation[16] = {230, 230, 230, 230, 307, 409, 512, 614,
                                               768, 614, 512, 409, 307, 230, 230, 230};
inline constexpr int kMsAdpcmExtraSize = 32;  // samples per block, coefficient count, 7 pairs
inline constexpr int kMsAdpcmMinimumDelta = 16;

// Samples per channel in one block of blockAlign bytes.
int msAdpcmSamplesPerBlock(int blockAlign, int channels);

// Per-channel predictor state, shared by the decoder and the encoder.
struct MsAdpcmChannel {
    int coefficient1, coefficient2;
    int delta;
    int sample1, sample2;  // the last two values, most recent first
    int16_t decode(int nibble);  // nibble 0..15; advances the state
};

// Decodes whole and partial blocks to interleaved 16-bit values; false for a malformed layout.
bool decodeMsAdpcm(const uint8_t* data, uint32_t size, int channels, int blockAlign,
                   const int16_t (*coefficients)[2], int coefficientCount, std::vector<int16_t>& out);
