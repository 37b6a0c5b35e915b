// The host build has no wave-output device: the mixer runs its logic and stays silent.
#include "audio/pcm_sink.h"

namespace {
class NoPcmDevice final : public PcmSink {
public:
    int deviceCount() override { return 0; }
    bool open(const PcmFormat&, PcmDoneCallback) override { return false; }
    bool prepare(PcmBuffer*) override { return false; }
    bool unprepare(PcmBuffer*) override { return false; }
    bool write(PcmBuffer*) override { return false; }
    void restart() override {}
    void reset() override {}
    void close() override {}
};
}  // namespace

PcmSink* systemPcmSink() {
    static NoPcmDevice sink;
    return &sink;
}
