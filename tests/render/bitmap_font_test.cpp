// Bitmap fonts: loading and case fallback, measuring, wrapping, drawing and alignment in a
// box, through the recording renderer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/exception.h"
#include "core/memory_stream.h"
#include "render/bitmap_font.h"
#include "render/pixel_texture.h"
#include "render/recording/recording_renderer.h"

namespace {
// One glyph as fontRecord stores it, nine bytes in field order; a texture index of -1 is what
// these tests give glyphs that have no image, such as the space.
struct StoredGlyph {
    uint8_t code;
    int8_t texture;
    uint8_t advance;
    int8_t xOffset, yOffset;
    uint8_t sourceX, sourceY, width, height;
};

// Header: line height as two bytes, low byte first, then the texture count, then the bytes 1 and 0
// and a one-byte glyph count. RepeatedPagesAndCodesReplaceEarlierOnes reads that as a page count
// of 1, page index 0 and the page's glyph count. For a height of -3 the bytes are 0xFD and 0xFF,
// which read back as -3. Counts above 255 would wrap in the single byte.
std::vector<char> fontRecord(int lineHeight, int textureCount, const std::vector<StoredGlyph>& glyphs) {
    std::vector<char> b = {char(lineHeight & 0xFF), char(lineHeight >> 8), char(textureCount), 1, 0,
                           char(glyphs.size())};
    // Each glyph adds its nine bytes in StoredGlyph order.
    for (const StoredGlyph& g : glyphs)
        b.insert(b.end(), {char(g.code), char(g.texture), char(g.advance), char(g.xOffset), char(g.yOffset),
                           char(g.sourceX), char(g.sourceY), char(g.width), char(g.height)});
    return b;
}

// The record is taken by value so its buffer lives for the whole load; a short record makes load
// throw an IOException pointer.
void loadFont(BitmapFont& font, std::vector<char> record) {
    MemoryStream s(record.data(), 0, int(record.size()));
    font.load(&s);
}

// Lower-case letters: advance 10, image 8 x 12 at offset (1, 2), source (code, 3); space: advance 5, no image.
std::vector<StoredGlyph> plainGlyphs() {
    std::vector<StoredGlyph> g;
    // Source x is the character code, so a recorded sprite shows which letter it drew: 'a' has
    // source (97, 3) to (105, 15).
    for (int c = 'a'; c <= 'z'; ++c) g.push_back({uint8_t(c), 0, 10, 1, 2, uint8_t(c), 3, 8, 12});
    // The space only advances: it has no texture and a zero-sized image.
    g.push_back({' ', -1, 5, 0, 0, 0, 0, 0, 0});
    return g;
}

class FontTest : public ::testing::Test {
protected:
    // Loading leaves every texture slot null, so slot 0 is filled after load.
    void SetUp() override {
        loadFont(font, fontRecord(20, 1, plainGlyphs()));
        font.textures[0] = &texture;
    }
    // Only tinted draws; drawText without a colour records as "drawSprite" instead.
    std::vector<RecordedCall> sprites() const { return r.callsOf("drawSpriteTinted"); }

    RecordingRenderer r;
    PixelTexture texture;
    // Declared last, so it is destroyed before the texture it points at.
    BitmapFont font;
};
}  // namespace

// Checks that signed fields (height -3, offsets -2) and unsigned ones (source 200, 250) both
// survive the byte form, and that the two texture slots start null.
TEST(BitmapFontLoad, ReadsTheStoredRecordIntoGlyphs) {
    BitmapFont font;
    loadFont(font, fontRecord(-3, 2, {{'q', 1, 11, -2, 4, 200, 250, 9, 13}}));
    EXPECT_EQ(font.lineHeight, -3);
    ASSERT_EQ(font.textures.size(), 2u);
    EXPECT_EQ(font.textures[0], nullptr);
    const Glyph* g = font.glyphFor('q');
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->textureIndex, 1);
    EXPECT_EQ(g->advance, 11);
    EXPECT_EQ(g->xOffset, -2);
    EXPECT_EQ(g->yOffset, 4);
    EXPECT_EQ(g->sourceX, 200);
    EXPECT_EQ(g->sourceY, 250);
    EXPECT_EQ(g->width, 9);
    EXPECT_EQ(g->height, 13);
    EXPECT_EQ(font.glyphFor('r'), nullptr);
}

