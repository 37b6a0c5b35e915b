// WAVE file layout for PCM and MS-ADPCM.
#include "tools/wave_writer.h"

#include "audio/ms_adpcm.h"
#include "audio/wave_format.h"
#include "tools/ms_adpcm_encoder.h"

namespace {
constexpr uint16_t kAdpcmBlockAlign = 256;

// Low byte first, as RIFF requires.
void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A plain record is 16 bytes. When extra bytes are present, a 2-byte length and those bytes
// follow, so a PCM record stays at 16.
std::vector<uint8_t> waveFile(const WaveFormat& f, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> record;
    put(record, f.formatTag, 2);
    put(record, f.channels, 2);
    put(record, f.samplesPerSecond, 4);
    put(record, f.averageBytesPerSecond, 4);
    put(record, f.blockAlign, 2);
    put(record, f.bitsPerSample, 2);
    if (!f.extra.empty()) {
        put(record, static_cast<uint32_t>(f.extra.size()), 2);
        record.insert(record.end(), f.extra.begin(), f.extra.end());
    }
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    // The RIFF size counts everything after its own field: "WAVE" 4, the fmt header 8 plus the
    // record, and the data header 8 plus the data. For 100 PCM samples that is 4+8+16+8+200 = 236.
    put(out, static_cast<uint32_t>(4 + 8 + record.size() + 8 + data.size()), 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, static_cast<uint32_t>(record.size()), 4);
    out.insert(out.end(), record.begin(), record.end());
    putTag(out, "data");
    put(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}
}  // namespace

std::vector<uint8_t> pcmWaveFile(const std::vector<int16_t>& values, uint32_t rate) {
    std::vector<uint8_t> data;
    // The cast keeps the two's-complement bits, so -1 is written as FF FF.
    for (int16_t v : values) put(data, static_cast<uint16_t>(v), 2);
    return waveFile(pcm16Format(1, rate), data);
}

std::vector<uint8_t> msAdpcmWaveFile(const std::vector<int16_t>& values, uint32_t rate) {
    const int samplesPerBlock = msAdpcmSamplesPerBlock(kAdpcmBlockAlign, 1);
    // The average bytes per second comes from the block rate: rate times 256 bytes divided by the
    // samples each block holds. Each sample takes 4 bits.
    WaveFormat f{kWaveFormatMsAdpcm, 1, rate, rate * kAdpcmBlockAlign / samplesPerBlock, kAdpcmBlockAlign, 4, {}};
    // The extra bytes are the samples per block, the coefficient count, then each coefficient pair
    // as 16-bit two's-complement values.
    put(f.extra, samplesPerBlock, 2);
    put(f.extra, kMsAdpcmCoefficientCount, 2);
    for (const auto& pair : kMsAdpcmCoefficients) {
        put(f.extra, static_cast<uint16_t>(pair[0]), 2);
        put(f.extra, static_cast<uint16_t>(pair[1]), 2);
    }
    return waveFile(f, encodeMsAdpcm(values, kAdpcmBlockAlign));
}
