// An arrow that the player places on a junction to steer the colours of its set.
#pragma once

#include <cstdint>

#include "model/checksum.h"
#include "model/level_object.h"

class ByteStream;
class GuiElement;

// The colour sets of a puzzle's arrows, red (1) to white (7): one swatch each in the editor.
inline constexpr int kFirstPuzzleColourSet = 1, kLastPuzzleColourSet = 7;

struct ArrowPiece : LevelObjectHeader {
    int32_t colourSet = -1;                // the car colours it steers, 1..7 (8 in the timed mode)
    GuiElement* spriteElement = nullptr;   // its image in the arrow toolbar; run time only

    ArrowPiece();
    static ArrowPiece* read(ByteStream& stream);  // null when the stream runs short
    void write(ByteStream& stream) const;
    static int storedSize() { return 2; }
    ArrowPiece* clone() const;
    void addToChecksum(ProductSumChecksum& check) const;
    void mirror();
    bool isPlaced() const { return tileX != kUnsetByte; }
    bool admitsColour(int colour) const { return (colourSet & colour) == colour; }
    bool steersPuzzleColours() const {
        return colourSet >= kFirstPuzzleColourSet && colourSet <= kLastPuzzleColourSet;
    }
};
