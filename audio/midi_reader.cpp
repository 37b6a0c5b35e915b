// The Standard MIDI File reader. Contents: byte order; track events; reading a track; merging
// and cutting into buffers; the volume scan; loadMidiSong.
#include "audio/midi_reader.h"

#include <cstring>
#include <memory>

#include "audio/midi_song.h"
#include "core/byte_stream.h"
#include "core/exception.h"

namespace {
constexpr uint32_t kMaxAbsoluteTime = 0x7FFFFFFF;  // merge times compare as signed 32-bit
constexpr int kEventHeaderBytes = 12;              // delta, stream id, event word
constexpr float kVolumeScale = 0.007874016f;       // 1 / 127
constexpr float kDefaultChannelVolume = 0.77952754f;  // 99 / 127

// ---- byte order

// Sets the flag so that this stream's class reads big-endian.
void useBigEndian(ByteStream& s) { s.byteOrderFlag = s.kind() == StreamKind::File ? 1 : 0; }

// Puts the byte order back when the reader is done, so later readers of a shared stream see theirs.
class ByteOrderGuard {
public:
    explicit ByteOrderGuard(ByteStream& s) : stream_(s), saved_(s.byteOrderFlag) {}
    ~ByteOrderGuard() { stream_.byteOrderFlag = saved_; }

private:
    ByteStream& stream_;
    unsigned char saved_;
};

// Running status: the last channel status and its data byte count (0: none). A loaded song starts
// with none, so no song depends on the one read before it.
struct RunningStatus {
    unsigned status = 0;
    int dataBytes = 0;
};
RunningStatus gRunningStatus;

[[noreturn]] void fail() { throw new IOException(); }

// ---- track events

uint32_t readWord(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

void writeWord(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t paddedLength(uint32_t n) { return (n + 3) & ~3u; }

uint32_t eventSize(const uint8_t* event) {
    const uint32_t word = readWord(event + 8);
    return kEventHeaderBytes + ((word & kMidiEventLong) ? paddedLength(word & 0xFFFFFF) : 0);
}

void appendShort(MidiEventBuffer& b, uint32_t time, uint32_t message) {
    const size_t at = b.data.size();
    b.data.resize(at + kEventHeaderBytes);
    writeWord(&b.data[at], time);
    writeWord(&b.data[at + 4], 0);
    writeWord(&b.data[at + 8], message);
}

void appendLong(MidiEventBuffer& b, uint32_t time, const uint8_t* bytes, uint32_t count) {
    const size_t at = b.data.size();
    b.data.resize(at + kEventHeaderBytes + paddedLength(count), 0);
    writeWord(&b.data[at], time);
    writeWord(&b.data[at + 4], 0);
    writeWord(&b.data[at + 8], kMidiEventLong | count);
    std::memcpy(&b.data[at + kEventHeaderBytes], bytes, count);
}

// A variable-length quantity; one that does not fit in 28 bits is malformed.
uint32_t readVarLength(ByteStream& s) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const unsigned b = s.readU8();
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80)) return value;
    }
    fail();
}

unsigned readDataByte(ByteStream& s) {
    const unsigned b = s.readU8();
    if (b & 0x80) fail();  // a status byte where a data byte belongs
    return b;
}

void skip(ByteStream& s, uint32_t n) {
    if (!s.hasBytesLeft(n)) fail();
    s.seek(s.position - s.origin + static_cast<int>(n));
}

void readMeta(ByteStream& s, uint32_t& tempo) {
    const unsigned type = s.readU8();
    if ((type >= 0x01 && type <= 0x07) || type == 0x7F) {
        skip(s, readVarLength(s));
        return;
    }
    unsigned length;
    switch (type) {
    case 0x00: length = 2; break;
    case 0x20: length = 1; break;
    case 0x2F: length = 0; break;
    case 0x51: length = 3; break;
    case 0x54: length = 5; break;
    case 0x58: length = 4; break;
    case 0x59: length = 2; break;
    default: fail();
    }
    if (s.readU8() != length) fail();
    if (type == 0x51) tempo = s.readU24();
    else skip(s, length);
}

uint32_t gLoadTempo = kDefaultMidiTempo;

void readTag(ByteStream& s, const char* expected) {
    char tag[4];
    s.read(tag, 4);
    if (std::memcmp(tag, expected, 4) != 0) fail();
}
}  // namespace

// ---- reading a track

