// WAVE loading: the chunk walk, the format record's bounds, the conversion steps, and a song then a
// sound read from one stream.
#include <gtest/gtest.h>

#include <memory>

#include "audio/format_converter.h"
#include "audio/midi_reader.h"
#include "audio/midi_song.h"
#include "audio/ms_adpcm.h"
#include "audio/sound_sample.h"
#include "audio/wave_loader.h"
#include "core/memory_stream.h"
#include "wave_bytes.h"

namespace {
// Takes the bytes by value so the buffer the stream reads from lives until loading ends; the
// unique pointer owns whatever the loader returns.
std::unique_ptr<SoundSample> load(Bytes bytes) {
    MemoryStream s(reinterpret_cast<char*>(bytes.data()), 0, static_cast<int>(bytes.size()));
    return std::unique_ptr<SoundSample>(loadSoundSample(s));
}

// Includes both 16-bit extremes and an odd value, so any byte swap or sign slip would show.
const std::vector<int16_t> kValues = {0, 1000, -1000, 32767, -32768, 7};
const Bytes kPcmFormat = formatRecord(1, 1, 22050, 16);

TEST(WaveLoader, MonoPcmAt22050LoadsAsItStands) {
    auto sample = load(waveFile(chunk("fmt ", kPcmFormat) + chunk("data", pcm16Values(kValues))));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->data, kValues);
    EXPECT_EQ(sample->byteLength, 12u);
    EXPECT_EQ(sample->channelCount, 1);
    EXPECT_EQ(sample->loopStart, 0u);
    // The loop end is in 1/256 steps of a value: 6 values × 256 = 1536 = 12 bytes × 128.
    EXPECT_EQ(sample->loopEnd, 12u * 128);
    EXPECT_EQ(sample->group, 0);
    EXPECT_FLOAT_EQ(sample->volume, 1.0f);
}

Bytes notRiff(Bytes file) {
    // Changes the fourth byte, so the file no longer begins with "RIFF".
    file[3] = 'X';
    return file;
}

