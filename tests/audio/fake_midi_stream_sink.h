// A MIDI stream output that records what it is told and returns buffers on stop.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/midi_stream_sink.h"

// Every call is counted or recorded in public fields that tests read directly. The fail knobs make
// one chosen call return false. Prepare and queue fail by call index, so only that call fails and
// later calls succeed.
class FakeMidiStreamSink final : public MidiStreamSink {
public:
    int deviceCount() override { return devices; }
    bool open(MidiDoneCallback done) override {
        ++opens;
        onDone = done;
        return !failOpen;
    }
    bool setTimeDivision(int32_t d) override {
        division = d;
        return true;
    }
    bool setTempo(uint32_t t) override {
        tempos.push_back(t);
        return true;
    }
    // prepareCalls counts every attempt, including the one that fails, so failPrepareAt 2 fails
    // the third prepare. prepared counts only successes, and unprepare lowers it, so it reads 0
    // once every prepared header is released.
    bool prepare(MidiStreamHeader* h) override {
        if (prepareCalls++ == failPrepareAt) return false;
        h->deviceHeader = h;
        ++prepared;
        return true;
    }
    // Refuses while the header is still in queued, the way a device refuses to release a buffer it
    // is still playing. stop or returnAll must empty queued first.
    bool unprepare(MidiStreamHeader* h) override {
        for (MidiStreamHeader* q : queued)
            if (q == h) return false;  // still playing
        h->deviceHeader = nullptr;
        --prepared;
        return true;
    }
    bool queue(MidiStreamHeader* h) override {
        if (queueCalls++ == failQueueAt) return false;
        queued.push_back(h);
        return true;
    }
    bool restart() override {
        ++restarts;
        return !failRestart;
    }
    bool pause() override {
        ++pauses;
        return true;
    }
    bool stop() override {
        ++stops;
        if (!keepBuffersOnStop) returnAll();
        return true;
    }
    void shortMessage(uint32_t m) override { messages.push_back(m); }
    void close() override { ++closes; }

    // Moves queued aside before calling onDone once per buffer, with no argument. If the callback
    // queues new buffers, for example on a replay, they land in the fresh queued list and are
    // kept.
    void returnAll() {
        std::vector<MidiStreamHeader*> back;
        back.swap(queued);
        for (size_t i = 0; i < back.size(); ++i) onDone();
    }

    int devices = 1;
    bool failOpen = false;
    // -1 never matches, because the call counters start at 0 and only grow.
    int failPrepareAt = -1;  // index of the prepare call that fails
    int failQueueAt = -1;
    bool failRestart = false;
    bool keepBuffersOnStop = false;  // a device that never returns what it holds
    MidiDoneCallback onDone = nullptr;
    int32_t division = 0;
    std::vector<uint32_t> tempos;
    std::vector<uint32_t> messages;
    std::vector<MidiStreamHeader*> queued;
    // prepareCalls and queueCalls count attempts; prepared is the number of headers currently
    // prepared.
    int prepareCalls = 0, queueCalls = 0, prepared = 0;
    int opens = 0, restarts = 0, pauses = 0, stops = 0, closes = 0;
};

// Installs the sink for its own lifetime and clears the global sink when destroyed. Declared after
// its sink, as the tests do, it is destroyed first, so the global never points at a destroyed
// sink.
class ScopedMidiStreamSink {
public:
    explicit ScopedMidiStreamSink(MidiStreamSink* s) { setMidiStreamSink(s); }
    ~ScopedMidiStreamSink() { setMidiStreamSink(nullptr); }
};
