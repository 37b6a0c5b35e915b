// A song read from a Standard MIDI File: merged stream-event buffers, one tempo, channel volumes.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kMidiChannels = 16;
inline constexpr uint32_t kDefaultMidiTempo = 500000;  // microseconds per quarter note

struct MidiBuffer {
    uint8_t* data;  // points into the song's event block
    uint32_t byteLength;
};

class MidiSong {
public:
    virtual ~MidiSong() = default;

    int32_t format = 0;                  // the header's format field; kept, not used
    int32_t division = 0;                // the header's time division, sign-extended
    uint32_t tempo = kDefaultMidiTempo;  // the last tempo event of the file
    std::vector<uint8_t> events;         // the whole event block (owned)
    std::vector<MidiBuffer> buffers;     // consecutive pieces of the block, each below 65532 bytes
    int32_t trackCount = 0;
    float channelVolumes[kMidiChannels] = {};  // 0..1 factors scaling the player's volume sends

    uint32_t bufferCount() const { return static_cast<uint32_t>(buffers.size()); }
};
