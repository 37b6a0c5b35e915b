// Text elements: the text buffer, tag expansion, refitting the scale and the drawing paths.
#include <string>

#include "gui/text_element.h"
#include "text_font_fixture.h"

namespace {
class TextElements : public TextFontFixture {
protected:
    // Sets the flags only after construction, then runs one update of the tree before returning
    // the element.
    TextElement* text(Rect r, const char* s, int textFlags = 0) {
        auto* e = add<TextElement>(nullptr, r, &font, s);
        e->textFlags = textFlags;
        gGuiRoot->update(16);
        return e;
    }
};
}  // namespace

TEST_F(TextElements, CopiedTextsReuseABufferThatIsLargeEnough) {
    auto* e = text({0, 0, 100, 20}, "fifteen letters");
    EXPECT_TRUE(e->ownsText);
    // The buffer is sized to the text plus its terminator: 15 letters give 16.
    EXPECT_EQ(e->capacity, 16);
    char* buffer = e->text;

    // Ten characters fit in the 16-byte buffer, so it is reused and the capacity kept.
    e->setText("ten chars!", true);
    EXPECT_EQ(e->text, buffer);
    EXPECT_EQ(e->capacity, 16);
    EXPECT_STREQ(e->text, "ten chars!");

    // Twenty characters need 21 bytes, and the buffer grows to exactly that.
    e->setText("twenty characters!!!", true);
    EXPECT_EQ(e->capacity, 21);
    EXPECT_STREQ(e->text, "twenty characters!!!");

    e->setText(nullptr, true);  // empties the text, keeps the buffer
    EXPECT_EQ(e->capacity, 21);
    EXPECT_STREQ(e->text, "");
}

TEST_F(TextElements, BorrowedTextsAreNeverWrittenInto) {
    char caller[] = "borrowed";
    auto* e = text({0, 0, 100, 20}, "own");
    // The text is not copied: the element points at the caller's array and records no capacity.
    e->setText(caller, false);
    EXPECT_EQ(e->text, caller);
    EXPECT_FALSE(e->ownsText);
    EXPECT_EQ(e->capacity, 0);

    // With plain false the tag becomes one style byte between a and b, so 3 characters plus the
    // terminator give capacity 4. The expansion goes into a new owned buffer, never into the
    // caller's array.
    e->setTaggedText("a[B]b", false);  // needs a buffer of its own
    EXPECT_NE(e->text, caller);
    EXPECT_TRUE(e->ownsText);
    EXPECT_EQ(e->capacity, 4);
    EXPECT_STREQ(caller, "borrowed");

    e->setText(caller, false);
    // Emptying the text after borrowing again must not write a terminator into the caller's array;
    // either a null text or an empty one passes.
    e->setText(nullptr, true);
    EXPECT_STREQ(caller, "borrowed");
    EXPECT_TRUE(!e->text || !e->text[0]);
}

TEST_F(TextElements, TagsBecomeStyleCodesOrVanish) {
    struct Case {
        const char* in;
        bool plain;
        ArgbColour colour;
        std::string out;
        bool styled;
    };
    // Unless plain, [B] becomes the byte 0x0C; with plain it is dropped and Styled is cleared. [#]
    // takes its byte from the element colour: 0xFF12AB34 gives (0xAB & 0xF0) | (0x34 >> 4) = 0xA3,
    // and 0xFFFF0000 gives 0, so that code is left out. Unknown tags, bad hex digits and an
    // unclosed bracket drop the tag, and a text left with no style code loses Styled.
    const Case cases[] = {
        {"Press [B] now", false, 0xFFFFFFFF, "Press \x0C now", true},
        {"Press [B] now", true, 0xFFFFFFFF, "Press  now", false},
        {"[b][I][i]x", false, 0xFFFFFFFF, "\x08\x03\x02x", true},
        {"[#0F8C]x", false, 0xFFFFFFFF, "\x10\x8Cx", true},
        {"[#0f8c]x", false, 0xFFFFFFFF, "\x10\x8Cx", true},
        {"[#]x", false, 0xFF12AB34, "\x10\xA3x", true},  // (G & 0xF0) | (B >> 4)
        {"a[zz]b", false, 0xFFFFFFFF, "ab", false},
        {"a[#0G8C]b", false, 0xFFFFFFFF, "ab", false},
        {"a[b", false, 0xFFFFFFFF, "a", false},
        {"a[x[c]d", false, 0xFFFFFFFF, "ac]d", false},  // the second bracket closes the tag
        // A colour byte of 0 would cut the text short: the colour code is left out.
        {"a[#0000]b", false, 0xFFFFFFFF, "ab", false},
        {"a[#]b", false, 0xFFFF0000, "ab", false},
    };
    for (const Case& c : cases) {
        auto* e = text({0, 0, 100, 20}, nullptr);
        e->colour = c.colour;
        // Styled is set before each expansion so the case shows whether the expansion keeps or
        // clears it.
        e->textFlags = TextFlag::Styled;
        e->setTaggedText(c.in, c.plain);
        EXPECT_EQ(std::string(e->text), c.out) << c.in;
        EXPECT_EQ(bool(e->textFlags & TextFlag::Styled), c.styled) << c.in;
        gGuiRoot->removeChild(e);
        delete e;
    }
}

