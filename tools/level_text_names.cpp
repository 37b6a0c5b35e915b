// The words and symbols of the level text.
#include "tools/level_text_names.h"

#include <cstring>

namespace {

// By tile code: roads drawn with box-drawing lines, car-port dead ends as half lines open
// towards the street, the one-way three-arm shapes with double lines.
constexpr const char* kTileSymbols[kTileCodeCount] = {
    ".", "│", "─", "└", "┘", "┌", "┐", "├", "┬", "┤", "┴", "┼",
    "╵", "╶", "╷", "╴", "○", "╟", "╤", "╢", "╧", "x", "y", "z",
};
// Indexed by direction 0..3; directionName checks the range itself before it reads the array.
constexpr const char* kDirectionNames[] = {"east", "south", "west", "north"};
// Indexed by colour; colourName accepts 0 through CarColour::Highest, so this list has to keep at
// least that many names, in colour order.
constexpr const char* kColourNames[] = {"grey", "red", "green", "yellow", "blue",
                                        "magenta", "cyan", "white", "emergency"};

// Returns the index of the first entry equal to name, or -1 when no entry is.
template <size_t N>
int indexOf(const char* const (&names)[N], const std::string& name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

// A code at or past kTileCodeCount gives null instead of reading past the table.
const char* tileSymbol(TileCode code) { return code < kTileCodeCount ? kTileSymbols[code] : nullptr; }
// Symbols are compared as whole UTF-8 strings, so the caller cuts out one complete character
// first; the parser does this with nextCharacter.
int tileCodeOfSymbol(const std::string& symbol) { return indexOf(kTileSymbols, symbol); }

const char* directionName(int direction) {
    return direction >= 0 && direction < 4 ? kDirectionNames[direction] : nullptr;
}
int directionOfName(const std::string& name) { return indexOf(kDirectionNames, name); }

const char* colourName(int colour) {
    return colour >= 0 && colour <= CarColour::Highest ? kColourNames[colour] : nullptr;
}
int colourOfName(const std::string& name) { return indexOf(kColourNames, name); }

// Bytes below 0x80 pass unchanged, and each other byte becomes a two-byte sequence for the code
// point of the same value; for example, byte 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
std::string textToUtf8(const char* bytes, int length) {
    std::string out;
    for (int i = 0; i < length; ++i) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

// The inverse of textToUtf8. Only lead bytes 0xC2 and 0xC3 with a continuation byte are accepted,
// and together they rebuild the byte, so C3 A9 gives (3<<6)|0x29 = 0xE9. Any other non-ASCII byte
// returns false and leaves *bytes partly filled.
bool utf8ToText(const std::string& utf8, std::string* bytes) {
    bytes->clear();
    for (size_t i = 0; i < utf8.size(); ++i) {
        const uint8_t b = static_cast<uint8_t>(utf8[i]);
        if (b < 0x80) {
            *bytes += static_cast<char>(b);
        } else if ((b == 0xC2 || b == 0xC3) && i + 1 < utf8.size() &&
                   (static_cast<uint8_t>(utf8[i + 1]) & 0xC0) == 0x80) {
            *bytes += static_cast<char>(((b & 0x03) << 6) | (static_cast<uint8_t>(utf8[++i]) & 0x3F));
        } else {
            return false;
        }
    }
    return true;
}
