// BitmapFont: 8-bit text drawn as sprites cut out of glyph textures, with measuring,
// word wrapping into the shared line table and aligned drawing in a box.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/render_types.h"

class ByteStream;
class Renderer;
class Texture;

struct Glyph {
    int8_t textureIndex;  // entry of the font's texture table; negative: no image, it only advances
    int8_t xOffset;       // pen position to the image's left edge, pixels
    int8_t yOffset;       // line top to the image's top edge, pixels
    uint8_t sourceX;      // texel column of the image in its texture
    uint8_t sourceY;      // texel row
    uint8_t width;        // image size in texels and pixels
    uint8_t height;
    uint8_t advance;      // pen movement after the glyph, pixels
};

struct GlyphPage {
    std::unique_ptr<Glyph> glyphs[256];  // by character code; null: no glyph
};

// One laid-out line of the latest BitmapFont::wrapLines.
struct TextLine {
    float width;    // in scaled pixels
    float first;    // index of the line's first character
    float end;      // index of the space, newline or terminator that ends it (exclusive)
    float xOffset;  // x offset of the first character's glyph, unscaled
};

inline constexpr int kMaxTextLines = 256;
extern TextLine gTextLines[kMaxTextLines];  // overwritten by every wrapLines
extern int gTextLineCount;                  // valid entries of gTextLines

// TextFlag bits read by the box drawing; the text element defines the others.
inline constexpr int kTextAlignHorizontalMask = 3;
inline constexpr int kTextAlignCentre = 1;
inline constexpr int kTextAlignRight = 2;
inline constexpr int kTextAlignVerticalMask = 0xC;
inline constexpr int kTextAlignMiddle = 4;
inline constexpr int kTextAlignBottom = 8;
inline constexpr int kTextWrap = 0x40;

// Stored font record: line height (signed 16 bits), texture count, page count (0 = 256);
// per page its index and glyph count (0 = 256); per glyph these bytes in this order.
inline constexpr int kStoredGlyphBytes = 9;  // code, texture, advance, x off, y off, src x, src y, w, h

class BitmapFont {
public:
    BitmapFont();
    ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    // Reads the stored font; the texture table gets texture count null entries for the
    // caller to fill. A short stream raises the stream's IOException (thrown as a pointer).
    void load(ByteStream* stream);

    void drawText(Renderer* r, const char* text, float x, float y);
    void drawTextTinted(Renderer* r, ArgbColour colour, const char* text, float x, float y, int count);
    void drawTextScaled(Renderer* r, const char* text, float x, float y, float scale, int count);
    void drawTextScaledTinted(Renderer* r, ArgbColour colour, const char* text, float x, float y, float scale,
                              int count);
    void drawTextWobble(Renderer* r, ArgbColour colour, const char* text, float x, float y, float wobble,
                        float scale);

    float measure(const char* text) const;
    float measureScaled(const char* text, float scale) const;
    float measurePrefix(const char* text, int count) const;
    int countFittingChars(const char* text, int width) const;

    // Lays text out into gTextLines; width 0 means no wrapping.
    void wrapLines(const char* text, float scale, float width) const;
    void drawTextInBox(Renderer* r, const char* text, ArgbColour colour, int flags, float x, float y, float w,
                       float h, float scale);
    // Draws only the first count characters of the laid-out lines; a negative count draws all.
    void drawTextInBoxPartial(Renderer* r, const char* text, int count, ArgbColour colour, int flags, float x,
                              float y, float w, float h, float scale);
    void drawTextInBoxWobble(Renderer* r, const char* text, ArgbColour colour, int flags, float x, float y,
                             float w, float h, float scale, int wobble);
    // The largest scale, from scale down in steps of 1/1.1, at which the wrapped text fits the box height.
    float fitScaleToBox(const char* text, float scale, const Rect* box) const;

    // Glyph of a character on page 0, or null.
    const Glyph* glyphFor(unsigned char c) const;

    int lineHeight = 0;                       // pixels from one line to the next
    std::unique_ptr<GlyphPage> pages[256];    // only page 0 is used
    std::vector<Texture*> textures;           // the texture table; the textures belong to the GUI resource set

private:
    // Where and how the next glyph of a run is drawn.
    struct Pen {
        float x;
        float y;
        float startX;         // where a newline returns to
        float scale;
        bool tinted;          // drawSpriteTinted with colour, else drawSprite
        ArgbColour colour;
        float wobble = 0.0f;  // 0: no wobble
        float wobbleSign = 1.0f;
    };
    void drawRun(Renderer* r, Pen& pen, const unsigned char* text, int count) const;
    void drawGlyph(Renderer* r, const Pen& pen, const Glyph& g, float dy) const;
    void drawBox(Renderer* r, const char* text, int count, ArgbColour colour, int flags, float x, float y,
                 float w, float h, float scale, const int* wobble);
    float measureRun(const unsigned char* text, int count, float scale) const;
    void applyCaseFallback();
};
