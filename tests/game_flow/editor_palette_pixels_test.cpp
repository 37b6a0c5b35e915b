// The editor's colour palettes as the player reads them, on frames the game draws through
// the OpenGL renderer on an offscreen Mesa context: under each column of the car-port
// panel's palettes lies the colour that a click there adds, and the queue draws it back;
// each swatch of the arrow toolbar makes an arrow of the colour it shows, in the dialog's
// slot, in the toolbar, and as the hint dialog's icon.
#include <string>
#include <vector>

#include "drawn_flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_constants.h"
#include "game/gui_names.h"
#include "game/play/board_arrows.h"
#include "game/widgets/arrow_palette_element.h"
#include "game/widgets/car_port_panel_element.h"
#include "game/widgets/colour_queue.h"
#include "game/widgets/hint_panel_element.h"
#include "game/widgets/widget_helpers.h"
#include "gui/button_element.h"
#include "gui/image_element.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {
namespace GC = GameConstant;

class EditorPalettePixels : public DrawnFlowFixture {
protected:
    static int paintOf(const FramePixels& f, const GuiElement& e, int inset, const FramePixels* before = nullptr) {
        return paintIn(f, int(e.absoluteX) + inset, int(e.absoluteY) + inset, int(e.rect.w) - 2 * inset,
                       int(e.rect.h) - 2 * inset, before);
    }
    void moveOnto(const GuiElement& e) { runner->moveTo(int(e.absoluteX + e.rect.w / 2), int(e.absoluteY + e.rect.h / 2)); }

    // A built-in level with a car-port and room in its toolbar, in the first user bank's first
    // slot, open in the editor.
    void editALevelWithACarPort() {
        const Level* model = nullptr;
        for (int b = 0; b < gBuiltInBankCount && !model; ++b)
            for (const Level* l : gBuiltInBanks[b]->levels)
                if (l && l->carPortCount > 0 && l->arrowCount <= kPaletteSlots - kPaletteSwatches) {
                    model = l;
                    break;
                }
        ASSERT_NE(model, nullptr);
        delete gUserBank1->levels[0];
        gUserBank1->levels[0] = model->clone();
        ASSERT_TRUE(click(GuiName::MenuEditorButton));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(click(GuiName::BankEdit));
        ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f && settle(0); }, 6000));
    }

    // Each column of the palette: the colour drawn under it, the one its click adds to the
    // queue, and the one the queue then draws for that car, all the same.
    void clickEveryColumn(int palette, bool receive, const char* page) {
        const CarPortPanelElement& panel = *game().carPortPanel;
        const GuiElement* columns = runner->element(palette);
        ASSERT_NE(columns, nullptr);
        const float pitch = float(gameConstant(GC::QueuePitch));
        int column = 0;
        for (const GuiElement* swatch = columns->firstChild; swatch; swatch = swatch->nextSibling, ++column) {
            const int shown = paintOf(frame(), *swatch, 6);
            clickAt(swatch, 100);
            const int length = receive ? panel.edited.receiveLength : panel.edited.sendLength;
            const int added = receive ? queueColour(panel.edited.receiveColours, length - 1)
                                      : queueColour(panel.edited.sendColours, length - 1);
            EXPECT_EQ(shown, added) << page << " column " << column << " shows one colour and adds another";
            // The newest car: last in the expected queue, first in the sent one (drawn newest first).
            const FramePixels after = frame("palette-" + std::string(page) + "-" + std::to_string(column));
            const GuiElement& host = *panel.parent;
            const int x = int(float(gameConstant(GC::QueueX)) + host.absoluteX + pitch * (receive ? length - 1 : 0));
            int y = int(host.absoluteY + 4) + (isDriveOnLeft() ? 0 : 18);
            if (receive) y += isDriveOnLeft() ? 18 : -18;
            EXPECT_EQ(paintIn(after, x + 10, y + 10, 12, 12), added) << page << " queue draws car " << length - 1;
        }
        EXPECT_EQ(column, kPaletteColumns);
    }
};

