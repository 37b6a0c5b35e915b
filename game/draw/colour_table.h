// The colours of cars and their signs: entries by car colour, then the same more saturated.
#pragma once

#include "render/render_types.h"

inline constexpr int kColourTableSize = 22;
inline constexpr int kSaturatedColourOffset = 11;  // entry c + 11 tints a bonus car of colour c

// Entry 8, the emergency colour, is animated by the game while it runs.
extern ArgbColour gColourTable[kColourTableSize];

// Colour index c of the table with its alpha replaced; black for an index outside it.
ArgbColour colourWithAlpha(int c, int alpha);
