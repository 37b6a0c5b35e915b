// Selection of the wave-output device the mixer opens.
#include "audio/pcm_sink.h"

namespace {
PcmSink* gPcmSink = nullptr;
}

PcmSink* currentPcmSink() { return gPcmSink ? gPcmSink : systemPcmSink(); }

void setPcmSink(PcmSink* sink) { gPcmSink = sink; }
