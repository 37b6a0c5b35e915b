// The layout of a stored bitmap-font record, walked without building the font: where it
// ends and which textures its glyphs use. Shared by the decoder and the checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct FontRecordGlyph {
    int page;          // page index
    int code;          // character code on the page
    int textureIndex;  // entry of the font's texture table; negative: no image
};

struct FontRecordLayout {
    size_t length = 0;     // bytes the record takes
    int textureCount = 0;  // T: image indexes that follow the record
    std::vector<FontRecordGlyph> glyphs;
    size_t cutAt = 0;                 // when the walk fails: the offset of the field that does not fit
    const char* cutInside = nullptr;  // and what that field belongs to ("a glyph", ...)
};

// Walks the record at the start of data; false when it runs past size (see cutAt).
bool walkFontRecord(const uint8_t* data, size_t size, FontRecordLayout* layout);
