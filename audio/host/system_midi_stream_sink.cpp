// The host build has no MIDI output: the music player reports it unavailable.
#include "audio/midi_stream_sink.h"

namespace {
// Every call that returns a bool fails, deviceCount reports zero, and shortMessage and close do
// nothing, so a player that checks any of them finds no device.
class NoMidiDevice final : public MidiStreamSink {
public:
    int deviceCount() override { return 0; }
    bool open(MidiDoneCallback) override { return false; }
    bool setTimeDivision(int32_t) override { return false; }
    bool setTempo(uint32_t) override { return false; }
    bool prepare(MidiStreamHeader*) override { return false; }
    bool unprepare(MidiStreamHeader*) override { return false; }
    bool queue(MidiStreamHeader*) override { return false; }
    bool restart() override { return false; }
    bool pause() override { return false; }
    bool stop() override { return false; }
    void shortMessage(uint32_t) override {}
    void close() override {}
};
}  // namespace

// A function-local static, built on the first call and lasting until exit, so every caller gets
// the same sink.
MidiStreamSink* systemMidiStreamSink() {
    static NoMidiDevice sink;
    return &sink;
}
