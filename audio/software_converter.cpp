// Software conversion: decode to 16-bit frames, mix channels down or up, resample linearly, encode.
#include "audio/software_converter.h"

#include <cstring>

#include "audio/ms_adpcm.h"

namespace {
// More frames than the mixer can address (2^24 values) are refused before anything is allocated.
constexpr uint64_t kMaxFrames = uint64_t{1} << 24;

// Checked for the destination, and for the source when it is not MS-ADPCM: only tag PCM, 8 or 16
// bits, one or two channels and a nonzero rate pass.
bool isPlainPcm(const WaveFormat& f) {
    return f.formatTag == kWaveFormatPcm && (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
           (f.channels == 1 || f.channels == 2) && f.samplesPerSecond > 0;
}

// The coefficient table an MS-ADPCM format record carries after its samples-per-block field.
bool adpcmCoefficients(const WaveFormat& f, std::vector<int16_t>& pairs) {
    // Bytes 0 and 1 hold samples per block and bytes 2 and 3 the little-endian pair count; each
    // pair then takes 4 bytes, so a count of 7 needs 4 + 28 = 32 bytes.
    if (f.extra.size() < 4) return false;
    const int count = f.extra[2] | (f.extra[3] << 8);
    if (count < 1 || f.extra.size() < 4u + 4u * count) return false;
    for (int i = 0; i < 2 * count; ++i)
        pairs.push_back(static_cast<int16_t>(f.extra[4 + 2 * i] | (f.extra[5 + 2 * i] << 8)));
    return true;
}

// Appends the decoded 16-bit values to values; the flat coefficient vector is handed to
// decodeMsAdpcm as rows of two.
bool decode(const WaveFormat& f, const uint8_t* data, uint32_t size, std::vector<int16_t>& values) {
    if (f.formatTag == kWaveFormatMsAdpcm) {
        std::vector<int16_t> pairs;
        if (!adpcmCoefficients(f, pairs)) return false;
        return decodeMsAdpcm(data, size, f.channels, f.blockAlign, reinterpret_cast<const int16_t(*)[2]>(pairs.data()),
                             static_cast<int>(pairs.size() / 2), values);
    }
    if (!isPlainPcm(f)) return false;
    if (f.bitsPerSample == 8) {
        // 8-bit PCM is unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        for (uint32_t i = 0; i < size; ++i) values.push_back(static_cast<int16_t>((data[i] - 128) << 8));
    } else {
        // 16-bit PCM is read as little-endian pairs; a trailing odd byte is dropped.
        for (uint32_t i = 0; i + 1 < size; i += 2) values.push_back(static_cast<int16_t>(data[i] | (data[i + 1] << 8)));
    }
    return true;
}

// Two channels are averaged pairwise, so 100 and -50 give 25, and an unpaired last value is
// dropped; any other source count duplicates each value into a left/right pair.
std::vector<int16_t> changeChannels(const std::vector<int16_t>& in, int from, int to) {
    if (from == to) return in;
    std::vector<int16_t> out;
    if (from == 2) {
        for (size_t i = 0; i + 1 < in.size(); i += 2) out.push_back(static_cast<int16_t>((in[i] + in[i + 1]) / 2));
    } else {
        for (int16_t v : in) out.insert(out.end(), {v, v});
    }
    return out;
}

// Linear interpolation at a 16.16 source position; for 22050 to 44100 Hz, output frame 3 lands at
// 98304, which is frame 1 with a fraction of one half, the midpoint of frames 1 and 2. The last
// input frame pairs with itself, and no input frames give no output.
std::vector<int16_t> resample(const std::vector<int16_t>& in, int channels, uint32_t from, uint32_t to) {
    if (from == to) return in;
    const size_t inFrames = in.size() / channels;
    const size_t outFrames = static_cast<size_t>(static_cast<uint64_t>(inFrames) * to / from);
    std::vector<int16_t> out(outFrames * channels);
    for (size_t f = 0; f < outFrames; ++f) {
        const uint64_t at = static_cast<uint64_t>(f) * from * 65536 / to;  // 16.16 source frame
        const size_t i = static_cast<size_t>(at >> 16);
        const int64_t frac = static_cast<int64_t>(at & 0xFFFF);
        const size_t j = i + 1 < inFrames ? i + 1 : i;
        for (int c = 0; c < channels; ++c) {
            const int64_t a = in[i * channels + c], b = in[j * channels + c];
            out[f * channels + c] = static_cast<int16_t>(a + (b - a) * frac / 65536);
        }
    }
    return out;
}
}  // namespace

// Fails before touching out when the destination is not plain PCM, the source rate is zero or
// decoding fails.
bool SoftwareConverter::convert(const WaveFormat& source, const WaveFormat& destination, const uint8_t* data,
                                uint32_t size, std::vector<uint8_t>& out) {
    if (!isPlainPcm(destination) || source.samplesPerSecond == 0) return false;
    std::vector<int16_t> values;
    if (!decode(source, data, size, values)) return false;
    // A zero channel count is treated as one, so the division cannot trap.
    const uint64_t frames = values.size() / (source.channels ? source.channels : 1);
    // The output frame count is checked before any channel or rate change allocates; 2^20 frames
    // from 11025 to 44100 Hz give 2^22, which passes.
    if (frames * destination.samplesPerSecond / source.samplesPerSecond > kMaxFrames) return false;
    values = changeChannels(values, source.channels, destination.channels);
    values = resample(values, destination.channels, source.samplesPerSecond, destination.samplesPerSecond);
    out.clear();
    if (destination.bitsPerSample == 8) {
        // 8-bit output keeps the high byte offset by 128, so -32768 becomes 0.
        for (int16_t v : values) out.push_back(static_cast<uint8_t>((v >> 8) + 128));
    } else {
        out.resize(values.size() * 2);
        for (size_t i = 0; i < values.size(); ++i) {
            out[2 * i] = static_cast<uint8_t>(values[i] & 0xFF);
            out[2 * i + 1] = static_cast<uint8_t>((values[i] >> 8) & 0xFF);
        }
    }
    return true;
}
