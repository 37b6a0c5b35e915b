// The colour table's values: grey, the red-green-blue mixes, white and the emergency red.
#include "game/draw/colour_table.h"

ArgbColour gColourTable[kColourTableSize] = {
    0xFF9A9A9A, 0xFFE03C32, 0xFF3CC83C, 0xFFF0D232, 0xFF3C64E6, 0xFFD250D2, 0xFF3CD2D2,
    0xFFF4F4F4, 0xFFFF2020, 0xFF9A9A9A, 0xFF9A9A9A,
    0xFF808080, 0xFFFF1400, 0xFF14FF14, 0xFFFFE600, 0xFF1446FF, 0xFFFF1EFF, 0xFF00FFFF,
    0xFFFFFFFF, 0xFFFF0000, 0xFF808080, 0xFF808080,
};

ArgbColour colourWithAlpha(int c, int alpha) {
    const ArgbColour rgb = c >= 0 && c < kColourTableSize ? gColourTable[c] & 0xFFFFFFu : 0u;
    return (ArgbColour(alpha & 255) << 24) | rgb;
}
