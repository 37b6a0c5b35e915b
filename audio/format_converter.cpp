// Selection of the format converter the wave loader uses.
#include "audio/format_converter.h"

namespace {
FormatConverter* gFormatConverter = nullptr;
}

FormatConverter* currentFormatConverter() { return gFormatConverter ? gFormatConverter : systemFormatConverter(); }

void setFormatConverter(FormatConverter* converter) { gFormatConverter = converter; }
