// A format converter in plain code: MS-ADPCM decoding, PCM sample size, channel and rate changes.
#pragma once

#include "audio/format_converter.h"

class SoftwareConverter final : public FormatConverter {
public:
    bool convert(const WaveFormat& source, const WaveFormat& destination, const uint8_t* data, uint32_t size,
                 std::vector<uint8_t>& out) override;
};
