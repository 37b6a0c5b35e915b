// Font atlas: renders the characters of an 8-bit font from a TrueType file with FreeType
// into one glyph texture page and the glyph records of the game's font record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/bitmap_font.h"

// Glyph source positions are single bytes: every glyph of a page lies within 256 x 256 texels.
inline constexpr int kFontPageSize = 256;

struct AtlasGlyph {
    uint8_t code;  // 8-bit character code (Latin-1)
    Glyph glyph;
};

struct FontAtlas {
    int lineHeight = 0;
    std::vector<AtlasGlyph> glyphs;  // by ascending code
    std::vector<uint8_t> rgba;       // kFontPageSize x kFontPageSize, white with coverage as alpha
};

// The characters a game font carries: printable ASCII and the Latin-1 letters.
std::vector<uint8_t> gameFontCharacters();

// Renders the characters at pixelSize. False with a message in error when the font cannot
// be read or the glyphs do not fit one page or the record's byte fields.
bool buildFontAtlas(const std::string& ttfPath, int pixelSize, const std::vector<uint8_t>& codes, FontAtlas* out,
                    std::string* error);

// The font record the game's BitmapFont::load reads (little-endian, one texture, page 0).
std::vector<uint8_t> encodeFontRecord(const FontAtlas& atlas);
