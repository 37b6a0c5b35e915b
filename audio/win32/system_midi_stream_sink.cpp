// The MIDI stream output of Windows: midiStream on device 0 with a function callback.
#include <windows.h>
#include <mmsystem.h>

#include "audio/midi_stream_sink.h"

namespace {
// Wraps one MIDI stream; every call goes through the handle and done callback set by open, so open
// comes first and close ends the stream.
class MidiStreamOutSink final : public MidiStreamSink {
public:
    int deviceCount() override { return static_cast<int>(midiOutGetNumDevs()); }

    bool open(MidiDoneCallback done) override {
        // Stored before the device opens, so any MOM_DONE from the new handle reaches this
        // callback.
        onDone_ = done;
        UINT device = 0;
        // Only device 0 is opened; this is passed as the callback instance so that the static
        // deviceCallback can reach the sink.
        return midiStreamOpen(&handle_, &device, 1, reinterpret_cast<DWORD_PTR>(&MidiStreamOutSink::deviceCallback),
                              reinterpret_cast<DWORD_PTR>(this), CALLBACK_FUNCTION) == MMSYSERR_NOERROR;
    }

    bool setTimeDivision(int32_t division) override {
        MIDIPROPTIMEDIV p = {sizeof p, static_cast<DWORD>(division)};
        return midiStreamProperty(handle_, reinterpret_cast<LPBYTE>(&p), MIDIPROP_SET | MIDIPROP_TIMEDIV) ==
               MMSYSERR_NOERROR;
    }

    bool setTempo(uint32_t tempo) override {
        MIDIPROPTEMPO p = {sizeof p, tempo};
        return midiStreamProperty(handle_, reinterpret_cast<LPBYTE>(&p), MIDIPROP_SET | MIDIPROP_TEMPO) ==
               MMSYSERR_NOERROR;
    }

    bool prepare(MidiStreamHeader* header) override {
        // From here until unprepare deletes it, header->deviceHeader owns the new header; a failed
        // prepare deletes it at once and leaves deviceHeader as it was.
        MIDIHDR* h = new MIDIHDR{};
        h->lpData = reinterpret_cast<LPSTR>(header->data);
        h->dwBufferLength = header->byteLength;
        h->dwBytesRecorded = header->bytesRecorded;
        if (midiOutPrepareHeader(out(), h, sizeof(MIDIHDR)) != MMSYSERR_NOERROR) {
            delete h;
            return false;
        }
        header->deviceHeader = h;
        return true;
    }

    bool unprepare(MidiStreamHeader* header) override {
        MIDIHDR* h = static_cast<MIDIHDR*>(header->deviceHeader);
        // When unprepare fails, as it does while the device still holds the buffer, the header
        // stays attached and can be unprepared later.
        if (!h || midiOutUnprepareHeader(out(), h, sizeof(MIDIHDR)) != MMSYSERR_NOERROR) return false;
        delete h;
        header->deviceHeader = nullptr;
        return true;
    }

    bool queue(MidiStreamHeader* header) override {
        MIDIHDR* h = static_cast<MIDIHDR*>(header->deviceHeader);
        // A buffer that was never prepared, or is already unprepared, has no device header and is
        // refused.
        return h && midiStreamOut(handle_, h, sizeof(MIDIHDR)) == MMSYSERR_NOERROR;
    }

    bool restart() override { return midiStreamRestart(handle_) == MMSYSERR_NOERROR; }
    bool pause() override { return midiStreamPause(handle_) == MMSYSERR_NOERROR; }
    bool stop() override { return midiStreamStop(handle_) == MMSYSERR_NOERROR; }
    // Sent at once rather than through the stream's timing, and its result is ignored.
    void shortMessage(uint32_t message) override { midiOutShortMsg(out(), message); }

    void close() override {
        midiStreamClose(handle_);
        handle_ = nullptr;
    }

private:
    // The midiOut functions accept a stream handle, so prepare, unprepare and short messages all
    // use it through this cast.
    HMIDIOUT out() const { return reinterpret_cast<HMIDIOUT>(handle_); }

    // Runs on the platform's thread: only the count of returned buffers moves.
    static void CALLBACK deviceCallback(HMIDIOUT, UINT message, DWORD_PTR instance, DWORD_PTR, DWORD_PTR) {
        // Other messages, such as open and close, are ignored.
        if (message == MOM_DONE) reinterpret_cast<MidiStreamOutSink*>(instance)->onDone_();
    }

    HMIDISTRM handle_ = nullptr;
    MidiDoneCallback onDone_ = nullptr;
};
}  // namespace

MidiStreamSink* systemMidiStreamSink() {
    // A static instance, so the this pointer given to the device stays valid for the whole
    // program.
    static MidiStreamOutSink sink;
    return &sink;
}