TEST(WaveLoader, FormatRecordSizesAndChunksBetween) {
    const Bytes data = chunk("data", pcm16Values(kValues));
    struct Case {
        const char* what;
        Bytes file;
        bool loads;
    };
    // A lone seventeenth byte cannot hold a two-byte extra size, so it is ignored; an extra size
    // of 1 with nothing after it fails, while 2 followed by two bytes fits; a three-byte LIST
    // chunk is skipped by exactly three bytes with no pad; the last case names a data size far
    // past the file's end.
    const Case cases[] = {
        {"an 18-byte record with extra size 0", waveFile(chunk("fmt ", kPcmFormat + littleEndian(0, 2)) + data), true},
        {"a 17-byte record has no extra-size field", waveFile(chunk("fmt ", kPcmFormat + Bytes{0xFF}) + data), true},
        {"extra size beyond the record", waveFile(chunk("fmt ", kPcmFormat + littleEndian(1, 2)) + data), false},
        {"extra size inside the record", waveFile(chunk("fmt ", kPcmFormat + littleEndian(2, 2) + Bytes{0, 0}) + data),
         true},
        {"a record below 16 bytes", waveFile(chunk("fmt ", Bytes(kPcmFormat.begin(), kPcmFormat.end() - 2)) + data),
         false},
        {"an odd chunk skipped by its exact size", waveFile(chunk("fmt ", kPcmFormat) + chunk("LIST", {1, 2, 3}) + data),
         true},
        {"a chunk before the format", waveFile(chunk("LIST", {1, 2}) + chunk("fmt ", kPcmFormat) + data), false},
        {"not RIFF", notRiff(waveFile(chunk("fmt ", kPcmFormat) + data)), false},
        {"no data chunk", waveFile(chunk("fmt ", kPcmFormat)), false},
        {"a chunk size past the end", waveFile(chunk("fmt ", kPcmFormat) + Bytes{'d', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0x7F}),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(load(c.file) != nullptr, c.loads) << c.what;
}

TEST(WaveLoader, AStreamEndingInsideTheDataGivesNull) {
    Bytes file = waveFile(chunk("fmt ", kPcmFormat) + chunk("data", pcm16Values(kValues)));
    // Cutting three bytes leaves the data chunk's stated size longer than what remains.
    file.resize(file.size() - 3);
    EXPECT_EQ(load(file), nullptr);
}

TEST(WaveLoader, StereoEightBitAt44100ComesOutMono16BitAt22050) {
    Bytes data;
    // 0xC0 is 192, which is 64 above the unsigned 8-bit midpoint of 128; the 100 stereo frames at
    // 44100 become 50 mono values at 22050.
    for (int i = 0; i < 100; ++i) data = data + Bytes{0xC0, 0xC0};  // +64 on both sides
    auto sample = load(waveFile(chunk("fmt ", formatRecord(1, 2, 44100, 8)) + chunk("data", data)));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->data.size(), 50u);
    EXPECT_GT(sample->data[10], 0) << "how channels are mixed down is the converter's choice";
}

// Records each conversion and answers with silence of the destination's format.
class RecordingConverter final : public FormatConverter {
public:
    // Answers every call with 8 zero bytes, whatever the size or destination.
    bool convert(const WaveFormat& source, const WaveFormat& destination, const uint8_t*, uint32_t size,
                 std::vector<uint8_t>& out) override {
        calls.push_back({source, destination, size});
        out.assign(8, 0);
        // Fails only on the call whose 1-based number equals failCall; 0 lets every call succeed.
        return !failCall || calls.size() != static_cast<size_t>(failCall);
    }
    struct Call {
        WaveFormat source, destination;
        uint32_t size;
    };
    std::vector<Call> calls;
    int failCall = 0;  // 1-based call that fails
};

class ScopedConverter {
public:
    // Installs the converter for the object's lifetime and clears it again on destruction.
    explicit ScopedConverter(FormatConverter* c) { setFormatConverter(c); }
    ~ScopedConverter() { setFormatConverter(nullptr); }
};

Bytes adpcmFile(uint16_t channels, uint32_t rate, size_t dataBytes = 256) {
    const uint16_t blockAlign = 256;
    // The extra bytes hold the samples per block for a 256-byte block, the coefficient count 7,
    // and then each coefficient pair as two 16-bit words.
    Bytes extra = littleEndian(msAdpcmSamplesPerBlock(blockAlign, channels), 2) + littleEndian(7, 2);
    for (const auto& pair : kMsAdpcmCoefficients)
        extra = extra + littleEndian(static_cast<uint16_t>(pair[0]), 2) + littleEndian(static_cast<uint16_t>(pair[1]), 2);
    const Bytes format = littleEndian(2, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
                         littleEndian(rate * blockAlign / 500, 4) + littleEndian(blockAlign, 2) + littleEndian(4, 2) +
                         littleEndian(static_cast<uint16_t>(extra.size()), 2) + extra;
    return waveFile(chunk("fmt ", format) + chunk("data", Bytes(dataBytes, 0)));
}

TEST(WaveLoader, MsAdpcmIsExpandedAtItsOwnRateThenConvertedAndPcmOnlyOnce) {
    RecordingConverter converter;
    ScopedConverter scope(&converter);
    auto sample = load(adpcmFile(2, 11025));
    ASSERT_NE(sample, nullptr);
    // ADPCM takes two conversions: first to 16-bit PCM at the file's own channels and rate, then
    // from that output to the mixer's format.
    ASSERT_EQ(converter.calls.size(), 2u);
    const WaveFormat& expand = converter.calls[0].destination;
    EXPECT_EQ(converter.calls[0].source.formatTag, kWaveFormatMsAdpcm);
    EXPECT_EQ(converter.calls[0].source.extra.size(), static_cast<size_t>(kMsAdpcmExtraSize));
    EXPECT_EQ(converter.calls[0].size, 256u);
    EXPECT_EQ(expand.formatTag, kWaveFormatPcm);
    EXPECT_EQ(expand.channels, 2);
    EXPECT_EQ(expand.samplesPerSecond, 11025u);
    // Stereo 16-bit gives a block align of 2 × 2 = 4 and 4 × 11025 bytes per second.
    EXPECT_EQ(expand.blockAlign, 4);
    EXPECT_EQ(expand.averageBytesPerSecond, 4u * 11025);
    const WaveFormat& target = converter.calls[1].destination;
    EXPECT_EQ(converter.calls[1].source.formatTag, kWaveFormatPcm);
    // The second conversion's input is the 8 bytes the first produced, and the sample keeps the 8
    // bytes the second produced.
    EXPECT_EQ(converter.calls[1].size, 8u);
    EXPECT_EQ(target.channels, 1);
    EXPECT_EQ(target.samplesPerSecond, 22050u);
    EXPECT_EQ(target.averageBytesPerSecond, 44100u);
    EXPECT_EQ(target.blockAlign, 2);
    EXPECT_EQ(target.bitsPerSample, 16);
    EXPECT_TRUE(target.extra.empty());
    EXPECT_EQ(sample->byteLength, 8u);

    converter.calls.clear();
    EXPECT_NE(load(waveFile(chunk("fmt ", kPcmFormat) + chunk("data", pcm16Values(kValues)))), nullptr);
    // Even PCM that is already mono 16-bit at 22050 goes through a single conversion call.
    EXPECT_EQ(converter.calls.size(), 1u);

    // A failure in either conversion makes the whole load give null.
    for (int failing : {1, 2}) {
        converter.calls.clear();
        converter.failCall = failing;
        EXPECT_EQ(load(adpcmFile(1, 22050)), nullptr) << "conversion " << failing << " fails";
    }
}

TEST(WaveLoader, MsAdpcmWithAnEmptyDataChunkLoadsSafely) {
    auto sample = load(adpcmFile(1, 22050, 0));  // expands to no bytes at all
    // Null is also accepted here; only a loaded sample is checked.
    if (sample) {
        EXPECT_EQ(sample->byteLength, 0u);
    }
}

TEST(MsAdpcm, DecodesABlockFromItsHeaderAndNibbles) {
    // Predictor 0, delta 16, first sample 100, second 50; nibbles 1 and 2.
    const Bytes block = Bytes{0} + littleEndian(16, 2) + littleEndian(100, 2) + littleEndian(50, 2) + Bytes{0x12};
    std::vector<int16_t> out;
    ASSERT_TRUE(decodeMsAdpcm(block.data(), static_cast<uint32_t>(block.size()), 1, 8, kMsAdpcmCoefficients, 7, out));
    // The stored second sample comes out first, then the first; with predictor 0 each nibble adds
    // nibble × delta to the previous sample, and delta stays 16 here: 100 + 1·16 = 116, then 116 +
    // 2·16 = 148.
    EXPECT_EQ(out, (std::vector<int16_t>{50, 100, 116, 148}));
    Bytes badPredictor = block;
    // With only seven coefficient pairs, predictor 7 has no entry, so decoding fails.
    badPredictor[0] = 7;
    EXPECT_FALSE(decodeMsAdpcm(badPredictor.data(), 8, 1, 8, kMsAdpcmCoefficients, 7, out));
}

TEST(WaveLoader, ASoundAfterASongOnOneStreamStillReadsLittleEndian) {
    Bytes song = smfHeader(1) + smfTrack(ev(0, {0x90, 60, 100}));
    Bytes sound = waveFile(chunk("fmt ", kPcmFormat) + chunk("data", pcm16Values(kValues)));
    Bytes archive = song + sound;
    MemoryStream s(reinterpret_cast<char*>(archive.data()), 0, static_cast<int>(archive.size()));
    std::unique_ptr<MidiSong> loaded(loadMidiSong(s));
    ASSERT_NE(loaded, nullptr);
    // After the song is read, the stream's byte-order flag is 1, so the WAVE reader that follows
    // on the same stream reads little-endian.
    EXPECT_EQ(s.byteOrderFlag, 1);
    s.seek(static_cast<int>(song.size()));
    std::unique_ptr<SoundSample> sample(loadSoundSample(s));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->data, kValues);

    s.seek(0);
    s.byteOrderFlag = 1;
    // A track tag with no length after it makes the song fail to load, and the flag must still be
    // 1 afterwards.
    Bytes broken = smfHeader(1) + Bytes{'M', 'T', 'r', 'k'};
    MemoryStream b(reinterpret_cast<char*>(broken.data()), 0, static_cast<int>(broken.size()));
    EXPECT_EQ(loadMidiSong(b), nullptr);
    EXPECT_EQ(b.byteOrderFlag, 1) << "restored after a failed song too";
}
}  // namespace
