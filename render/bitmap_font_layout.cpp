// BitmapFont layout: word wrapping into gTextLines, aligned drawing in a box, fitting a scale.
#include <cmath>

#include "render/bitmap_font.h"
#include "render/renderer.h"

namespace {
const unsigned char* bytesOf(const char* text) {
    return reinterpret_cast<const unsigned char*>(text ? text : "");
}

// Bytes 0x90-0x9F, 0xB0-0xBF, 0xD0-0xDF and 0xF0-0xFF carry the next byte with them: the
// pair is never split by a line break.
bool isLeadByte(unsigned char c) { return c >= 0x80 && (c & 0x10); }

// A box of height 0 never fits; this many 1/1.1 steps (a factor of about 2000) end the search.
constexpr int kMaxFitSteps = 80;
// 1/1.1, one step of the scale search.
constexpr float kFitStep = 0.9090909f;
}  // namespace

// Each pass lays out one line starting at p and scans to a newline or the terminator. When
// wrapping, it breaks at the last space once the width, or the width plus the glyph's overhang,
// passes the limit; that space belongs to no line. A single word wider than the limit stays
// unbroken. "ab\n" gives "ab" and a final empty line.
void BitmapFont::wrapLines(const char* textIn, float scale, float limit) const {
    const unsigned char* text = bytesOf(textIn);
    gTextLineCount = 0;
    int p = 0;
    // Text beyond the table's last line is not laid out.
    while (gTextLineCount < kMaxTextLines) {
        float width = 0.0f;
        // -1 keeps an empty line (a newline at p) from getting an overhang added.
        int last = -1;  // index of the character whose glyph ends the line
        int end = p;
        if (text[p] != '\n') {
            int space = -1;
            float widthAtSpace = 0.0f;
            int i = p;
            bool broken = false;
            for (; text[i] && text[i] != '\n'; ++i) {
                const unsigned char c = text[i];
                if (limit != 0.0f && c == ' ') {
                    space = i;
                    widthAtSpace = width;
                }
                if (const Glyph* g = glyphFor(c)) {
                    last = i;
                    width += g->advance * scale;
                    const bool tooWide =
                        width > limit || width + (g->width - g->advance) * scale > limit;
                    // A space at zero width, such as a leading space, is never a break point, so
                    // no empty line is made by breaking there.
                    if (limit != 0.0f && tooWide && space >= 0 && widthAtSpace > 0.0f) {
                        end = space;
                        width = widthAtSpace;
                        // The character before the space ends the line, and its overhang is added
                        // after the scan.
                        last = space - 1;
                        broken = true;
                        break;
                    }
                }
                // A newline is never carried: lines hold no newlines.
                if (limit != 0.0f && isLeadByte(c) && text[i + 1] && text[i + 1] != '\n') ++i;
            }
            if (!broken) end = i;
        }
        // The same last-glyph correction as measureRun: a zero-width last glyph keeps its advance.
        if (last >= p) {
            const Glyph* g = glyphFor(text[last]);
            if (g && g->width != 0) width += (g->width - g->advance) * scale;
        }
        const Glyph* first = glyphFor(text[p]);
        // The first glyph's xOffset is kept so drawBox can shift the line left and start its image
        // at the box edge.
        gTextLines[gTextLineCount++] = {width, float(p), float(end), first ? float(first->xOffset) : 0.0f};
        if (!text[end]) break;
        // Skips the space or newline that ended the line. For "ab\n\ncd" this gives "ab", an empty
        // line, then "cd".
        p = end + 1;
    }
}

void BitmapFont::drawBox(Renderer* r, const char* textIn, int count, ArgbColour colour, int flags, float x,
                         float y, float w, float h, float scale, const int* wobble) {
    // A count of 0 draws nothing; a negative count draws every character.
    if (!textIn || count == 0) return;
    const unsigned char* text = bytesOf(textIn);
    wrapLines(textIn, scale, (flags & kTextWrap) ? w : 0.0f);
    if (scale == 1.0f) x = std::trunc(x), y = std::trunc(y);
    const float textHeight = scale * lineHeight * gTextLineCount;
    float top = y;
    // Middle and bottom alignment use the height of all laid-out lines, so text taller than h
    // starts above y.
    if ((flags & kTextAlignVerticalMask) == kTextAlignMiddle)
        top = y + (h - textHeight) * 0.5f;
    else if ((flags & kTextAlignVerticalMask) == kTextAlignBottom)
        top = y + h - textHeight;

    Pen pen{0.0f, top, 0.0f, scale, true, colour};
    float wobbleSign = 1.0f;
    int visited = 0;
    for (int l = 0; l < gTextLineCount; ++l) {
        const TextLine& line = gTextLines[l];
        // Centring adds half the spare width: with w 100 and a line width of 60, the line starts
        // 20 pixels right of x - scale*xOffset.
        float left = x - scale * line.xOffset;
        if ((flags & kTextAlignHorizontalMask) == kTextAlignCentre)
            left += (w - line.width) * 0.5f;
        else if ((flags & kTextAlignHorizontalMask) == kTextAlignRight)
            left += w - line.width;
        // With wobble on, line starts keep their fractional pixels.
        if (!wobble) left = std::trunc(left);
        pen.x = pen.startX = left;
        for (int i = int(line.first); i < int(line.end); ++i) {
            // count covers only characters inside lines, so the space or newline between two lines
            // is not counted.
            if (count >= 0 && visited >= count) return;
            ++visited;
            const unsigned char c = text[i];
            if (const Glyph* g = glyphFor(c)) {
                drawGlyph(r, pen, *g, wobble ? float(*wobble) * wobbleSign : 0.0f);
                pen.x += g->advance * scale;
            }
            // Unlike drawRun, the sign flips for every non-space character, with or without a
            // glyph, and carries on from one line to the next.
            if (c != ' ') wobbleSign = -wobbleSign;
        }
        // Empty lines still take a full line height.
        pen.y += scale * lineHeight;
    }
}

void BitmapFont::drawTextInBox(Renderer* r, const char* text, ArgbColour colour, int flags, float x, float y,
                               float w, float h, float scale) {
    drawBox(r, text, -1, colour, flags, x, y, w, h, scale, nullptr);
}

void BitmapFont::drawTextInBoxPartial(Renderer* r, const char* text, int count, ArgbColour colour, int flags,
                                      float x, float y, float w, float h, float scale) {
    drawBox(r, text, count, colour, flags, x, y, w, h, scale, nullptr);
}

void BitmapFont::drawTextInBoxWobble(Renderer* r, const char* text, ArgbColour colour, int flags, float x,
                                     float y, float w, float h, float scale, int wobble) {
    drawBox(r, text, -1, colour, flags, x, y, w, h, scale, &wobble);
}

float BitmapFont::fitScaleToBox(const char* text, float scale, const Rect* box) const {
    if (box->h < 0.0f) return scale;
    for (int step = 0; step < kMaxFitSteps; ++step) {
        wrapLines(text, scale, box->w);
        if (!(lineHeight * gTextLineCount * scale / box->h > 1.0f)) return scale;
        scale *= kFitStep;
    }
    return scale;
}
