// Font atlas: FreeType rendering, shelf packing into one page, and the font record's bytes.
#include "tools/font_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace {
constexpr int kGlyphGap = 1;  // transparent texels between glyphs, so filtering never bleeds

// One glyph as FreeType drew it. top is measured downward from the line's ascender, left from the
// pen position, and advance is in whole pixels.
struct RenderedGlyph {
    uint8_t code;
    int left, top, advance, width, height;
    std::vector<uint8_t> coverage;  // width x height
};

// The font record stores the x and y offsets as single signed bytes.
bool fitsSignedByte(int v) { return v >= -128 && v <= 127; }

// The bitmap's coverage, 0..255 per texel. Bitmap fonts give rows of 1 bit per texel (pitch
// about width / 8), outlines rows of bytes; rows are pitch bytes apart either way.
bool readCoverage(const FT_Bitmap& bm, std::vector<uint8_t>* coverage) {
    // The absolute pitch is the byte distance between stored rows. Each row is expanded into width
    // coverage bytes.
    const int width = int(bm.width), rows = int(bm.rows), pitch = bm.pitch < 0 ? -bm.pitch : bm.pitch;
    coverage->assign(size_t(width) * size_t(rows), 0);
    for (int y = 0; y < rows; ++y) {
        const unsigned char* row = bm.buffer + size_t(y) * size_t(pitch);
        for (int x = 0; x < width; ++x) {
            uint8_t& out = (*coverage)[size_t(y) * size_t(width) + size_t(x)];
            // In 1-bit rows the high bit is the leftmost texel: for example, x = 10 reads byte 1
            // under mask 0x20. Grey bitmaps with fewer than 256 levels are scaled so that their
            // top level becomes 255. Any other pixel mode fails.
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                out = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                out = bm.num_grays == 256 ? row[x] : uint8_t(row[x] * 255 / (bm.num_grays > 1 ? bm.num_grays - 1 : 1));
            else
                return false;
        }
    }
    return true;
}

// Owns the FreeType library and face and frees them on every return from buildFontAtlas, including
// the early error returns. The face is freed before the library it came from.
class FreeTypeFace {
public:
    ~FreeTypeFace() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};
}  // namespace

// 0x20..0x7E gives 95 codes and 0xC0..0xFF gives 64, so there are 159 codes in ascending order.
std::vector<uint8_t> gameFontCharacters() {
    std::vector<uint8_t> codes;
    for (int c = 0x20; c <= 0x7E; ++c) codes.push_back(uint8_t(c));
    for (int c = 0xC0; c <= 0xFF; ++c) codes.push_back(uint8_t(c));
    return codes;
}

