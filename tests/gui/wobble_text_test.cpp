// Wobble texts: the triangle wave while the pointer rests on the text, and its resets.
#include <vector>

#include "gui/wobble_text_element.h"
#include "text_font_fixture.h"

namespace {
class WobbleTexts : public TextFontFixture {
protected:
    WobbleTextElement* wobbler() {
        // The panel at (100, 100) puts the text at 110 to 210 across and 110 to 130 down, so the
        // point (115, 115) lies on it.
        auto* panel = add(nullptr, Rect{100, 100, 200, 100});
        return add<WobbleTextElement>(panel, Rect{10, 10, 100, 20}, &font, "ab");
    }
    // The wobble after each of n updates of ms.
    std::vector<int> run(WobbleTextElement* e, int n, int ms) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            gGuiRoot->update(ms);
            out.push_back(e->wobble);
        }
        return out;
    }
};
}  // namespace

TEST_F(WobbleTexts, ATextUnderThePointerWobblesInATriangleWave) {
    auto* e = wobbler();
    pollAt(115, 115);
    // In 50 ms steps the wave rises to 2, falls to -2 and returns: a 400 ms period with an
    // amplitude of 2.
    EXPECT_EQ(run(e, 9, 50), (std::vector<int>{1, 2, 1, 0, -1, -2, -1, 0, 1}));
    EXPECT_TRUE(e->textFlags & TextFlag::Wobble);

    const auto glyphs = drawnGlyphs();  // neighbouring letters move apart
    ASSERT_EQ(glyphs.size(), 2u);
    // The last wobble is 1, so the two glyphs sit one unit either side of 110, in opposite
    // directions.
    EXPECT_FLOAT_EQ(glyphs[0].args[1], 111.0f);
    EXPECT_FLOAT_EQ(glyphs[1].args[1], 109.0f);

    // Moving the pointer off the text zeroes the wobble and the phase and clears the flag in a
    // single update.
    pollAt(50, 50);
    EXPECT_EQ(run(e, 1, 50), (std::vector<int>{0}));
    EXPECT_EQ(e->wobblePhase, 0);
    EXPECT_FALSE(e->textFlags & TextFlag::Wobble);
}

TEST_F(WobbleTexts, DisabledTextsStopAndAlwaysWobbleIgnoresThePointer) {
    auto* e = wobbler();
    pollAt(115, 115);
    run(e, 2, 50);
    e->flags &= ~ElementFlag::Enabled;
    EXPECT_EQ(run(e, 1, 50), (std::vector<int>{0}));

    e->flags |= ElementFlag::Enabled;
    e->alwaysWobble = true;
    pollAt(0, 0);
    // With the pointer away, phase 100 gives the peak of 2 and phase 200 gives 0.
    EXPECT_EQ(run(e, 2, 100), (std::vector<int>{2, 0}));
}

TEST_F(WobbleTexts, LongFramesAndEmptyPeriodsStayOnTheWave) {
    auto* e = wobbler();
    e->alwaysWobble = true;
    // 950 mod 400 = 150, and then 150 + 950 = 1100 mod 400 = 300.
    EXPECT_EQ(run(e, 2, 950), (std::vector<int>{1, -2}));  // phases 150 and 300
    EXPECT_LT(e->wobblePhase, 400);
    // A zero period yields no wobble at all.
    e->wobblePeriod = 0;
    EXPECT_EQ(run(e, 1, 50), (std::vector<int>{0}));
}

TEST_F(WobbleTexts, ACopyCarriesTheWaveButNotAlwaysWobble) {
    auto* e = wobbler();
    e->wobblePeriod = 70;
    e->wobbleAmplitude = 5;
    e->wobblePhase = 30;
    e->alwaysWobble = true;
    e->colour = 0xFF102030;
    // The clone carries the text, wave settings, phase and colour, but leaves alwaysWobble false.
    auto* copy = static_cast<WobbleTextElement*>(e->clone());
    EXPECT_EQ(copy->typeCode(), GuiElementType::WobbleText);
    EXPECT_STREQ(copy->text, "ab");
    EXPECT_EQ(copy->wobblePeriod, 70);
    EXPECT_EQ(copy->wobbleAmplitude, 5);
    EXPECT_EQ(copy->wobblePhase, 30);
    EXPECT_FALSE(copy->alwaysWobble);
    EXPECT_EQ(copy->colour, 0xFF102030u);
    delete copy;
}
