// BitmapFont: loading with case fallback, glyph drawing and measuring.
#include "render/bitmap_font.h"

#include <cmath>

#include "core/byte_stream.h"
#include "render/renderer.h"

TextLine gTextLines[kMaxTextLines];
int gTextLineCount = 0;

namespace {
// Null text reads as an empty string, and unsigned bytes let codes 128-255 index the 256-entry
// glyph tables.
const unsigned char* bytesOf(const char* text) {
    return reinterpret_cast<const unsigned char*>(text ? text : "");
}

// Truncates toward zero: 10.7 gives 10, and -3.7 gives -3.
float wholePixels(float v) { return std::trunc(v); }
}  // namespace

BitmapFont::BitmapFont() = default;
BitmapFont::~BitmapFont() = default;

// Byte counts of 0 stand for 256, the one count a byte cannot hold. A later page with the same
// index replaces the earlier one, and a repeated glyph code replaces its earlier glyph. Stored
// byte 2 (advance) goes into the last Glyph field, because the struct keeps advance last.
void BitmapFont::load(ByteStream* s) {
    lineHeight = int16_t(s->readU16());
    textures.assign(s->readU8(), nullptr);
    int pageCount = int(s->readU8());
    if (pageCount == 0) pageCount = 256;
    for (int p = 0; p < pageCount; ++p) {
        const unsigned index = s->readU8();
        pages[index] = std::make_unique<GlyphPage>();
        GlyphPage& page = *pages[index];
        int glyphCount = int(s->readU8());
        if (glyphCount == 0) glyphCount = 256;
        for (int g = 0; g < glyphCount; ++g) {
            uint8_t b[kStoredGlyphBytes];
            s->read(b, kStoredGlyphBytes);
            page.glyphs[b[0]].reset(new Glyph{int8_t(b[1]), int8_t(b[3]), int8_t(b[4]), b[5], b[6], b[7], b[8], b[2]});
        }
    }
    // Fallback runs after every page is read, so only letters still missing get copies.
    applyCaseFallback();
}

// A font drawn in one case serves both: a letter missing in one case takes a copy of the other.
void BitmapFont::applyCaseFallback() {
    if (!pages[0]) return;
    auto& glyphs = pages[0]->glyphs;
    // The lowercase code is capital+32, for example 'A' (65) and 'a' (97). A copy is made only
    // when exactly one of the pair exists; when both exist, neither changes.
    auto pair = [&](int capital) {
        const int lower = capital + 32;
        if (!glyphs[lower] && glyphs[capital])
            glyphs[lower] = std::make_unique<Glyph>(*glyphs[capital]);
        else if (!glyphs[capital] && glyphs[lower])
            glyphs[capital] = std::make_unique<Glyph>(*glyphs[lower]);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c);
    // Codes 0xC0-0xDC are paired with 0xE0-0xFC by the same +32 offset.
    for (int c = 0xC0; c <= 0xDC; ++c) pair(c);
}

const Glyph* BitmapFont::glyphFor(unsigned char c) const { return pages[0] ? pages[0]->glyphs[c].get() : nullptr; }

// ---- drawing

void BitmapFont::drawGlyph(Renderer* r, const Pen& pen, const Glyph& g, float dy) const {
    // A glyph whose texture the resource set could not supply only advances.
    if (g.textureIndex < 0 || g.textureIndex >= int(textures.size())) return;
    Texture* t = textures[size_t(g.textureIndex)];
    if (!t) return;
    const float s = pen.scale;
    // Destination corners scale with the pen but the source rectangle does not. At pen (100,50),
    // scale 2, xOffset 1 and width 5, x runs from 102 to 112 over texels sourceX to sourceX+5.
    const float x1 = pen.x + g.xOffset * s, y1 = pen.y + g.yOffset * s + dy;
    const float x2 = pen.x + (g.xOffset + g.width) * s, y2 = pen.y + (g.yOffset + g.height) * s + dy;
    const float u1 = g.sourceX, v1 = g.sourceY, u2 = g.sourceX + g.width, v2 = g.sourceY + g.height;
    if (pen.tinted)
        r->drawSpriteTinted(t, pen.colour, x1, y1, x2, y2, u1, v1, u2, v2);
    else
        r->drawSprite(t, x1, y1, x2, y2, u1, v1, u2, v2);
}

