// Format conversion on Windows: one non-real-time stream of the Audio Compression Manager.
#include <windows.h>
#include <mmsystem.h>
#include <mmreg.h>
#include <msacm.h>

#include <cstring>

#include "audio/format_converter.h"

namespace {
// Lets formatRecord copy the struct byte for byte as the 18 fixed bytes counted by
// kWaveFormatBaseSize.
static_assert(sizeof(WAVEFORMATEX) == 18, "the stored record is a packed WAVEFORMATEX");

// The record as ACM takes it: WAVEFORMATEX followed by its extra bytes.
std::vector<uint8_t> formatRecord(const WaveFormat& f) {
    // The fixed fields come first and the extra bytes after them, in one buffer; cbSize tells ACM
    // how many follow.
    std::vector<uint8_t> record(sizeof(WAVEFORMATEX) + f.extra.size());
    WAVEFORMATEX w;
    w.wFormatTag = f.formatTag;
    w.nChannels = f.channels;
    w.nSamplesPerSec = f.samplesPerSecond;
    w.nAvgBytesPerSec = f.averageBytesPerSecond;
    w.nBlockAlign = f.blockAlign;
    w.wBitsPerSample = f.bitsPerSample;
    w.cbSize = static_cast<WORD>(f.extra.size());
    std::memcpy(record.data(), &w, sizeof w);
    if (!f.extra.empty()) std::memcpy(record.data() + sizeof w, f.extra.data(), f.extra.size());
    return record;
}

class AcmConverter final : public FormatConverter {
public:
    bool convert(const WaveFormat& source, const WaveFormat& destination, const uint8_t* data, uint32_t size,
                 std::vector<uint8_t>& out) override {
        // Both records are rebuilt on each call, and the stream is opened and closed within it, so
        // no conversion state outlives the call.
        std::vector<uint8_t> from = formatRecord(source), to = formatRecord(destination);
        HACMSTREAM stream = nullptr;
        // A null driver lets ACM pick any driver that converts this pair of formats; if none
        // opens, false comes back with out untouched.
        if (acmStreamOpen(&stream, nullptr, reinterpret_cast<LPWAVEFORMATEX>(from.data()),
                          reinterpret_cast<LPWAVEFORMATEX>(to.data()), nullptr, 0, 0,
                          ACM_STREAMOPENF_NONREALTIME) != MMSYSERR_NOERROR)
            return false;
        bool ok = false;
        DWORD outSize = 0;
        // ACM estimates how many destination bytes size source bytes need; an estimate of zero
        // ends in failure.
        if (acmStreamSize(stream, size, &outSize, ACM_STREAMSIZEF_SOURCE) == MMSYSERR_NOERROR && outSize > 0) {
            out.assign(outSize, 0);
            ACMSTREAMHEADER h = {};
            h.cbStruct = sizeof h;
            h.pbSrc = const_cast<LPBYTE>(data);
            h.cbSrcLength = size;
            h.pbDst = out.data();
            h.cbDstLength = outSize;
            if (acmStreamPrepareHeader(stream, &h, 0) == MMSYSERR_NOERROR) {
                // START and END: the whole sound in one call, with no tail held back.
                ok = acmStreamConvert(stream, &h, ACM_STREAMCONVERTF_START | ACM_STREAMCONVERTF_END) == MMSYSERR_NOERROR;
                // Only the bytes the conversion actually wrote are kept, which can be fewer than
                // the estimate.
                out.resize(h.cbDstLengthUsed);
                // The header is released before the stream closes, whether or not the conversion
                // succeeded.
                acmStreamUnprepareHeader(stream, &h, 0);
            }
        }
        acmStreamClose(stream, 0);
        // After the stream has opened, every failure leaves out empty for the caller.
        if (!ok) out.clear();
        return ok;
    }
};
}  // namespace

FormatConverter* systemFormatConverter() {
    // One converter serves the whole program and keeps nothing between calls.
    static AcmConverter converter;
    return &converter;
}
