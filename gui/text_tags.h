// Tags in GUI texts ([B], [b], [I], [i], [#], [#hhhh]) and the style bytes they stand for.
#pragma once

#include <string>

#include "render/render_types.h"

// Style bytes written for the tags; to the font they are ordinary characters.
namespace StyleCode {
inline constexpr char Bold = 0x0C;
inline constexpr char BoldOff = 0x08;
inline constexpr char Italic = 0x03;
inline constexpr char ItalicOff = 0x02;
inline constexpr char Colour = 0x10;  // followed by one colour byte
}  // namespace StyleCode

// Copies text without its tags into out. A known tag becomes its style code unless plain is
// set; colour is what [#] stands for. Returns whether any style code was written.
bool expandTextTags(const char* text, ArgbColour colour, bool plain, std::string* out);
