// Writing WAVE files the game's loader reads: "fmt " first, then "data", nothing else.
#pragma once

#include <cstdint>
#include <vector>

std::vector<uint8_t> pcmWaveFile(const std::vector<int16_t>& values, uint32_t rate);      // mono 16-bit
std::vector<uint8_t> msAdpcmWaveFile(const std::vector<int16_t>& values, uint32_t rate);  // mono MS-ADPCM