TEST(BitmapFontLoad, ShortStreamThrowsAndLeavesAFontThatCanBeDestroyed) {
    std::vector<char> record = fontRecord(20, 1, plainGlyphs());
    // The cuts fall inside the line height, just before the glyph count, and five bytes into the
    // last glyph.
    for (size_t cut : {size_t(1), size_t(5), record.size() - 4}) {
        BitmapFont font;
        std::vector<char> part(record.begin(), record.begin() + long(cut));
        try {
            loadFont(font, part);
            // Reached only if load returned without throwing.
            ADD_FAILURE() << "no exception at " << cut;
        } catch (IOException* e) {
            // The font then goes out of scope; its destruction after a partial load is what the
            // test checks.
            deleteException(e);
        }
    }
}

TEST(BitmapFontLoad, RepeatedPagesAndCodesReplaceEarlierOnes) {
    // Height 20, no textures, two pages; the first page 0 holds 'x' twice (advance 1, then 2), the
    // second page 0 holds only 'y'.
    std::vector<char> b = {20, 0, 0, 2, 0, 2};
    b.insert(b.end(), {'x', -1, 1, 0, 0, 0, 0, 0, 0, 'x', -1, 2, 0, 0, 0, 0, 0, 0});
    b.insert(b.end(), {0, 1, 'y', -1, 3, 0, 0, 0, 0, 0, 0});
    BitmapFont font;
    loadFont(font, b);
    EXPECT_EQ(font.glyphFor('x'), nullptr);  // its page was replaced
    ASSERT_NE(font.glyphFor('y'), nullptr);
    EXPECT_EQ(font.glyphFor('y')->advance, 3);
}

// Only one case of A and b is stored, both cases of C. 0xC9 supplies 0xE9, but 0xDD gives nothing
// to 0xFD.
TEST(BitmapFontLoad, MissingCaseTakesACopyOfTheOther) {
    BitmapFont font;
    loadFont(font, fontRecord(20, 0,
                              {{'A', -1, 7, 0, 0, 0, 0, 0, 0},
                               {'b', -1, 8, 0, 0, 0, 0, 0, 0},
                               {'C', -1, 9, 0, 0, 0, 0, 0, 0},
                               {'c', -1, 10, 0, 0, 0, 0, 0, 0},
                               {0xC9, -1, 11, 0, 0, 0, 0, 0, 0},
                               {0xDD, -1, 12, 0, 0, 0, 0, 0, 0}}));
    struct Case {
        unsigned char asked;
        // An expected advance of 0 marks a code that must have no glyph.
        int advance;  // 0: no glyph
    } cases[] = {{'a', 7}, {'A', 7}, {'B', 8}, {'C', 9}, {'c', 10}, {0xE9, 11}, {0xDD, 12}, {0xFD, 0}, {'d', 0}};
    for (const Case& c : cases) {
        const Glyph* g = font.glyphFor(c.asked);
        if (c.advance == 0) {
            EXPECT_EQ(g, nullptr) << int(c.asked);
        } else {
            ASSERT_NE(g, nullptr) << int(c.asked);
            EXPECT_EQ(g->advance, c.advance) << int(c.asked);
        }
    }
    // The filled-in case is its own copy, not the same pointer.
    EXPECT_NE(font.glyphFor('a'), font.glyphFor('A'));  // separate records
}

// measure sums advances but counts the last glyph's width: "ab" is 10 + 7 = 17. A code with no
// glyph adds nothing, even at the end. measurePrefix(text, n) measures the first n characters:
// "ab" with 1 gives a's width 8. At "az" with 2 the terminator follows, so z's width 0 replaces
// its advance (10). At "aza" with 2 z's advance is kept (10 + 6). countFittingChars sums advances
// only (10, 19, 29, 38), so a limit of 18 fits one character and 19 fits two.
TEST(BitmapFontMeasure, LastGlyphCountsItsWidth) {
    BitmapFont font;
    loadFont(font, fontRecord(20, 0, {{'a', -1, 10, 0, 0, 0, 0, 8, 1}, {'b', -1, 9, 0, 0, 0, 0, 7, 1},
                                      {'z', -1, 6, 0, 0, 0, 0, 0, 0}}));
    EXPECT_FLOAT_EQ(font.measure("ab"), 17.0f);
    EXPECT_FLOAT_EQ(font.measure("a?b?"), 17.0f);  // no glyph for '?'
    EXPECT_FLOAT_EQ(font.measure(""), 0.0f);
    EXPECT_FLOAT_EQ(font.measure(nullptr), 0.0f);
    EXPECT_FLOAT_EQ(font.measureScaled("ab", 2.0f), 34.0f);
    EXPECT_FLOAT_EQ(font.measurePrefix("ab", 1), 8.0f);    // cut short: a's width
    EXPECT_FLOAT_EQ(font.measurePrefix("az", 2), 10.0f);   // terminator next: z's width 0 replaces its advance
    EXPECT_FLOAT_EQ(font.measurePrefix("aza", 2), 16.0f);  // cut short at z, width 0: advance kept
    EXPECT_FLOAT_EQ(font.measurePrefix("ab", 9), 17.0f);
    EXPECT_FLOAT_EQ(font.measurePrefix("ab", 0), 0.0f);
    EXPECT_EQ(font.countFittingChars("abab", 18), 1);
    EXPECT_EQ(font.countFittingChars("abab", 19), 2);  // a sum equal to the width still fits
    EXPECT_EQ(font.countFittingChars("abab", 29), 3);
    EXPECT_EQ(font.countFittingChars("abab", 100), 4);
}

