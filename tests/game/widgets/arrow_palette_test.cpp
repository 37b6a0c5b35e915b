// The arrow palette as the player clicks it: tabs, swatches, plain, Ctrl and Shift clicks
// on the slots, the right click, and the cursor arrow drawn while a direction is chosen.
#include <gtest/gtest.h>

#include <functional>

#include "game/widgets/arrow_palette_element.h"
#include "game/widgets/widget_helpers.h"
#include "gui/image_element.h"
#include "model/level.h"
#include "widget_fixture.h"

namespace {

class ArrowPalette : public WidgetFixture {
protected:
    ArrowPalette() {
        GuiElement* dialog = showTree(38, Rect{96, 76, 320, 280});
        GuiElement* host = element(dialog, 537, Rect{16, 36, 288, 152});
        palette = new ArrowPaletteElement(Rect{0, 0, 288, 152});
        host->prependChild(palette);
        level.arrowCount = 2;
        level.arrows[0] = arrow(1, 2);
        level.arrows[1] = arrow(3, 7);
        palette->loadFromLevel(level);
        update();
    }
    ~ArrowPalette() override {
        for (int i = 0; i < level.arrowCount; ++i) delete level.arrows[i];
        level.arrowCount = 0;
    }
    static ArrowPiece* arrow(int direction, int colourSet) {
        auto* a = new ArrowPiece();
        a->direction = uint8_t(direction);
        a->colourSet = colourSet;
        return a;
    }
    // Centres of the parts on screen (the host stands at 112, 112).
    void clickSlot(int i) { click(143 + 32 * (i & 7), 147 + 32 * (i >> 3)); }
    void clickTab(int i) { click(204 + 34 * i, 212); }
    void clickSwatch(int i) { click(194 + 20 * i, 244); }
    bool holds(int slot, int direction, int colourSet) const {
        const ArrowPiece& p = palette->pieces[slot];
        return palette->slotHoldsArrow(slot) && p.direction == direction && p.colourSet == colourSet;
    }
    float tabRow() const { return palette->directionTabs[0]->sourceRect.y; }

    Level level;
    ArrowPaletteElement* palette;
};

TEST_F(ArrowPalette, LaysOutSlotsTabsAndSwatchesFromTheConstants) {
    EXPECT_EQ(palette->slotButtons[9]->rect.x, 48);  // (288 - 8 x 32) / 2 + 32
    EXPECT_EQ(palette->slotButtons[9]->rect.y, 52);  // second row: 20 + 32
    EXPECT_EQ(palette->directionTabs[3]->rect.x, 76 + 3 * 34);
    EXPECT_EQ(palette->directionTabs[3]->rect.y, 84);
    EXPECT_EQ(palette->colourSwatches[6]->rect.x, 74 + 6 * 20);
    EXPECT_EQ(palette->colourSwatches[6]->rect.y, 120);
    EXPECT_EQ(palette->colourSwatches[6]->sourceRect.x, 306);  // rect 300 + 6
}

TEST_F(ArrowPalette, PlainClicksPlaceTheChosenArrowOnlyOnceADirectionIsChosen) {
    EXPECT_LT(palette->selection, 0);  // loading chooses no direction
    clickSlot(5);
    EXPECT_FALSE(palette->slotHoldsArrow(5));
    EXPECT_EQ(soundsOf(kClickSound), 1);

    clickTab(2);
    clickSwatch(4);  // the colour keeps the direction
    EXPECT_EQ(palette->selection, 2);
    EXPECT_EQ(palette->colourRow, 4);
    EXPECT_EQ(tabRow(), 4 * 32);
    clickTab(0);  // the direction keeps the colour
    EXPECT_EQ(palette->colourRow, 4);
    clickSlot(5);
    EXPECT_TRUE(holds(5, 0, 5));
    clickSlot(0);  // replaces what was there
    EXPECT_TRUE(holds(0, 0, 5));
}

// A plain click that cannot place, for want of a direction or a colour, picks the arrow up.
TEST_F(ArrowPalette, ClickingAnArrowWithNoDirectionPicksItsDirectionAndColour) {
    const std::function<void()> halfChosen[] = {[] {}, [&] { clickTab(0); }, [&] { clickSwatch(4); }};
    for (const auto& choose : halfChosen) {
        palette->loadFromLevel(level);
        choose();
        clickSlot(1);
        EXPECT_EQ(palette->selection, 3);
        EXPECT_EQ(palette->colourRow, 6);
        EXPECT_EQ(tabRow(), 6 * 32);
        EXPECT_TRUE(holds(1, 3, 7));  // the slot keeps it
    }
}

TEST_F(ArrowPalette, CtrlTakesAnArrowUpAndShiftEmptiesASlot) {
    gInput->heldKeys = HeldKey::Ctrl;
    clickSlot(0);
    EXPECT_FALSE(palette->slotHoldsArrow(0));
    EXPECT_EQ(palette->selection, 1);
    EXPECT_EQ(palette->colourRow, 1);
    clickSlot(0);  // an empty slot: the sound and nothing else
    EXPECT_EQ(palette->selection, 1);
    EXPECT_EQ(soundsOf(kClickSound), 2);

    gInput->heldKeys = HeldKey::Shift;
    clickSlot(1);
    EXPECT_FALSE(palette->slotHoldsArrow(1));
    EXPECT_EQ(palette->selection, 1);  // whatever is chosen
}

TEST_F(ArrowPalette, RightClickDropsTheDirectionAndItsCursorArrow) {
    clickTab(1);
    clickSwatch(2);
    pollAt(300, 200);
    renderer.clearCalls();
    gGuiRoot->draw(renderer);
    auto cursorArrows = [&] {
        int n = 0;
        for (const RecordedCall& c : renderer.callsOf("drawSprite"))
            if (c.texture == image(11) && c.args[0] == 288 && c.args[2] == 312) ++n;  // 12 either side of x 300
        return n;
    };
    EXPECT_EQ(cursorArrows(), 1);

    click(300, 200, true);
    EXPECT_LT(palette->selection, 0);
    EXPECT_EQ(palette->colourRow, 2);  // the colour stays chosen
    renderer.clearCalls();
    gGuiRoot->draw(renderer);
    EXPECT_EQ(cursorArrows(), 0);
}

TEST_F(WidgetFixture, SelectionFrameHugsItsRectangleAndPulsesSixPixelsOut) {
    struct Case {
        float pulse;
        std::vector<float> firstBlack, lastWhite;
    } cases[] = {{0, {8, 18, 34, 4}, {9, 19, 2, 32}}, {1, {2, 12, 46, 4}, {3, 13, 2, 44}}};
    for (const Case& c : cases) {
        renderer.clearCalls();
        drawSelectionFrame(renderer, 10, 20, 30, 30, c.pulse);
        const auto fills = renderer.callsOf("fillRect");
        ASSERT_EQ(fills.size(), 8u);
        EXPECT_EQ(fills[0].args, c.firstBlack) << c.pulse;
        EXPECT_EQ(fills[7].args, c.lastWhite) << c.pulse;
    }
    EXPECT_EQ(renderer.colour, 0xFFFFFFFFu);
}

}  // namespace
