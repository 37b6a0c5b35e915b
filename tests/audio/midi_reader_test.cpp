// The Standard MIDI File reader: parsing, merging, buffer cutting, tempo and the volume scan.
#include <gtest/gtest.h>

#include <memory>

#include "audio/midi_reader.h"
#include "audio/midi_song.h"
#include "core/memory_stream.h"
#include "smf_bytes.h"

namespace {
// One event record as eventsOf finds it in a buffer: the delta at byte 0 and the word at byte 8,
// in 12 bytes.
struct StreamEvent {
    uint32_t delta;
    uint32_t word;  // the message, or the long marker with the byte count
};

// Reads a little-endian 32-bit value. The top byte is widened to uint32_t first so that shifting
// into bit 31 does not overflow an int.
uint32_t wordAt(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }

// Walks every buffer record by record. A long event is followed by its payload, padded up to a
// multiple of 4: a byte count of 4 adds 4 bytes (16 in all), and a count of 5 adds 8.
std::vector<StreamEvent> eventsOf(const MidiSong& song) {
    std::vector<StreamEvent> out;
    for (const MidiBuffer& b : song.buffers) {
        for (uint32_t at = 0; at < b.byteLength;) {
            const uint32_t word = wordAt(b.data + at + 8);
            out.push_back({wordAt(b.data + at), word});
            at += 12 + ((word & kMidiEventLong) ? ((word & 0xFFFFFF) + 3) / 4 * 4 : 0);
        }
    }
    return out;
}

// Loads from a memory stream over the given bytes; a null result means the reader rejected the
// file.
std::unique_ptr<MidiSong> load(Bytes bytes) {
    MemoryStream s(reinterpret_cast<char*>(bytes.data()), 0, static_cast<int>(bytes.size()));
    return std::unique_ptr<MidiSong>(loadMidiSong(s));
}

// Packs a note-on as a stream word: status in the low byte, key in the next, velocity in the
// third. For example, noteOn(1, 70, 2) is 0x91 | 0x4600 | 0x20000 = 0x024691.
constexpr uint32_t noteOn(unsigned channel, unsigned key, unsigned velocity) {
    return (0x90 | channel) | (key << 8) | (velocity << 16);
}

TEST(MidiReader, MalformedFilesGiveNull) {
    struct Case {
        const char* what;
        Bytes file;
    };
    // A valid note comes first in several cases, so the rejection must come from the later bad
    // event and not from an empty track.
    const Bytes note = ev(0, {0x90, 60, 100});
    const Case cases[] = {
        {"an unlisted meta type", smfHeader(1) + smfTrack(note + ev(0, {0xFF, 0x21, 0x01, 0x00}))},
        {"a tempo meta with a wrong length", smfHeader(1) + smfTrack(ev(0, {0xFF, 0x51, 0x02, 0x07, 0xA1}))},
        {"a data byte with no running status", smfHeader(1) + smfTrack(ev(0, {60, 100}))},
        {"a data byte right after a sysex",
         smfHeader(1) + smfTrack(note + ev(0, {0xF0, 0x01, 0xF7}) + ev(0, {60, 100}))},
        {"a status byte where data belongs", smfHeader(1) + smfTrack(ev(0, {0x90, 60, 0x80}))},
        {"a system byte in the stream", smfHeader(1) + smfTrack(note + ev(0, {0xF4}))},
        {"a chunk of another tag", smfHeader(1) + Bytes{'X', 'T', 'r', 'k', 0, 0, 0, 0}},
        {"a second header", smfHeader(1) + smfHeader(1)},
        {"no header", smfTrack(note)},
        {"a track cut short", smfHeader(2) + smfTrack(note)},
        {"a track length past the end", smfHeader(1) + Bytes{'M', 'T', 'r', 'k', 0, 0, 1, 0} + note},
        {"an event running past its chunk", smfHeader(1) + smfTrack(ev(0, {0x90, 60})) + Bytes{100}},
        {"a sysex longer than 2047 bytes",
         smfHeader(1) + smfTrack(varLength(0) + Bytes{0xF0} + varLength(2048) + Bytes(2048, 1))},
        {"a delta time longer than four bytes", smfHeader(1) + smfTrack(Bytes{0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 1})},
    };
    // Every case must give null, never a partly read song.
    for (const Case& c : cases) EXPECT_EQ(load(c.file), nullptr) << c.what;
}

TEST(MidiReader, HeaderFieldsLongerHeaderAndEmptySong) {
    auto song = load(smfHeader(1, 480, 10) + smfTrack(ev(5, {0x90, 60, 100})));
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->division, 480);
    EXPECT_EQ(song->format, 1);
    EXPECT_EQ(song->trackCount, 1);
    ASSERT_EQ(eventsOf(*song).size(), 1u);
    EXPECT_EQ(eventsOf(*song)[0].delta, 5u) << "the first event keeps its time";