TEST_P(EditorPalettePixels, EachCarPortSwatchAddsTheColourItShowsAndTheQueueDrawsItBack) {
    editALevelWithACarPort();
    const CarPort& port = *gCurrentLevel->carPorts[0];
    rightPressTile(port.tileX, port.tileY);
    ASSERT_TRUE(runner->isAttached(GuiName::CarPortDialog));
    ASSERT_TRUE(settle());
    clickEveryColumn(GuiName::SendPalette, false, "send");
    ASSERT_TRUE(click(GuiName::CarPortReceiveTab, 300));
    clickEveryColumn(GuiName::ReceivePalette, true, "expect");
}

TEST_P(EditorPalettePixels, EachArrowSwatchMakesAnArrowOfTheColourItShowsWhereverItIsDrawn) {
    editALevelWithACarPort();
    ASSERT_TRUE(clickLabelled("Arrows"));
    ASSERT_TRUE(settle());
    ArrowPaletteElement& palette = *game().arrowPalette;
    std::vector<int> emptySlots;
    for (int i = 0; i < kPaletteSlots; ++i)
        if (!palette.slotHoldsArrow(i)) emptySlots.push_back(i);
    ASSERT_GE(emptySlots.size(), size_t(kPaletteSwatches));

    std::vector<int> made;  // the colour set of each arrow added, in slot order
    for (int j = 0; j < kPaletteSwatches; ++j) {
        const int shown = paintOf(frame(), *palette.colourSwatches[j], 6);
        EXPECT_NE(shown, 0) << "swatch " << j << " shows no car colour";
        clickAt(palette.colourSwatches[j], 100);
        clickAt(palette.directionTabs[0], 100);
        const GuiElement& slot = *palette.slotButtons[emptySlots[j]];
        moveOnto(slot);
        const FramePixels before = frame();
        clickAt(&slot, 100);
        ASSERT_TRUE(palette.slotHoldsArrow(emptySlots[j]));
        const int set = palette.pieces[emptySlots[j]].colourSet;
        EXPECT_EQ(set, shown) << "swatch " << j << " makes an arrow of another colour";
        EXPECT_EQ(paintOf(frame("palette-arrow-" + std::to_string(j)), slot, 4, &before), set) << "slot of swatch " << j;
        made.push_back(set);
    }
    const FramePixels beforeOk = frame();
    ASSERT_TRUE(clickLabelled("OK"));
    ASSERT_TRUE(settle());

    // The toolbar under the board shows each new arrow in its colour.
    Level& level = *gCurrentLevel;
    const FramePixels toolbar = frame("palette-toolbar");
    const int first = level.arrowCount - kPaletteSwatches;
    ASSERT_GE(first, 0);
    for (int k = 0; k < kPaletteSwatches; ++k) {
        const ArrowPiece& arrow = *level.arrows[first + k];
        EXPECT_EQ(arrow.colourSet, made[k]);
        ASSERT_NE(arrow.spriteElement, nullptr);
        EXPECT_EQ(paintOf(toolbar, *arrow.spriteElement, 0, &beforeOk), made[k]) << "toolbar arrow " << k;
    }

    // The hint dialog of an arrow on the board shows it in its colour: the last one, carried
    // from the toolbar onto a junction.
    const int junction = carryArrowToAFreeJunction(level, *level.arrows[level.arrowCount - 1]);
    ASSERT_GE(junction, 0);
    ASSERT_TRUE(level.arrows[level.arrowCount - 1]->isPlaced());
    rightPressTile(junction % kBoardColumns, junction / kBoardColumns);
    ASSERT_TRUE(runner->isAttached(GuiName::HintDialog));
    ASSERT_TRUE(settle());
    EXPECT_EQ(paintOf(frame("palette-hint"), *runner->element(GuiName::HintArrowIcon), 4), made.back());
}

INSTANTIATE_TEST_SUITE_P(DriveSides, EditorPalettePixels, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& side) { return side.param ? "Left" : "Right"; });
}  // namespace