// "abc def" measures 73 against a limit of 50, so it breaks at the space at index 3. The next line
// starts at 4. Each line's xOffset is its first glyph's x offset, 1 here.
TEST_F(FontTest, WrapsAtTheSpaceBeforeTheWordThatOverflows) {
    font.wrapLines("abc def", 1.0f, 50.0f);
    // Results go into the global table gTextLines and gTextLineCount, which every wrapLines call
    // overwrites.
    ASSERT_EQ(gTextLineCount, 2);
    EXPECT_FLOAT_EQ(gTextLines[0].first, 0);
    EXPECT_FLOAT_EQ(gTextLines[0].end, 3);
    EXPECT_FLOAT_EQ(gTextLines[0].width, 28);  // 3 advances, the last one replaced by its width
    EXPECT_FLOAT_EQ(gTextLines[0].xOffset, 1);
    EXPECT_FLOAT_EQ(gTextLines[1].first, 4);
    EXPECT_FLOAT_EQ(gTextLines[1].end, 7);
    EXPECT_FLOAT_EQ(gTextLines[1].width, 28);
}

// A word wider than the limit (78 against 30) is not split. A newline breaks at any width, leaving
// an empty line with first equal to end. A width of 0 turns wrapping off. With 50, "ab cd" (43)
// fits but adding " ef" does not. Even empty text gives one empty line.
TEST_F(FontTest, WrapLinesTable) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::vector<float>> lines;  // first, end, width
    } cases[] = {
        {"abcdefgh", 30, {{0, 8, 78}}},                       // an over-long word stays whole
        {"ab\n\ncd", 0, {{0, 2, 18}, {3, 3, 0}, {4, 6, 18}}},  // empty middle line
        {"ab\n\ncd", 100, {{0, 2, 18}, {3, 3, 0}, {4, 6, 18}}},
        {"ab cd ef", 0, {{0, 8, 68}}},                        // no width: no wrapping
        {"ab cd ef", 50, {{0, 5, 43}, {6, 8, 18}}},
        {"abc ", 30, {{0, 3, 28}, {4, 4, 0}}},                // the trailing space breaks
        {"", 10, {{0, 0, 0}}},
    };
    for (const Case& c : cases) {
        font.wrapLines(c.text, 1.0f, c.width);
        ASSERT_EQ(gTextLineCount, int(c.lines.size())) << c.text;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_FLOAT_EQ(gTextLines[i].first, c.lines[i][0]) << c.text << " line " << i;
            EXPECT_FLOAT_EQ(gTextLines[i].end, c.lines[i][1]) << c.text << " line " << i;
            EXPECT_FLOAT_EQ(gTextLines[i].width, c.lines[i][2]) << c.text << " line " << i;
        }
    }
}

TEST_F(FontTest, WrapScalesWidthsAndLimit) {
    // At scale 2, "ab" measures 36 and "ab cd" 86, so the limit of 60 breaks a line whose unscaled
    // width, 43, would fit.
    font.wrapLines("ab cd", 2.0f, 60.0f);
    ASSERT_EQ(gTextLineCount, 2);
    EXPECT_FLOAT_EQ(gTextLines[0].width, 36);
}

