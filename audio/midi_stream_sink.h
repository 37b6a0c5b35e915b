// The MIDI stream output the music player drives: buffers of stream events queued and returned.
#pragma once

#include <cstdint>

struct MidiStreamHeader {
    uint8_t* data;           // a buffer of stream events (owned by the song), null when unused
    uint32_t byteLength;
    uint32_t bytesRecorded;  // bytes of events in the buffer
    void* deviceHeader;      // the device's own header, between prepare and unprepare
};

// Called by the device, possibly on its own thread, once for every queued buffer it returns.
using MidiDoneCallback = void (*)();

class MidiStreamSink {
public:
    virtual ~MidiStreamSink() = default;
    virtual int deviceCount() = 0;
    virtual bool open(MidiDoneCallback onDone) = 0;  // a stream on device 0, paused
    virtual bool setTimeDivision(int32_t division) = 0;
    virtual bool setTempo(uint32_t microsecondsPerQuarter) = 0;
    virtual bool prepare(MidiStreamHeader* header) = 0;
    virtual bool unprepare(MidiStreamHeader* header) = 0;
    virtual bool queue(MidiStreamHeader* header) = 0;
    virtual bool restart() = 0;
    virtual bool pause() = 0;
    virtual bool stop() = 0;  // hands every queued buffer back through onDone
    virtual void shortMessage(uint32_t message) = 0;
    virtual void close() = 0;
};

MidiStreamSink* systemMidiStreamSink();        // the platform's own
MidiStreamSink* currentMidiStreamSink();       // what openMusicDevice opens
void setMidiStreamSink(MidiStreamSink* sink);  // null restores the platform's own
