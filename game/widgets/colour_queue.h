// Editing the colour sequences of a car-port: colours packed 4 bits each, oldest first.
#pragma once

#include <cstdint>

#include "model/board_types.h"

inline constexpr int kMaxQueueLength = 8;  // colours a sequence word holds
inline constexpr int kColourBits = 4;

// The palette columns' colours: red, green, blue, yellow, cyan, magenta, white.
inline constexpr int kPaletteColumns = 7;
extern const uint8_t gPaletteColourOrder[kPaletteColumns];

inline int queueColour(ColourSequence s, int index) { return int((s >> (kColourBits * index)) & 0xF); }
// Appends a colour; a full queue (length at limit, which is at most 8) drops its oldest first.
void appendQueueColour(ColourSequence& s, uint8_t& length, int limit, int colour);
// Removes the colour at index; the later ones move down one place.
void removeQueueColour(ColourSequence& s, uint8_t& length, int index);
