// Appending to and removing from a packed colour sequence.
#include "game/widgets/colour_queue.h"

#include <algorithm>

const uint8_t gPaletteColourOrder[kPaletteColumns] = {1, 2, 4, 3, 6, 5, 7};

void appendQueueColour(ColourSequence& s, uint8_t& length, int limit, int colour) {
    limit = std::clamp(limit, 1, kMaxQueueLength);
    while (length >= limit) {
        s >>= kColourBits;
        --length;
    }
    const int shift = kColourBits * length;
    s = (s & ~(ColourSequence(0xF) << shift)) | (ColourSequence(colour & 0xF) << shift);
    ++length;
}

void removeQueueColour(ColourSequence& s, uint8_t& length, int index) {
    if (index < 0 || index >= length) return;
    const int shift = kColourBits * index;
    const ColourSequence below = s & ((ColourSequence(1) << shift) - 1);
    // Shifting a 32-bit word by 32 is undefined: the last place has nothing above it.
    const ColourSequence above = index + 1 < kMaxQueueLength ? (s >> (shift + kColourBits)) << shift : 0;
    s = below | above;
    --length;
}