MidiEventBuffer* readMidiTrack(ByteStream& s) {
    auto track = std::make_unique<MidiEventBuffer>();
    readTag(s, "MTrk");
    useBigEndian(s);
    const uint32_t length = s.readU32();
    if (!s.hasBytesLeft(length)) fail();
    const int64_t chunkEnd = int64_t{s.position} + length;
    uint32_t time = 0;
    while (s.position < chunkEnd) {
        const uint32_t delta = readVarLength(s);
        if (delta > kMaxAbsoluteTime - time) fail();
        time += delta;
        const unsigned b = s.readU8();
        if (b == 0xFF) {
            readMeta(s, gLoadTempo);
        } else if (b == 0xF0) {
            gRunningStatus = {};
            const uint32_t n = readVarLength(s);
            if (n > kMaxSysExBytes) fail();
            uint8_t message[kMaxSysExBytes + 1];
            message[0] = 0xF0;
            s.read(message + 1, static_cast<int>(n));
            appendLong(*track, time, message, n + 1);
        } else if (b == 0xF7) {
            gRunningStatus = {};
            skip(s, readVarLength(s));
        } else if (b >= 0x80 && b <= 0xEF) {
            const int dataBytes = (b >= 0xC0 && b <= 0xDF) ? 1 : 2;
            const unsigned d1 = readDataByte(s);
            const unsigned d2 = dataBytes == 2 ? readDataByte(s) : 0;
            appendShort(*track, time, b | (d1 << 8) | (d2 << 16));
            gRunningStatus = {b, dataBytes};
        } else if (b < 0x80 && gRunningStatus.dataBytes > 0) {
            const unsigned d2 = gRunningStatus.dataBytes == 2 ? readDataByte(s) : 0;
            appendShort(*track, time, gRunningStatus.status | (b << 8) | (d2 << 16));
        } else {
            fail();  // a data byte with no running status, or a system byte a file may not hold
        }
    }
    if (s.position != chunkEnd) fail();  // the last event ran past the chunk
    return track.release();
}

namespace {
// ---- merging and cutting into buffers

void mergeTracks(const std::vector<std::unique_ptr<MidiEventBuffer>>& tracks, MidiSong& song) {
    size_t total = 0;
    for (const auto& t : tracks) total += t->data.size();
    song.events.resize(total);
    std::vector<size_t> offsets(tracks.size(), 0);
    size_t written = 0, bufferStart = 0;
    while (written < total) {
        int best = -1;
        int32_t bestTime = 0;
        for (size_t i = 0; i < tracks.size(); ++i) {
            if (offsets[i] >= tracks[i]->data.size()) continue;
            const int32_t t = static_cast<int32_t>(readWord(&tracks[i]->data[offsets[i]]));
            if (best < 0 || t < bestTime) {  // ties keep the lower track
                best = static_cast<int>(i);
                bestTime = t;
            }
        }
        const uint8_t* event = &tracks[best]->data[offsets[best]];
        const uint32_t size = eventSize(event);
        if (written - bufferStart + size >= kMidiBufferLimit) {
            song.buffers.push_back({&song.events[bufferStart], static_cast<uint32_t>(written - bufferStart)});
            bufferStart = written;
        }
        std::memcpy(&song.events[written], event, size);
        written += size;
        offsets[best] += size;
    }
    if (written > bufferStart)
        song.buffers.push_back({&song.events[bufferStart], static_cast<uint32_t>(written - bufferStart)});

    uint32_t previous = 0;
    for (size_t at = 0; at < total; at += eventSize(&song.events[at])) {
        const uint32_t t = readWord(&song.events[at]);
        writeWord(&song.events[at], t - previous);
        previous = t;
    }
}

// ---- the volume scan

// Each channel's first volume event becomes its factor and plays as volume 0 until the player
// sends the scaled volumes; later volume events are neutralised as modulation 0.
void scanChannelVolumes(MidiSong& song) {
    for (size_t at = 0; at < song.events.size(); at += eventSize(&song.events[at])) {
        const uint32_t word = readWord(&song.events[at + 8]);
        if (word & kMidiEventLong) continue;
        const uint32_t status = word & 0xFF;
        if (status < 0xB0 || status > 0xBF || ((word >> 8) & 0xFF) != 7) continue;
        float& factor = song.channelVolumes[status & 0x0F];
        if (factor == 0.0f) {
            factor = static_cast<float>((word >> 16) & 0xFF) * kVolumeScale;
            writeWord(&song.events[at + 8], status | (7u << 8));
        } else {
            writeWord(&song.events[at + 8], status | (1u << 8));
        }
    }
    for (float& f : song.channelVolumes)
        if (f == 0.0f) f = kDefaultChannelVolume;
}
}  // namespace

// ---- loadMidiSong

MidiSong* loadMidiSong(ByteStream& s) {
    ByteOrderGuard order(s);
    gRunningStatus = {};
    gLoadTempo = kDefaultMidiTempo;
    auto song = std::make_unique<MidiSong>();
    try {
        const int headerStart = s.position - s.origin;
        readTag(s, "MThd");
        useBigEndian(s);
        const uint32_t headerLength = s.readU32();
        song->format = static_cast<int16_t>(s.readU16());
        const unsigned trackCount = s.readU16();
        song->division = static_cast<int16_t>(s.readU16());
        if (headerLength < 6 || !s.hasBytesLeft(int64_t{headerLength} - 6)) fail();
        s.seek(headerStart + 8 + static_cast<int>(headerLength));
        song->trackCount = static_cast<int32_t>(trackCount);
        if (trackCount == 0) return song.release();
        std::vector<std::unique_ptr<MidiEventBuffer>> tracks;
        for (unsigned i = 0; i < trackCount; ++i) tracks.emplace_back(readMidiTrack(s));
        song->tempo = gLoadTempo;
        mergeTracks(tracks, *song);
    } catch (Exception* e) {
        deleteException(e);
        return nullptr;
    }
    scanChannelVolumes(*song);
    return song.release();
}