// Draws up to count bytes (all when count is negative) from the pen; the run wobbles when the pen does.
void BitmapFont::drawRun(Renderer* r, Pen& pen, const unsigned char* text, int count) const {
    // A newline counts toward count and moves the pen down by lineHeight*scale. A byte with no
    // glyph is skipped with no advance and no wobble flip, while a space advances without
    // flipping, so the visible glyphs alternate up and down.
    for (int i = 0; text[i] && (count < 0 || i < count); ++i) {
        const unsigned char c = text[i];
        if (c == '\n') {
            pen.x = pen.startX;
            pen.y += lineHeight * pen.scale;
            continue;
        }
        const Glyph* g = glyphFor(c);
        if (!g) continue;
        drawGlyph(r, pen, *g, pen.wobble * pen.wobbleSign);
        pen.x += g->advance * pen.scale;
        if (c != ' ') pen.wobbleSign = -pen.wobbleSign;
    }
}

void BitmapFont::drawText(Renderer* r, const char* text, float x, float y) {
    // drawText always snaps to whole pixels; the scaled variants snap only at scale 1.
    Pen pen{wholePixels(x), wholePixels(y), wholePixels(x), 1.0f, false, 0};
    drawRun(r, pen, bytesOf(text), -1);
}

void BitmapFont::drawTextTinted(Renderer* r, ArgbColour colour, const char* text, float x, float y, int count) {
    Pen pen{wholePixels(x), wholePixels(y), wholePixels(x), 1.0f, true, colour};
    drawRun(r, pen, bytesOf(text), count);
}

void BitmapFont::drawTextScaled(Renderer* r, const char* text, float x, float y, float scale, int count) {
    if (!text) return;
    if (scale == 1.0f) x = wholePixels(x), y = wholePixels(y);
    Pen pen{x, y, x, scale, false, 0};
    drawRun(r, pen, bytesOf(text), count);
}

void BitmapFont::drawTextScaledTinted(Renderer* r, ArgbColour colour, const char* text, float x, float y,
                                      float scale, int count) {
    if (!text) return;
    if (scale == 1.0f) x = wholePixels(x), y = wholePixels(y);
    Pen pen{x, y, x, scale, true, colour};
    drawRun(r, pen, bytesOf(text), count);
}

// Glyphs are drawn wobble pixels lower and higher in turn, starting lower, and always tinted.
void BitmapFont::drawTextWobble(Renderer* r, ArgbColour colour, const char* text, float x, float y, float wobble,
                                float scale) {
    if (scale == 1.0f) x = wholePixels(x), y = wholePixels(y);
    Pen pen{x, y, x, scale, true, colour};
    pen.wobble = wobble;
    drawRun(r, pen, bytesOf(text), -1);
}

// ---- measuring

// Sum of advances over up to count characters (all when negative), the last glyph counting
// its width; when the count cuts the text short, a zero width keeps the advance.
float BitmapFont::measureRun(const unsigned char* text, int count, float scale) const {
    // For "ab" with a (advance 6, width 5) and b (advance 7, width 8), the sum is 13, plus 8-7,
    // giving 14. A trailing space of width 0 at the end of the text cancels its own advance.
    float sum = 0.0f;
    const Glyph* last = nullptr;
    int i = 0;
    for (; text[i] && (count < 0 || i < count); ++i)
        if (const Glyph* g = glyphFor(text[i])) {
            sum += g->advance * scale;
            last = g;
        }
    // A non-zero byte here means count stopped the loop before the terminator.
    const bool cutShort = text[i] != 0;
    if (last && !(cutShort && last->width == 0)) sum += (last->width - last->advance) * scale;
    return sum;
}

float BitmapFont::measure(const char* text) const { return measureRun(bytesOf(text), -1, 1.0f); }

float BitmapFont::measureScaled(const char* text, float scale) const { return measureRun(bytesOf(text), -1, scale); }

float BitmapFont::measurePrefix(const char* text, int count) const {
    // Needed because measureRun reads a negative count as "all".
    if (count <= 0) return 0.0f;
    return measureRun(bytesOf(text), count, 1.0f);
}

// Adds unscaled advances only, with no width correction for the last glyph, and returns how many
// characters fit. With width 10 and advances 4, 4, 4, the third makes 12, so the result is 2.
int BitmapFont::countFittingChars(const char* text, int width) const {
    const unsigned char* s = bytesOf(text);
    float sum = 0.0f;
    int i = 0;
    for (; s[i]; ++i) {
        if (const Glyph* g = glyphFor(s[i])) sum += g->advance;
        if (sum > float(width)) return i;
    }
    return i;
}
