// walkFontRecord: the stored font record read the way BitmapFont::load reads it.
#include "tools/gui_font_record.h"

#include "render/bitmap_font.h"

namespace {
constexpr size_t kFontHeadBytes = 4;  // line height (2), texture count, page count
constexpr size_t kPageHeadBytes = 2;  // page index, glyph count

// A count byte where 0 stands for 256.
int countOf(uint8_t stored) { return stored == 0 ? 256 : stored; }
}  // namespace

bool walkFontRecord(const uint8_t* data, size_t size, FontRecordLayout* layout) {
    *layout = FontRecordLayout();
    auto cutShort = [&](size_t at, const char* what) {
        layout->cutAt = at;
        layout->cutInside = what;
        return false;
    };
    if (size < kFontHeadBytes) return cutShort(size, "its head");
    layout->textureCount = data[2];
    const int pageCount = countOf(data[3]);
    size_t at = kFontHeadBytes;
    for (int p = 0; p < pageCount; ++p) {
        if (size - at < kPageHeadBytes) return cutShort(at, "a page head");
        const int page = data[at];
        const int glyphCount = countOf(data[at + 1]);
        at += kPageHeadBytes;
        for (int g = 0; g < glyphCount; ++g) {
            if (size - at < size_t(kStoredGlyphBytes)) return cutShort(at, "a glyph");
            layout->glyphs.push_back({page, data[at], int8_t(data[at + 1])});
            at += kStoredGlyphBytes;
        }
    }
    layout->length = at;
    return true;
}
