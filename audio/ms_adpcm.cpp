// Microsoft ADPCM decoding.
#include "audio/ms_adpcm.h"

#include <algorithm>

namespace {
constexpr int kMaxDelta = 0x7FFFFFFF / 768;  // the largest step that cannot overflow when adapted

int16_t readI16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }
}  // namespace

// The header holds two samples per channel, and each byte after it holds two nibbles. For example,
// blockAlign 256 in mono gives (256 - 7) * 8 / 4 + 2 = 500, and blockAlign 512 in stereo gives
// (512 - 14) * 8 / 8 + 2 = 500.
int msAdpcmSamplesPerBlock(int blockAlign, int channels) {
    return (blockAlign - 7 * channels) * 8 / (4 * channels) + 2;
}

int16_t MsAdpcmChannel::decode(int nibble) {
    // Turns 0..15 into -8..7; for example, 9 becomes -7. The table lookup below still uses the
    // unsigned nibble.
    const int signedNibble = nibble >= 8 ? nibble - 16 : nibble;
    // In 64 bits: coefficients and deltas come from the file and may be anything.
    const int64_t predicted = (int64_t{sample1} * coefficient1 + int64_t{sample2} * coefficient2) / 256;
    const int value = static_cast<int>(std::clamp<int64_t>(predicted + int64_t{signedNibble} * delta, -32768, 32767));
    sample2 = sample1;
    sample1 = value;
    // The next step is the table entry times delta over 256, held between the minimum delta and
    // kMaxDelta.
    delta = static_cast<int>(std::clamp<int64_t>(int64_t{kMsAdpcmAdaptation[nibble]} * delta / 256,
                                                 kMsAdpcmMinimumDelta, kMaxDelta));
    return static_cast<int16_t>(value);
}

bool decodeMsAdpcm(const uint8_t* data, uint32_t size, int channels, int blockAlign,
                   const int16_t (*coefficients)[2], int coefficientCount, std::vector<int16_t>& out) {
    if (channels < 1 || channels > 2 || blockAlign < 7 * channels || coefficientCount < 1) return false;
    const uint32_t header = 7u * channels;
    // A block runs only while its whole header fits; a trailing scrap shorter than the header is
    // dropped, and a short last block decodes only the bytes it has.
    for (uint32_t offset = 0; offset + header <= size; offset += blockAlign) {
        const uint8_t* block = data + offset;
        const uint32_t blockSize = std::min<uint32_t>(blockAlign, size - offset);
        MsAdpcmChannel state[2];
        for (int c = 0; c < channels; ++c) {
            const int predictor = block[c];
            // A predictor index past the table fails the whole decode, leaving in out whatever
            // earlier blocks already appended.
            if (predictor >= coefficientCount) return false;
            state[c].coefficient1 = coefficients[predictor][0];
            state[c].coefficient2 = coefficients[predictor][1];
            state[c].delta = readI16(block + channels + 2 * c);
            state[c].sample1 = readI16(block + 3 * channels + 2 * c);
            state[c].sample2 = readI16(block + 5 * channels + 2 * c);
        }
        // The older header sample goes out first, then the newer, for each channel in turn.
        for (int c = 0; c < channels; ++c) out.push_back(static_cast<int16_t>(state[c].sample2));
        for (int c = 0; c < channels; ++c) out.push_back(static_cast<int16_t>(state[c].sample1));
        // Nibbles high first; in stereo the high nibble is the left channel's.
        int channel = 0;
        for (uint32_t i = header; i < blockSize; ++i) {
            for (int nibble : {block[i] >> 4, block[i] & 0x0F}) {
                out.push_back(state[channel].decode(nibble));
                // In mono this stays 0; in stereo it alternates, so each byte gives one left and
                // one right sample.
                channel = (channel + 1) % channels;
            }
        }
    }
    return true;
}