// Byte 0xF6 takes the byte after it into the same character, so the space that follows is not a
// break point.
TEST_F(FontTest, LeadByteCarriesTheNextByteAndStopsAtTheTerminator) {
    // 0xF6 carries the space after it, so the line cannot break there.
    font.wrapLines("ab\xF6 cd", 1.0f, 30.0f);
    EXPECT_EQ(gTextLineCount, 1);
    // An exactly sized buffer ending in a lead byte: nothing beyond the terminator is read.
    std::unique_ptr<char[]> text(new char[4]{'a', ' ', char(0xF6), 0});
    font.wrapLines(text.get(), 1.0f, 5.0f);
    ASSERT_EQ(gTextLineCount, 2);
    EXPECT_FLOAT_EQ(gTextLines[1].first, 2);
    EXPECT_FLOAT_EQ(gTextLines[1].end, 3);
}

TEST_F(FontTest, LinesBeyondTheTableAreNotLaidOut) {
    // 300 newlines make more lines than the table's kMaxTextLines entries.
    const std::string text(300, '\n');
    font.wrapLines(text.c_str(), 1.0f, 100.0f);
    EXPECT_EQ(gTextLineCount, kMaxTextLines);
    r.clearCalls();
    // The 'a' lies on a line past the table, so nothing is drawn.
    font.drawTextInBox(&r, (text + "a").c_str(), 0xFFFFFFFF, 0, 0, 0, 100, 100, 1.0f);
    EXPECT_TRUE(sprites().empty());
}

TEST_F(FontTest, DrawTextPlacesGlyphsFromWholePixelStart) {
    // The start is truncated to (10, 20) before glyph offsets are added. 'a' goes at 10 + 1 = 11,
    // 20 + 2 = 22 and is 8 by 12. 'b' goes at 11 + 10 = 21. After the newline 'c' goes back to x
    // 11 and one line height down, at 20 + 20 + 2 = 42.
    font.drawText(&r, "ab\nc", 10.7f, 20.2f);
    const auto calls = r.callsOf("drawSprite");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].texture, &texture);
    EXPECT_EQ(calls[0].args, (std::vector<float>{11, 22, 19, 34, 'a', 3, 'a' + 8, 15}));
    EXPECT_EQ(calls[1].args[0], 21);
    EXPECT_EQ(calls[2].args[0], 11);  // newline: back to the start, one line down
    EXPECT_EQ(calls[2].args[1], 42);
}

TEST_F(FontTest, ScaledAndTintedForms) {
    // A count of 1 draws only 'a'. The scaled form does not truncate: x is 10.5 + 1 * 2 = 12.5, y
    // is 2 * 2 = 4, and the size doubles to 16 by 24. The source rectangle stays unscaled.
    font.drawTextScaledTinted(&r, 0x80FF0000, "ab", 10.5f, 0, 2.0f, 1);
    ASSERT_EQ(sprites().size(), 1u);  // count 1
    EXPECT_EQ(sprites()[0].colours[0], 0x80FF0000u);
    EXPECT_EQ(sprites()[0].args, (std::vector<float>{12.5f, 4, 28.5f, 28, 'a', 3, 'a' + 8, 15}));
    r.clearCalls();
    // Null text draws and records nothing in either form.
    font.drawTextScaled(&r, nullptr, 0, 0, 1.0f, -1);
    font.drawText(&r, nullptr, 0, 0);
    EXPECT_TRUE(r.calls().empty());
}

TEST_F(FontTest, GlyphsWithoutUsableTextureOnlyAdvance) {
    BitmapFont f;
    // Two texture slots; 'c' names slot 5, past the table.
    loadFont(f, fontRecord(20, 2, {{'a', 0, 10, 0, 0, 0, 0, 8, 8}, {'b', 1, 10, 0, 0, 0, 0, 8, 8},
                                   {'c', 5, 10, 0, 0, 0, 0, 8, 8}, {'d', 0, 10, 0, 0, 0, 0, 8, 8}}));
    f.textures[0] = &texture;  // entry 1 stays null; 'c' points past the table
    f.drawText(&r, "abcd", 0, 0);
    const auto calls = r.callsOf("drawSprite");
    ASSERT_EQ(calls.size(), 2u);
    // 'b' and 'c' are skipped but still advance, so 'd' lands at 3 * 10.
    EXPECT_EQ(calls[1].args[0], 30);
}

