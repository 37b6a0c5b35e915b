// Selection of the MIDI stream output the music player opens.
#include "audio/midi_stream_sink.h"

namespace {
MidiStreamSink* gMidiStreamSink = nullptr;
}

MidiStreamSink* currentMidiStreamSink() { return gMidiStreamSink ? gMidiStreamSink : systemMidiStreamSink(); }

void setMidiStreamSink(MidiStreamSink* sink) { gMidiStreamSink = sink; }
