// Reading Standard MIDI Files into MidiSongs: tracks merged by time into stream-event buffers.
#pragma once

#include <cstdint>
#include <vector>

class ByteStream;
class MidiSong;

inline constexpr uint32_t kMidiBufferLimit = 65532;  // every stream buffer stays below this
inline constexpr int kMaxSysExBytes = 2047;          // data bytes of one system-exclusive message
inline constexpr uint32_t kMidiEventLong = 0x80000000u;  // marks a long event's length word

// The events of one track while loading: stream events whose first word is the absolute time.
struct MidiEventBuffer {
    std::vector<uint8_t> data;
};

// One song from the stream's position, or null for anything malformed. The stream's byte order
// is the same afterwards as before.
MidiSong* loadMidiSong(ByteStream& stream);
// One "MTrk" chunk from the stream's position; throws IOException* on any error.
MidiEventBuffer* readMidiTrack(ByteStream& stream);
