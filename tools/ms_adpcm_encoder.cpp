// MS-ADPCM encoding: per block, the predictor with the least error, then nibbles by the decoder's rules.
#include "tools/ms_adpcm_encoder.h"

#include <algorithm>
#include <cstdlib>

#include "audio/ms_adpcm.h"

namespace {
// The nibble that brings the decoder closest to value; the state advances as the decoder's would.
int encodeOne(MsAdpcmChannel& state, int value) {
    const int predicted = (state.sample1 * state.coefficient1 + state.sample2 * state.coefficient2) / 256;  // table values: no overflow
    const int difference = value - predicted;
    // Adding half a step away from zero before the truncating division rounds to the nearest step.
    // With delta 16, a difference of 25 gives (25+8)/16 = 2, and -25 gives -2.
    const int half = difference >= 0 ? state.delta / 2 : -state.delta / 2;
    const int n = std::clamp((difference + half) / state.delta, -8, 7);
    // Keeps the two's complement low four bits, so -2 becomes 0xE.
    const int nibble = n & 0x0F;
    // Advancing through the decoder's own step makes the next prediction use the reconstructed
    // sample, not the input, so the encoder stays in step with playback.
    state.decode(nibble);
    return nibble;
}

// Encodes one block's samples with a predictor; returns the summed absolute error.
long long encodeBlock(const int16_t* v, int count, int predictor, std::vector<uint8_t>* out) {
    // Reads v[0..2], so count must be at least 3. The header holds the predictor byte, then delta,
    // sample1 and sample2 as little-endian 16-bit values.
    MsAdpcmChannel s;
    s.coefficient1 = kMsAdpcmCoefficients[predictor][0];
    s.coefficient2 = kMsAdpcmCoefficients[predictor][1];
    s.delta = std::max(kMsAdpcmMinimumDelta, std::abs(v[2] - v[1]) / 4);
    s.sample2 = v[0];
    s.sample1 = v[1];
    if (out) {
        out->push_back(static_cast<uint8_t>(predictor));
        for (int x : {s.delta, s.sample1, s.sample2}) {
            out->push_back(static_cast<uint8_t>(x & 0xFF));
            out->push_back(static_cast<uint8_t>((x >> 8) & 0xFF));
        }
    }
    long long error = 0;
    int pending = -1;
    // The first two samples travel in the header. Error is measured against the state's sample
    // after decoding.
    for (int i = 2; i < count; ++i) {
        const int nibble = encodeOne(s, v[i]);
        error += std::abs(s.sample1 - v[i]);
        if (!out) continue;
        // Nibbles pack high first. An odd count leaves the last nibble alone in a high half with a
        // zero low half.
        if (pending < 0) {
            pending = nibble;
        } else {
            out->push_back(static_cast<uint8_t>((pending << 4) | nibble));
            pending = -1;
        }
    }
    if (out && pending >= 0) out->push_back(static_cast<uint8_t>(pending << 4));
    return error;
}
}  // namespace

// Each block is encoded once without output for every predictor. The least summed error wins, and
// a tie keeps the lower index because the test is strict. A short final block is padded with
// zeros, and empty input gives empty output.
std::vector<uint8_t> encodeMsAdpcm(const std::vector<int16_t>& values, int blockAlign) {
    const int perBlock = msAdpcmSamplesPerBlock(blockAlign, 1);
    std::vector<uint8_t> out;
    for (size_t at = 0; at < values.size(); at += perBlock) {
        std::vector<int16_t> block(values.begin() + at, values.begin() + std::min(values.size(), at + perBlock));
        block.resize(perBlock, 0);
        int best = 0;
        long long bestError = -1;
        for (int p = 0; p < kMsAdpcmCoefficientCount; ++p) {
            const long long e = encodeBlock(block.data(), perBlock, p, nullptr);
            if (bestError < 0 || e < bestError) {
                best = p;
                bestError = e;
            }
        }
        encodeBlock(block.data(), perBlock, best, &out);
    }
    return out;
}
