// A wave device that records every buffer written and returns buffers when the test says so.
#pragma once

#include <vector>

#include "audio/pcm_sink.h"

class FakePcmSink final : public PcmSink {
public:
    int deviceCount() override { return devices; }
    bool open(const PcmFormat& f, PcmDoneCallback done) override {
        ++opens;
        format = f;
        onDone = done;
        return !failOpen;
    }
    bool prepare(PcmBuffer* b) override {
        if (failPrepare) return false;
        b->deviceHeader = b;
        ++prepared;
        return true;
    }
    bool unprepare(PcmBuffer* b) override {
        b->deviceHeader = nullptr;
        --prepared;
        return true;
    }
    bool write(PcmBuffer* b) override {
        if (failWrites > 0) {
            --failWrites;
            return false;
        }
        writes.push_back(b);
        written.emplace_back(b->samples, b->samples + b->byteLength / 2);
        queued.push_back(b);
        return true;
    }
    void restart() override { ++restarts; }
    void reset() override {
        ++resets;
        std::vector<PcmBuffer*> back;
        back.swap(queued);
        for (PcmBuffer* b : back) onDone(b);
    }
    void close() override { ++closes; }

    // The device finishes its oldest queued buffer.
    void finishOldest() {
        PcmBuffer* b = queued.front();
        queued.erase(queued.begin());
        onDone(b);
    }

    int devices = 1;
    bool failOpen = false;
    bool failPrepare = false;
    int failWrites = 0;
    PcmFormat format{};
    PcmDoneCallback onDone = nullptr;
    std::vector<PcmBuffer*> writes;               // every successful write, in order
    std::vector<std::vector<int16_t>> written;    // the buffer's contents at each write
    std::vector<PcmBuffer*> queued;               // written and not yet finished
    int opens = 0, prepared = 0, restarts = 0, resets = 0, closes = 0;
};

class ScopedPcmSink {
public:
    explicit ScopedPcmSink(PcmSink* s) { setPcmSink(s); }
    ~ScopedPcmSink() { setPcmSink(nullptr); }
};