TEST_F(TextElements, FitScaleShrinksATextToItsWidthWithinTheBounds) {
    auto* e = text({0, 0, 100, 20}, nullptr, TextFlag::FitScale);
    // Twenty 10-wide letters are 200 wide in a 100-wide box, so the scale is 100 / 200 = 0.5.
    e->setText("aaaaaaaaaaaaaaaaaaaa", true);  // 200 wide
    EXPECT_FLOAT_EQ(e->scale, 0.5f);
    e->minScale = 0.6f;
    // With plain true the tag vanishes, leaving the same 200-wide text, and its fit of 0.5 is
    // raised to minScale 0.6.
    e->setTaggedText("aaaaaaaaaa[B]aaaaaaaaaa", true);
    EXPECT_FLOAT_EQ(e->scale, 0.6f);
    // At 30 wide the fit would be 100 / 30, about 3.3, which is capped at 1.0.
    e->setText("aaa", true);
    EXPECT_FLOAT_EQ(e->scale, 1.0f);  // back up to maxScale

    e->textFlags = 0;  // no refit without FitScale
    e->setText("aaaaaaaaaaaaaaaaaaaa", true);
    // The scale stays at 1.0 from the previous fit.
    EXPECT_FLOAT_EQ(e->scale, 1.0f);

    e->textFlags = TextFlag::FitScale | TextFlag::Wrap;  // wrapped texts fit the box height
    e->setText("aaaa aaaa aaaa", true);
    const Rect box = e->rect;
    // The expected value comes from the font's own fitScaleToBox on the same box rather than from
    // a hand-worked number.
    EXPECT_FLOAT_EQ(e->scale, font.fitScaleToBox("aaaa aaaa aaaa", 1.0f, &box));
    EXPECT_LT(e->scale, 1.0f);
}

TEST_F(TextElements, AlignmentWithoutFitScaleUsesTheUnscaledText) {
    struct Case {
        const char* name;
        int flags;
        float scale;
        float x, y, glyphW;
    };
    // The box is 100 by 45 at (100, 50), and "ab" is 20 by 20 unscaled. Centre gives 100 + (100 -
    // 20) / 2 = 140; middle gives 50 + 25 / 2 = 62.5, drawn at 62; right and bottom give 180 and
    // 75; the scale of 0.5 is not applied. With FitScale the text is 10 by 10 with glyphs 5 wide:
    // 145 and 67.5 (kept fractional), then 190 and 85.
    const Case cases[] = {
        {"plain", 0, 0.5f, 100, 50, 10},
        {"centre, middle, scale ignored", TextFlag::AlignCentre | TextFlag::AlignMiddle, 0.5f, 140, 62, 10},
        {"right, bottom", TextFlag::AlignRight | TextFlag::AlignBottom, 1.0f, 180, 75, 10},
        {"fitted: centre, middle", TextFlag::FitScale | TextFlag::AlignCentre | TextFlag::AlignMiddle, 0.5f, 145,
         67.5f, 5},
        {"fitted: right, bottom", TextFlag::FitScale | TextFlag::AlignRight | TextFlag::AlignBottom, 0.5f, 190, 85,
         5},
    };
    for (const Case& c : cases) {
        auto* e = text({100, 50, 100, 45}, "ab", c.flags);
        e->scale = c.scale;
        const auto glyphs = drawnGlyphs();
        ASSERT_EQ(glyphs.size(), 2u) << c.name;
        EXPECT_FLOAT_EQ(glyphs[0].args[0], c.x) << c.name;
        EXPECT_FLOAT_EQ(glyphs[0].args[1], c.y) << c.name;
        EXPECT_FLOAT_EQ(glyphs[0].args[2] - glyphs[0].args[0], c.glyphW) << c.name;
        EXPECT_EQ(glyphs[0].colours[0], 0xFFFFFFFFu) << c.name;
        gGuiRoot->removeChild(e);
        delete e;
    }
}

