// Where a text of the interface puts its ink: the box its glyphs cover, laid out with the
// game's own font as the element and the font's box drawing place them.
#pragma once

#include <algorithm>

#include "gui/text_element.h"
#include "render/bitmap_font.h"

// Overlap is strict, so boxes that only touch, such as {0,0,10,10} and {10,0,20,10}, do not
// overlap. Contains is inclusive on every edge.
struct Box {
    float x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool contains(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
};
inline Box boxOf(const GuiElement& e) { return {e.rect.x, e.rect.y, e.rect.x + e.rect.w, e.rect.y + e.rect.h}; }

// The pixels the glyphs cover, in the parent's coordinates.
inline Box inkOf(const TextElement& t) {
    const BitmapFont& font = *t.font;
    const float w = t.rect.w, h = t.rect.h, s = t.scale;
    // Fills gTextLines and gTextLineCount, which the loop below reads; a wrap width of 0 is passed
    // when the Wrap flag is off.
    font.wrapLines(t.text, s, (t.textFlags & TextFlag::Wrap) ? w : 0.0f);
    const float height = s * float(font.lineHeight * gTextLineCount);
    float top = 0;
    // Middle alignment splits the space left over: a 40-pixel box holding 20 pixels of lines
    // starts them at 10.
    if ((t.textFlags & TextFlag::AlignVerticalMask) == TextFlag::AlignMiddle) top = (h - height) * 0.5f;
    else if ((t.textFlags & TextFlag::AlignVerticalMask) == TextFlag::AlignBottom) top = h - height;
    const Glyph* first = font.glyphFor(static_cast<unsigned char>(t.text[0]));
    // Takes the first glyph's x offset back off, so that glyph's ink starts at x 0.
    const float start = first ? -first->xOffset * s : 0.0f;
    // Starts inside out, so a text with no inked glyph returns an inverted box.
    Box ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (int l = 0; l < gTextLineCount; ++l) {
        const TextLine& line = gTextLines[l];
        float x = start - s * line.xOffset;
        if ((t.textFlags & TextFlag::AlignHorizontalMask) == TextFlag::AlignCentre) x += (w - line.width) * 0.5f;
        else if ((t.textFlags & TextFlag::AlignHorizontalMask) == TextFlag::AlignRight) x += w - line.width;
        const float y = top + s * float(font.lineHeight * l);
        for (int i = int(line.first); i < int(line.end); ++i) {
            const Glyph* g = font.glyphFor(static_cast<unsigned char>(t.text[i]));
            if (!g) continue;
            // Glyphs with no width or height, such as spaces, move the pen but add no ink.
            if (g->width && g->height) {
                ink.x0 = std::min(ink.x0, x + g->xOffset * s);
                ink.x1 = std::max(ink.x1, x + (g->xOffset + g->width) * s);
                ink.y0 = std::min(ink.y0, y + g->yOffset * s);
                ink.y1 = std::max(ink.y1, y + (g->yOffset + g->height) * s);
            }
            x += g->advance * s;
        }
    }
    // Moves the box from the element's own coordinates into its parent's by adding the element's
    // position.
    return {t.rect.x + ink.x0, t.rect.y + ink.y0, t.rect.x + ink.x1, t.rect.y + ink.y1};
}
