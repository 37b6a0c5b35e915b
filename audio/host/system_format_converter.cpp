// The host build converts in software.
#include "audio/format_converter.h"
#include "audio/software_converter.h"

FormatConverter* systemFormatConverter() {
    static SoftwareConverter converter;
    return &converter;
}
