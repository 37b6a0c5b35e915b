// Shortening a text to the width of its element with a trailing "...".
#pragma once

#include <string>

class BitmapFont;

// The text itself when it fits into width at scale; otherwise its longest prefix that fits
// in front of "..." (at most all but its last character), followed by "...". A one-character
// text keeps its character.
std::string fitWithEllipsis(const BitmapFont& font, float scale, const char* text, int width);
