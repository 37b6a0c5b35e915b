// Loading WAVE files (PCM or MS-ADPCM) into mixer samples through the format converter.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/wave_format.h"

class ByteStream;
class SoundSample;

// One WAVE file from the stream's position, as mono 16-bit 22050 Hz; null when it cannot be read.
SoundSample* loadSoundSample(ByteStream& stream);
// The format record and the sample data of one WAVE file; false for anything malformed.
bool parseWaveFile(ByteStream& stream, WaveFormat& format, std::vector<uint8_t>& data);
// The whole of data converted from source to destination as a sample; null on failure.
SoundSample* convertWithAcm(const WaveFormat& source, const WaveFormat& destination, const uint8_t* data,
                            uint32_t size);