// First renders every code the font has, skipping codes it lacks or cannot load, and checks each
// glyph against the record's byte fields. It then packs the inked glyphs onto shelves of the
// single page. Any failure returns false with error set.
bool buildFontAtlas(const std::string& ttfPath, int pixelSize, const std::vector<uint8_t>& codes, FontAtlas* out,
                    std::string* error) {
    FreeTypeFace ft;
    if (FT_Init_FreeType(&ft.library) || FT_New_Face(ft.library, ttfPath.c_str(), 0, &ft.face)) {
        *error = "cannot read the font " + ttfPath;
        return false;
    }
    if (pixelSize <= 0 || FT_Set_Pixel_Sizes(ft.face, 0, FT_UInt(pixelSize))) {
        *error = "the font has no size " + std::to_string(pixelSize);
        return false;
    }
    // FreeType size metrics are 26.6 fixed point, so >> 6 keeps whole pixels. The ascender turns
    // each glyph's bitmap_top into a distance down from the top of the line.
    const int ascender = int(ft.face->size->metrics.ascender >> 6);
    out->lineHeight = int(ft.face->size->metrics.height >> 6);

    std::vector<RenderedGlyph> rendered;
    for (uint8_t code : codes) {
        // Latin-1 codes are the Unicode code points of the same number.
        if (FT_Get_Char_Index(ft.face, code) == 0) continue;
        if (FT_Load_Char(ft.face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL)) continue;
        const FT_GlyphSlot slot = ft.face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        // The advance is rounded to the nearest pixel: 416/64 = 6.5 gives (416 + 32) >> 6 = 7.
        RenderedGlyph g{code, slot->bitmap_left, ascender - slot->bitmap_top, int((slot->advance.x + 32) >> 6),
                        int(bm.width), int(bm.rows), {}};
        if (!readCoverage(bm, &g.coverage)) {
            *error = "glyph " + std::to_string(code) + " has a pixel format other than 1-bit or 8-bit grey";
            return false;
        }
        // Limits left and top to a signed byte and advance to 0..255. Width and height must not
        // exceed the page.
        if (!fitsSignedByte(g.left) || !fitsSignedByte(g.top) || g.advance < 0 || g.advance > 255 ||
            g.width > kFontPageSize || g.height > kFontPageSize) {
            *error = "glyph " + std::to_string(code) + " does not fit the font record at this size";
            return false;
        }
        rendered.push_back(std::move(g));
    }

    // Shelves of glyphs sorted by height fill the page with little waste.
    std::vector<size_t> order(rendered.size());
    // order lists indices into rendered. The stable sort puts the tallest glyphs first and keeps
    // code order among glyphs of equal height.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rendered[a].height > rendered[b].height; });
    // The page starts with every channel at zero, so any texel no glyph covers is fully
    // transparent.
    out->rgba.assign(size_t(kFontPageSize) * kFontPageSize * 4, 0);
    out->glyphs.clear();
    // placed is indexed like rendered, not like the packing order, so glyphs ends up in the order
    // of codes.
    std::vector<AtlasGlyph> placed(rendered.size());
    int x = 0, y = 0, shelfHeight = 0;
    // Glyphs are placed left to right. When the next glyph would cross the right edge, a new shelf
    // starts below the tallest glyph of the current shelf plus the gap. For example, a shelf at y
    // = 0 with height 14 moves the next shelf to y = 15.
    for (size_t i : order) {
        const RenderedGlyph& g = rendered[i];
        // textureIndex -1 marks a glyph without texels. Only glyphs that are placed get texture 0.
        Glyph record{-1, int8_t(g.left), int8_t(g.top), 0, 0, uint8_t(g.width), uint8_t(g.height), uint8_t(g.advance)};
        if (g.width > 0 && g.height > 0) {
            if (x + g.width > kFontPageSize) {
                x = 0;
                y += shelfHeight + kGlyphGap;
                shelfHeight = 0;
            }
            // Running past the bottom fails the whole atlas; there is no second page.
            if (y + g.height > kFontPageSize) {
                *error = "the glyphs at size " + std::to_string(pixelSize) + " do not fit one 256 x 256 page";
                return false;
            }
            record.textureIndex = 0;
            record.sourceX = uint8_t(x);
            record.sourceY = uint8_t(y);
            for (int gy = 0; gy < g.height; ++gy)
                for (int gx = 0; gx < g.width; ++gx) {
                    uint8_t* p = &out->rgba[(size_t(y + gy) * kFontPageSize + size_t(x + gx)) * 4];
                    // Every covered texel is white, and the glyph's shape is carried only by
                    // alpha.
                    p[0] = p[1] = p[2] = 255;
                    p[3] = g.coverage[size_t(gy) * g.width + gx];
                }
            x += g.width + kGlyphGap;
            shelfHeight = std::max(shelfHeight, g.height);
        } else {
            record.width = record.height = 0;  // a blank, such as the space: it only advances
        }
        placed[i] = {g.code, record};
    }
    out->glyphs = std::move(placed);
    return true;
}

// The header is six bytes: the line height as a little-endian int16, the texture count, the page
// count, the page index and the glyph count. Then come nine bytes per glyph. For example, 159
// glyphs give 6 + 1431 = 1437 bytes.
std::vector<uint8_t> encodeFontRecord(const FontAtlas& atlas) {
    const int16_t lineHeight = int16_t(atlas.lineHeight);
    std::vector<uint8_t> b = {uint8_t(lineHeight & 0xFF), uint8_t((lineHeight >> 8) & 0xFF),
                              1,  // texture count
                              1,  // page count
                              0,  // page index
                              uint8_t(atlas.glyphs.size() & 0xFF)};  // 256 is stored as 0
    for (const AtlasGlyph& a : atlas.glyphs) {
        const Glyph& g = a.glyph;
        // Each glyph is stored as: code, texture, advance, x offset, y offset, source x, source y,
        // width, height. The signed offsets are stored as their two's-complement bytes.
        b.insert(b.end(), {a.code, uint8_t(g.textureIndex), g.advance, uint8_t(g.xOffset), uint8_t(g.yOffset),
                           g.sourceX, g.sourceY, g.width, g.height});
    }
    return b;
}
