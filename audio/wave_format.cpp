// The wave formats the loader converts to.
#include "audio/wave_format.h"

WaveFormat pcm16Format(uint16_t channels, uint32_t samplesPerSecond) {
    // Two bytes per 16-bit sample per channel: stereo gives 4, so at 44100 Hz it averages 176400
    // bytes a second.
    const uint16_t blockAlign = static_cast<uint16_t>(channels * 2);
    return {kWaveFormatPcm, channels, samplesPerSecond, blockAlign * samplesPerSecond, blockAlign, 16, {}};
}

WaveFormat mixerSampleFormat() { return pcm16Format(1, kMixerSampleRate); }