    // A header with no tracks still loads, as a song with no buffers.
    auto empty = load(smfHeader(0));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->bufferCount(), 0u);
}

TEST(MidiReader, TempoIsTheLastTempoEventRead) {
    auto none = load(smfHeader(1) + smfTrack(ev(0, {0x90, 60, 100})));
    // 500000 microseconds per quarter note is the standard MIDI default when no tempo event
    // appears.
    EXPECT_EQ(none->tempo, 500000u);
    // The tempo at tick 10 in the second track is read after the one in the first track, so it
    // wins even though both tracks start together.
    auto two = load(smfHeader(2) + smfTrack(tempoEvent(0, 600000)) + smfTrack(tempoEvent(10, 400000)));
    EXPECT_EQ(two->tempo, 400000u);
    EXPECT_TRUE(eventsOf(*two).empty()) << "tempo events are not in the stream";
}

// Absolute times: the first track is at 0, 10, 10 and the second at 10, 15. At tick 10 all of the
// first track's events come before the second track's. Each delta is measured from the previous
// merged event, giving 0, 10, 0, 0, 5.
TEST(MidiReader, TracksMergeByTimeLowerTrackFirstWithDeltasAcrossTheSong) {
    const Bytes first = ev(0, {0x90, 60, 1}) + ev(10, {0x80, 60, 0}) + ev(0, {0x90, 62, 1});
    const Bytes second = ev(10, {0x91, 70, 2}) + ev(5, {0xC1, 5});
    auto song = load(smfHeader(2) + smfTrack(first) + smfTrack(second));
    ASSERT_NE(song, nullptr);
    const std::vector<StreamEvent> e = eventsOf(*song);
    ASSERT_EQ(e.size(), 5u);
    const StreamEvent expected[] = {
        {0, noteOn(0, 60, 1)}, {10, 0x80 | (60 << 8)}, {0, noteOn(0, 62, 1)}, {0, noteOn(1, 70, 2)}, {5, 0xC1 | (5 << 8)}};
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].delta, expected[i].delta) << i;
        EXPECT_EQ(e[i].word, expected[i].word) << i;
    }
}

// Six events go in and four come out. The meta text event is dropped without clearing running
// status, so "61 90" becomes a note-on for channel 0, and the F7 escape packet produces nothing.
TEST(MidiReader, RunningStatusCarriesAcrossMetaEventsAndSysExIsALongEvent) {
    const Bytes events = ev(0, {0x90, 60, 100}) + ev(0, {0xFF, 0x01, 0x02, 'h', 'i'}) + ev(4, {61, 90}) +
                         ev(0, {0xF0, 0x03, 0x7E, 0x7F, 0xF7}) + ev(0, {0xF7, 0x01, 0x00}) + ev(0, {0x92, 1, 2});
    auto song = load(smfHeader(1) + smfTrack(events));
    ASSERT_NE(song, nullptr);
    const std::vector<StreamEvent> e = eventsOf(*song);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[1].word, noteOn(0, 61, 90));
    EXPECT_EQ(e[1].delta, 4u);
    // The sysex has three data bytes after its length; with F0 in front its payload is 4 bytes.
    EXPECT_EQ(e[2].word, kMidiEventLong | 4);
    // Skips two 12-byte short events and then the long event's own 12-byte record to reach its
    // payload.
    const uint8_t* sysex = song->buffers[0].data + 2 * 12 + 12;
    EXPECT_EQ(Bytes(sysex, sysex + 4), (Bytes{0xF0, 0x7E, 0x7F, 0xF7}));
    EXPECT_EQ(e[3].word, noteOn(2, 1, 2));
}