TEST_F(TextElements, WrappedTextsAreLaidOutByTheFont) {
    auto* e = text({100, 50, 100, 60}, "aaaa aaaa aaaa", TextFlag::Wrap | TextFlag::AlignCentre);
    const auto glyphs = drawnGlyphs();
    // Twelve letters are drawn, since the two spaces have no image. Glyph 8 opens the second line:
    // "aaaa", 40 wide, centred at 100 + 30 = 130 and one 20-high line down at y 70.
    ASSERT_EQ(glyphs.size(), 12u);
    EXPECT_FLOAT_EQ(glyphs[0].args[0], 107.0f);  // "aaaa aaaa" (85 wide) centred, in whole pixels
    EXPECT_FLOAT_EQ(glyphs[8].args[0], 130.0f);
    EXPECT_FLOAT_EQ(glyphs[8].args[1], 70.0f);
    // Wrapping and alignment leave the flags as they were.
    EXPECT_EQ(e->textFlags, TextFlag::Wrap | TextFlag::AlignCentre);
}

TEST_F(TextElements, TheFirstGlyphsOffsetStartsItsImageAtTheElementsEdge) {
    // 'q' draws 2 pixels right of its pen, so the pen starts at 98 to put its image at the box's
    // left edge, 100.
    text({100, 50, 100, 20}, "qa");
    const auto glyphs = drawnGlyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(glyphs[0].args[0], 100.0f);
    EXPECT_FLOAT_EQ(glyphs[1].args[0], 110.0f);  // the pen advanced 12 from 98
}

TEST_F(TextElements, DisabledTextsGreyOutAndFollowTheGuiOpacity) {
    auto* panel = add(nullptr, Rect{0, 0, 640, 480});
    panel->opacity = 128;
    auto* unstyled = add<TextElement>(panel, Rect{0, 0, 100, 20}, &font, "a");
    auto* styled = add<TextElement>(panel, Rect{0, 30, 100, 20}, &font, "b");
    styled->colour = 0xFFFF8040;
    styled->textFlags = TextFlag::Styled;
    panel->setEnabledRecursive(false);
    gGuiRoot->update(16);

    // Unstyled white turns grey, 0xFF808080, and the panel opacity of 128 brings its alpha to
    // 0x7F. For styled 0xFFFF8040, every channel is halved to 0x7F7F4020, then the opacity brings
    // its alpha 0x7F down to 0x3F.
    const auto glyphs = drawnGlyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].colours[0], 0x7F808080u);  // 0xFF808080 at half opacity
    EXPECT_EQ(glyphs[1].colours[0], 0x3F7F4020u);  // every channel halved, then the opacity
    EXPECT_EQ(unstyled->textFlags, 0);             // Styled only for the draw
    EXPECT_EQ(unstyled->colour, 0xFFFFFFFFu);
}

TEST_F(TextElements, NothingIsDrawnWithoutATextOrAFont) {
    text({0, 0, 100, 20}, nullptr);
    text({0, 0, 100, 20}, "");
    // A text with a null font also draws nothing.
    add<TextElement>(nullptr, Rect{0, 0, 100, 20}, nullptr, "a");
    gGuiRoot->update(16);
    EXPECT_TRUE(drawnGlyphs().empty());
}

TEST_F(TextElements, ACopyCarriesTheTextAndItsLook) {
    auto* e = text({1, 2, 100, 20}, "copy me", TextFlag::AlignRight);
    e->scale = 0.7f;
    e->colour = 0xFF00FF00;
    e->minScale = 0.3f;
    e->maxScale = 0.9f;
    e->commandId = 12;
    auto* copy = static_cast<TextElement*>(e->clone());
    EXPECT_EQ(copy->typeCode(), GuiElementType::Text);
    // The copy owns a separate buffer with the same characters, while the font pointer is shared.
    EXPECT_NE(copy->text, e->text);
    EXPECT_STREQ(copy->text, "copy me");
    EXPECT_EQ(copy->textFlags, TextFlag::AlignRight);
    EXPECT_EQ(copy->scale, 0.7f);
    EXPECT_EQ(copy->colour, 0xFF00FF00u);
    EXPECT_EQ(copy->minScale, 0.3f);
    EXPECT_EQ(copy->maxScale, 0.9f);
    EXPECT_EQ(copy->commandId, 12);
    EXPECT_EQ(copy->font, &font);
    delete copy;
}
