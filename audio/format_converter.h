// Whole-buffer conversion between wave formats (the platform's codecs and resamplers).
#pragma once

#include <cstdint>
#include <vector>

#include "audio/wave_format.h"

class FormatConverter {
public:
    virtual ~FormatConverter() = default;
    // Converts all of data from source to destination into out; false when it cannot.
    virtual bool convert(const WaveFormat& source, const WaveFormat& destination, const uint8_t* data,
                         uint32_t size, std::vector<uint8_t>& out) = 0;
};

FormatConverter* systemFormatConverter();          // the platform's own
FormatConverter* currentFormatConverter();         // what the wave loader uses
void setFormatConverter(FormatConverter* converter);  // null restores the platform's own