// 5461 short events take 65532 bytes, and each 2047-byte sysex adds a 12-byte record plus a
// 2048-byte payload. The test requires this song to be cut into at least two buffers.
TEST(MidiReader, BuffersAreCutAtEventsBelowTheLimit) {
    Bytes events;
    for (int i = 0; i < 5461; ++i) events = events + ev(1, {0x90, 60, 1});
    // 2047 is the largest sysex accepted; the malformed cases reject 2048.
    const Bytes sysex = varLength(0) + Bytes{0xF0} + varLength(2047) + Bytes(2047, 5);
    auto song = load(smfHeader(2) + smfTrack(events) + smfTrack(sysex + sysex));
    ASSERT_NE(song, nullptr);
    EXPECT_GE(song->bufferCount(), 2u);
    uint32_t total = 0;
    for (const MidiBuffer& b : song->buffers) {
        EXPECT_LT(b.byteLength, kMidiBufferLimit);
        // Buffers tile the events block back to back with no gaps. Together with the event count
        // below, this shows every cut falls on an event boundary.
        EXPECT_EQ(b.data, song->events.data() + total) << "consecutive pieces of one block";
        total += b.byteLength;
    }
    EXPECT_EQ(total, song->events.size());
    EXPECT_EQ(eventsOf(*song).size(), 5461u + 2);
}

// The sysex comes first, so the volume scan must step over a long event. Channel 0's first volume
// is 100. Channel 2's first volume is 0, which does not count, so its later 50 is used. Channel 1
// has no volume event.
TEST(MidiReader, FirstVolumeOfEachChannelBecomesItsFactor) {
    const Bytes events = ev(0, {0xF0, 0x01, 0xF7}) + ev(0, {0xB0, 7, 100}) + ev(0, {0xB2, 7, 0}) +
                         ev(1, {0xB0, 7, 64}) + ev(1, {0xB2, 7, 50}) + ev(0, {0xB3, 10, 64});
    auto song = load(smfHeader(1) + smfTrack(events));
    ASSERT_NE(song, nullptr);
    EXPECT_FLOAT_EQ(song->channelVolumes[0], 100.0f / 127.0f);
    EXPECT_FLOAT_EQ(song->channelVolumes[1], 99.0f / 127.0f) << "no volume event";
    EXPECT_FLOAT_EQ(song->channelVolumes[2], 50.0f / 127.0f) << "a first volume of 0 sets nothing";
    const std::vector<StreamEvent> e = eventsOf(*song);
    ASSERT_EQ(e.size(), 6u);
    // The volume event that set a channel's factor stays in the stream as controller 7, with value
    // 0.
    EXPECT_EQ(e[1].word, 0xB0u | (7u << 8));
    EXPECT_EQ(e[2].word, 0xB2u | (7u << 8));
    EXPECT_EQ(e[3].word, 0xB0u | (1u << 8)) << "a later volume becomes modulation 0";
    EXPECT_EQ(e[4].word, 0xB2u | (7u << 8));
    EXPECT_EQ(e[5].word, 0xB3u | (10u << 8) | (64u << 16)) << "other controllers untouched";
}

// The second file opens with a data byte. If the first song's 0x90 carried over, that byte would
// parse, so null shows each load starts with no running status.
TEST(MidiReader, RunningStatusDoesNotCarryIntoTheNextSong) {
    ASSERT_NE(load(smfHeader(1) + smfTrack(ev(0, {0x90, 60, 100}))), nullptr);
    EXPECT_EQ(load(smfHeader(1) + smfTrack(ev(0, {61, 100}))), nullptr);
}
}  // namespace
