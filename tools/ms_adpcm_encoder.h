// Encoding mono 16-bit PCM as MS-ADPCM blocks, for the data build's compressed sounds.
#pragma once

#include <cstdint>
#include <vector>

// Whole blocks of blockAlign bytes; the last block is padded with silence.
std::vector<uint8_t> encodeMsAdpcm(const std::vector<int16_t>& values, int blockAlign);
