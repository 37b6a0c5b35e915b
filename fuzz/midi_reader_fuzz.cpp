// Fuzz target: any bytes through the Standard MIDI File reader give a song or null, never a fault.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/midi_reader.h"
#include "audio/midi_song.h"
#include "core/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> bytes(data, data + size);
    MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
    MidiSong* song = loadMidiSong(stream);
    if (song) {
        uint32_t total = 0;
        for (const MidiBuffer& b : song->buffers) {
            if (b.byteLength >= kMidiBufferLimit) __builtin_trap();
            total += b.byteLength;
        }
        if (total != song->events.size()) __builtin_trap();
    }
    if (stream.byteOrderFlag != 1) __builtin_trap();  // the stream's order is given back
    delete song;
    return 0;
}
