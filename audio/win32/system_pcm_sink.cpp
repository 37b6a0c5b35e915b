// The wave-output device of Windows: waveOut with a function callback.
#include <windows.h>
#include <mmsystem.h>

#include "audio/pcm_sink.h"

namespace {
// Each PcmBuffer must be prepared before it is written, because write refuses a buffer that has no
// device header.
class WaveOutSink final : public PcmSink {
public:
    int deviceCount() override { return static_cast<int>(waveOutGetNumDevs()); }

    bool open(const PcmFormat& f, PcmDoneCallback done) override {
        onDone_ = done;
        WAVEFORMATEX format = {};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = f.channels;
        format.nSamplesPerSec = f.samplesPerSecond;
        format.wBitsPerSample = f.bitsPerSample;
        // Bytes per frame: mono 16-bit gives 2, so at 22050 Hz the average is 44100 bytes a
        // second.
        format.nBlockAlign = static_cast<WORD>(f.channels * f.bitsPerSample / 8);
        format.nAvgBytesPerSec = format.nBlockAlign * f.samplesPerSecond;
        // WAVE_MAPPER lets Windows choose a device that plays this format; this becomes the
        // callback instance.
        return waveOutOpen(&handle_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(&WaveOutSink::deviceCallback),
                           reinterpret_cast<DWORD_PTR>(this), CALLBACK_FUNCTION) == MMSYSERR_NOERROR;
    }

    bool prepare(PcmBuffer* b) override {
        WAVEHDR* h = new WAVEHDR{};
        h->lpData = reinterpret_cast<LPSTR>(b->samples);
        h->dwBufferLength = b->byteLength;
        // dwUser carries the buffer's address, so the callback can report which PcmBuffer
        // finished.
        h->dwUser = reinterpret_cast<DWORD_PTR>(b);
        // On failure the header is deleted at once and deviceHeader is left as it was.
        if (waveOutPrepareHeader(handle_, h, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
            delete h;
            return false;
        }
        b->deviceHeader = h;
        return true;
    }

    bool unprepare(PcmBuffer* b) override {
        WAVEHDR* h = static_cast<WAVEHDR*>(b->deviceHeader);
        // A failed unprepare, as while the device still plays the buffer, leaves the header
        // attached for a later try.
        if (!h || waveOutUnprepareHeader(handle_, h, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return false;
        delete h;
        b->deviceHeader = nullptr;
        return true;
    }

    bool write(PcmBuffer* b) override {
        WAVEHDR* h = static_cast<WAVEHDR*>(b->deviceHeader);
        return h && waveOutWrite(handle_, h, sizeof(WAVEHDR)) == MMSYSERR_NOERROR;
    }

    void restart() override { waveOutRestart(handle_); }
    // Stops playback and hands back every queued buffer, each with its own done report through the
    // callback.
    void reset() override { waveOutReset(handle_); }

    void close() override {
        waveOutClose(handle_);
        handle_ = nullptr;
    }

private:
    // Runs on the device's thread: no waveOut calls are allowed here, only the report.
    static void CALLBACK deviceCallback(HWAVEOUT, UINT message, DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR) {
        if (message != WOM_DONE) return;
        WaveOutSink* self = reinterpret_cast<WaveOutSink*>(instance);
        // For WOM_DONE, param1 is the header of the buffer that finished.
        const WAVEHDR* h = reinterpret_cast<const WAVEHDR*>(param1);
        self->onDone_(reinterpret_cast<PcmBuffer*>(h->dwUser));
    }

    HWAVEOUT handle_ = nullptr;
    PcmDoneCallback onDone_ = nullptr;
};
}  // namespace

PcmSink* systemPcmSink() {
    // Static, so the this pointer held by the device stays valid for the whole program.
    static WaveOutSink sink;
    return &sink;
}
