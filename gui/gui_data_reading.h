// The signed 16-bit field that GUI records are mostly made of.
#pragma once

#include <cstdint>

#include "core/byte_stream.h"

// Throws IOException (as a pointer) when the stream is cut short.
inline int16_t readGuiInt16(ByteStream& s) { return static_cast<int16_t>(s.readU16()); }
