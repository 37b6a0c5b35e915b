// WAVE loading: the RIFF chunks, then one conversion (two for MS-ADPCM) to the mixer's format.
#include "audio/wave_loader.h"

#include <cstring>

#include "audio/format_converter.h"
#include "audio/sound_sample.h"
#include "core/byte_stream.h"
#include "core/exception.h"

namespace {
constexpr uint32_t kMinimumFormatBytes = 16;

// WAVE numbers are little-endian whatever the stream's class; the caller's order is put back.
class LittleEndianScope {
public:
    explicit LittleEndianScope(ByteStream& s) : stream_(s), saved_(s.byteOrderFlag) {
        s.byteOrderFlag = s.kind() == StreamKind::Memory ? 1 : 0;
    }
    ~LittleEndianScope() { stream_.byteOrderFlag = saved_; }

private:
    ByteStream& stream_;
    unsigned char saved_;
};

bool readTag(ByteStream& s, const char* expected) {
    char tag[4];
    s.read(tag, 4);
    return std::memcmp(tag, expected, 4) == 0;
}

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) { return u16(p) | (static_cast<uint32_t>(u16(p + 2)) << 16); }

// The format record of n bytes; its extra bytes must lie inside it.
bool parseFormat(const std::vector<uint8_t>& record, WaveFormat& f) {
    const uint8_t* p = record.data();
    f.formatTag = u16(p);
    f.channels = u16(p + 2);
    f.samplesPerSecond = u32(p + 4);
    f.averageBytesPerSecond = u32(p + 8);
    f.blockAlign = u16(p + 12);
    f.bitsPerSample = u16(p + 14);
    // Below 18 bytes there is no extra-size field at all (a 17th byte is not half of one).
    f.extra.clear();
    if (record.size() < kWaveFormatBaseSize) return true;
    const uint32_t extra = u16(p + 16);
    if (extra > record.size() - kWaveFormatBaseSize) return false;
    f.extra.assign(p + kWaveFormatBaseSize, p + kWaveFormatBaseSize + extra);
    return true;
}

bool parseChunks(ByteStream& s, WaveFormat& format, std::vector<uint8_t>& data) {
    if (!readTag(s, "RIFF")) return false;
    s.readU32();  // the RIFF size says nothing we use
    if (!readTag(s, "WAVE") || !readTag(s, "fmt ")) return false;
    const uint32_t formatBytes = s.readU32();
    if (formatBytes < kMinimumFormatBytes || !s.hasBytesLeft(formatBytes)) return false;
    std::vector<uint8_t> record(formatBytes);
    s.read(record.data(), static_cast<int>(formatBytes));
    if (!parseFormat(record, format)) return false;
    for (;;) {
        char tag[4];
        s.read(tag, 4);
        const uint32_t size = s.readU32();
        // Sizes come from the data: nothing is allocated or skipped beyond what the stream holds.
        if (!s.hasBytesLeft(size)) return false;
        if (std::memcmp(tag, "data", 4) == 0) {
            data.resize(size);
            if (size) s.read(data.data(), static_cast<int>(size));
            return true;
        }
        s.seek(s.position - s.origin + static_cast<int>(size));  // exactly its size: no pad byte
    }
}
}  // namespace

bool parseWaveFile(ByteStream& s, WaveFormat& format, std::vector<uint8_t>& data) {
    LittleEndianScope order(s);
    bool ok = false;
    try {
        ok = parseChunks(s, format, data);
    } catch (Exception* e) {
        deleteException(e);
    }
    if (!ok) data.clear();
    return ok;
}

SoundSample* convertWithAcm(const WaveFormat& source, const WaveFormat& destination, const uint8_t* data,
                            uint32_t size) {
    std::vector<uint8_t> out;
    if (!currentFormatConverter()->convert(source, destination, data, size, out)) return nullptr;
    return soundSampleFromBytes(out);
}

SoundSample* loadSoundSample(ByteStream& s) {
    WaveFormat format;
    std::vector<uint8_t> data;
    if (!parseWaveFile(s, format, data)) return nullptr;
    if (format.formatTag == kWaveFormatMsAdpcm) {
        // Expanded first at its own rate and channel count, then converted like any PCM sound.
        const WaveFormat pcm = pcm16Format(format.channels, format.samplesPerSecond);
        SoundSample* expanded = convertWithAcm(format, pcm, data.data(), static_cast<uint32_t>(data.size()));
        if (!expanded) return nullptr;
        data.resize(expanded->byteLength);
        std::memcpy(data.data(), expanded->data.data(), expanded->byteLength);
        delete expanded;
        format = pcm;
    }
    return convertWithAcm(format, mixerSampleFormat(), data.data(), static_cast<uint32_t>(data.size()));
}