TEST_F(FontTest, WobbleFlipsAfterEachDrawnNonSpace) {
    // The vertical wobble starts at +3 and flips after each drawn glyph that is not a space. A
    // code with no glyph does not flip it here: 'a' +3, 'b' -3, 'c' +3, each plus the y offset 2.
    font.drawTextWobble(&r, 0xFFFFFFFF, "a b?c", 0, 0, 3.0f, 1.0f);  // '?' has no glyph
    std::vector<float> tops;
    for (const RecordedCall& c : sprites()) tops.push_back(c.args[1]);
    EXPECT_EQ(tops, (std::vector<float>{5, -1, 5}));  // y offset 2, then -3, +3

    r.clearCalls();
    // The box form also flips on '?', so 'b' flips back to +3, '?' flips to -3 and 'c' stays at
    // -3.
    font.drawTextInBoxWobble(&r, "a b?c", 0xFFFFFFFF, 0, 0, 0, 100, 100, 1.0f, 3);
    tops.clear();
    for (const RecordedCall& c : sprites()) tops.push_back(c.args[1]);
    EXPECT_EQ(tops, (std::vector<float>{5, -1, -1}));  // the glyphless '?' flips too
}

// The box is (100.6, 50.3), 50 by 60, and holds "abc" (28 wide) and "de" (18 wide). The line's x
// offset is taken off, so with flags 0 the first image lands on the truncated edge, 100. Flags 1
// and 4 give half the slack: (50 - 28) / 2 = 11, (50 - 18) / 2 = 16, and (60 - 40) / 2 = 10 down.
// Flags 2 and 8 give all of it: 22, 32 and 20.
TEST_F(FontTest, BoxAlignsEachLineByItsOwnWidth) {
    struct Case {
        int flags;
        std::vector<float> lefts;  // x of each line's first image: the glyphs' x offset lands on the edge
        float top;                 // y of the first line's first image
    } cases[] = {
        {0, {100, 100}, 52},
        {1 | 4, {100 + 11, 100 + 16}, 52 + 10},  // box 50 wide, lines 28 and 18 wide, 2 lines of 20 in 60
        {2 | 8, {100 + 22, 100 + 32}, 52 + 20},
    };
    for (const Case& c : cases) {
        r.clearCalls();
        font.drawTextInBox(&r, "abc\nde", 0xFF00FF00, c.flags | kTextWrap, 100.6f, 50.3f, 50, 60, 1.0f);
        const auto calls = sprites();
        // "abc" makes three sprites, so index 3 is the second line's first glyph.
        ASSERT_EQ(calls.size(), 5u);
        EXPECT_FLOAT_EQ(calls[0].args[0], c.lefts[0]) << c.flags;
        EXPECT_FLOAT_EQ(calls[3].args[0], c.lefts[1]) << c.flags;
        EXPECT_FLOAT_EQ(calls[0].args[1], c.top) << c.flags;
        EXPECT_FLOAT_EQ(calls[3].args[1], c.top + 20) << c.flags;
        EXPECT_EQ(calls[0].colours[0], 0xFF00FF00u);
    }
}

TEST_F(FontTest, PartialBoxCountsEveryIndexOfALine) {
    struct Case {
        int count;
        size_t drawn;
    } cases[] = {{0, 0}, {1, 1}, {3, 3}, {6, 6}, {-1, 6}};  // lines "ab", "cd", "ef": breaking spaces not counted
    for (const Case& c : cases) {
        r.clearCalls();
        // At width 30, "ab cd" (43) overflows, giving three lines. A count of -1 draws all six
        // letters.
        font.drawTextInBoxPartial(&r, "ab cd ef", c.count, 0xFFFFFFFF, kTextWrap, 0, 0, 30, 100, 1.0f);
        EXPECT_EQ(sprites().size(), c.drawn) << c.count;
    }
}

TEST_F(FontTest, FitScaleToBoxShrinksInStepsOfOnePointOne) {
    const Rect box{0, 0, 200, 50};
    // Three lines of 20 need 60 against a height of 50. Scales 1 and 1 / 1.1 (54.5) fail, and 1 /
    // 1.21 gives 49.6, which fits.
    EXPECT_NEAR(font.fitScaleToBox("ab\ncd\nef", 1.0f, &box), 1.0f / 1.21f, 1e-4);
    const Rect negative{0, 0, 200, -1};
    // With a negative box height the starting scale comes back unchanged.
    EXPECT_FLOAT_EQ(font.fitScaleToBox("ab\ncd\nef", 0.7f, &negative), 0.7f);
    const Rect flat{0, 0, 200, 0};
    // No positive scale fits a zero height, yet the shrinking still stops and returns a small
    // positive scale.
    const float s = font.fitScaleToBox("ab", 1.0f, &flat);  // never fits: the search ends
    EXPECT_GT(s, 0.0f);
    EXPECT_LT(s, 0.01f);
}
