// The wave-output device the mixer feeds: two PCM buffers queued in turn, returned when played.
#pragma once

#include <cstdint>

struct PcmFormat {
    uint16_t channels;           // 2 for the mixer's interleaved left/right output
    uint32_t samplesPerSecond;   // frames per second
    uint16_t bitsPerSample;      // 16
};

struct PcmBuffer {
    int16_t* samples;    // interleaved values, owned by the caller
    uint32_t byteLength;
    void* deviceHeader;  // the device's own header for this buffer, between prepare and unprepare
};

// Called by the device, possibly on its own thread, for every queued buffer it has finished with.
using PcmDoneCallback = void (*)(PcmBuffer* buffer);

class PcmSink {
public:
    virtual ~PcmSink() = default;
    virtual int deviceCount() = 0;
    virtual bool open(const PcmFormat& format, PcmDoneCallback onDone) = 0;
    virtual bool prepare(PcmBuffer* buffer) = 0;
    virtual bool unprepare(PcmBuffer* buffer) = 0;
    virtual bool write(PcmBuffer* buffer) = 0;  // queues a prepared buffer
    virtual void restart() = 0;
    virtual void reset() = 0;  // stops and hands every queued buffer back through onDone
    virtual void close() = 0;
};

PcmSink* systemPcmSink();        // the platform's own
PcmSink* currentPcmSink();       // what initSound opens
void setPcmSink(PcmSink* sink);  // null restores the platform's own
