// The words and symbols of the level text: tile symbols, directions, colours, 8-bit texts.
#pragma once

#include <cstdint>
#include <string>

#include "model/board_types.h"

// The grid symbol of a tile code (UTF-8), and the code of a symbol; -1 when it is none.
const char* tileSymbol(TileCode code);
int tileCodeOfSymbol(const std::string& symbol);

// "east", "south", "west", "north" for 0..3; null otherwise.
const char* directionName(int direction);
int directionOfName(const std::string& name);  // -1 when it is none

// "grey", "red", ... "white", "emergency" for 0..8; null otherwise.
const char* colourName(int colour);
int colourOfName(const std::string& name);  // -1 when it is none

// Texts are 8-bit in the game and UTF-8 in the source: byte b is the character U+00b.
std::string textToUtf8(const char* bytes, int length);
// False when a character lies above U+00FF or the UTF-8 is malformed.
bool utf8ToText(const std::string& utf8, std::string* bytes);
