// The widgets on the interface and constants the data build makes: every widget finds
// what it binds in its host, the palette's parts fit it, and a car-port and a spray-shop
// are edited through their panels where the player sees them.
#include <gtest/gtest.h>

#include "../../gui/gui_fixture.h"
#include "built_interface.h"
#include "game/gui_names.h"
#include "game/widgets/arrow_palette_element.h"
#include "game/widgets/car_port_panel_element.h"
#include "game/widgets/colour_queue.h"
#include "game/widgets/hint_panel_element.h"
#include "game/widgets/rating_selector_element.h"
#include "game/widgets/spray_shop_panel_element.h"
#include "game/widgets/ticker_element.h"
#include "game/widgets/widget_helpers.h"
#include "gui/image_element.h"
#include "model/board.h"

namespace {

// The holders member is built after the GuiFixture base and destroyed before it, so the globals
// exist for the whole test body.
class BuiltInterface : public GuiFixture {
protected:
    // Attaching the stored tree to the live root is what lets it receive updates and pointer
    // input.
    GuiElement* show(int tree) {
        GuiElement* root = findGuiElement(tree);
        gGuiRoot->appendChild(root);
        return root;
    }
    template <class Widget>
    Widget* widgetIn(GuiElement* host) {
        auto* w = new Widget(Rect{0, 0, host->rect.w, host->rect.h});
        host->appendChild(w);
        return w;
    }
    // Clicks the centre in absolute coordinates, which an earlier update must already have laid
    // out; an element at absolute (100, 50) of size 40 by 20 is clicked at (120, 60).
    void clickOn(const GuiElement* e) { clickAt(int(e->absoluteX + e->rect.w / 2), int(e->absoluteY + e->rect.h / 2)); }
    // The press and the release each get a poll and their own 16 ms update, so the widget sees
    // them in separate frames as one click.
    void clickAt(int x, int y) {
        pressLeftAt(x, y);
        pollAt(x, y);
        gGuiRoot->update(16);
        releaseLeftAt(x, y);
        pollAt(x, y);
        gGuiRoot->update(16);
    }

    BuiltInterfaceHolders holders;
};

// bound() reports whether each widget found the elements it needs in the tree it was placed in.
TEST_F(BuiltInterface, EveryWidgetFindsWhatItBindsAndFitsItsHost) {
    EXPECT_TRUE(widgetIn<CarPortPanelElement>(show(GuiName::CarPortDialog))->bound());
    EXPECT_TRUE(widgetIn<SprayShopPanelElement>(show(GuiName::SprayShopDialog))->bound());
    EXPECT_TRUE(widgetIn<HintPanelElement>(show(GuiName::HintDialog))->bound());
    EXPECT_TRUE(widgetIn<RatingSelectorElement>(findGuiElement(GuiName::RatingSelectorHost))->bound());

    GuiElement* paletteHost = findGuiElement(GuiName::ArrowPaletteHost);
    auto* palette = widgetIn<ArrowPaletteElement>(paletteHost);
    // The last slot's right and bottom edges are checked against the host and the tabs; the rows
    // must stack slots, then direction tabs, then swatches, inside the host's height.
    const GuiElement* lastSlot = palette->slotButtons[kPaletteSlots - 1];
    EXPECT_GE(palette->slotButtons[0]->rect.x, 0);
    EXPECT_LE(lastSlot->rect.x + lastSlot->rect.w, paletteHost->rect.w);
    EXPECT_LE(lastSlot->rect.y + lastSlot->rect.h, palette->directionTabs[0]->rect.y);
    EXPECT_LE(palette->directionTabs[0]->rect.y + palette->directionTabs[0]->rect.h, palette->colourSwatches[0]->rect.y);
    EXPECT_LE(palette->colourSwatches[0]->rect.y + palette->colourSwatches[0]->rect.h, paletteHost->rect.h);

    // A palette column for each colour, the column width from the constants.
    const GuiElement* receivePalette = findGuiElement(GuiName::ReceivePalette);
    EXPECT_EQ(receivePalette->rect.w, kPaletteColumns * gameConstant(GameConstant::PaletteColumnWidth));

    GuiElement* tickerHost = findGuiElement(GuiName::TickerHost);
    auto* ticker = widgetIn<TickerElement>(tickerHost);
    // Items are kept outside the tree (no parent), yet each must fit the host's height.
    for (const GuiElement* item : ticker->items) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->parent, nullptr);
        EXPECT_LE(item->rect.h, tickerHost->rect.h);
    }
}

TEST_F(BuiltInterface, ACarPortIsEditedThroughItsPanel) {
    // The car-port panel needs a board; it is freed at the end of the test.
    allocateBoard();
    GuiElement* dialog = show(GuiName::CarPortDialog);
    auto* panel = widgetIn<CarPortPanelElement>(dialog);
    CarPort port;
    // The comma operator sets both fields in one statement.
    port.sendColours = 1, port.sendLength = 1;
    panel->open(&port);
    gGuiRoot->update(16);

    const GuiElement* sendPalette = findGuiElement(GuiName::SendPalette);
    const float column = float(gameConstant(GameConstant::PaletteColumnWidth));
    // Two and a half column widths lands in the middle of the third column; with a width of 24
    // that is 60 pixels from the palette's left edge.
    clickAt(int(sendPalette->absoluteX + column * 2.5f), int(sendPalette->absoluteY + 5));  // blue
    // Steppers are clicked on their first child, the part inside the button.
    clickOn(findGuiElement(GuiName::IntervalUpButton)->firstChild);
    clickOn(findGuiElement(GuiName::CarPortReceiveTab));
    clickOn(findGuiElement(GuiName::ReceiveCountDownButton)->firstChild);
    clickOn(findGuiElement(GuiName::ReceivePalette));

    // Each expectation comes from one click above: the send queue grows to two, the interval steps
    // up, the receive page is opened, its count stepped down and one colour added.
    EXPECT_EQ(panel->edited.sendLength, 2);
    EXPECT_EQ(queueColour(panel->edited.sendColours, 1), 4);
    EXPECT_EQ(panel->edited.sendInterval, 1000);
    EXPECT_EQ(panel->edited.receiveCount, 7);
    EXPECT_EQ(panel->edited.receiveLength, 1);
    freeBoard();
}

TEST_F(BuiltInterface, ASprayShopIsEditedThroughItsPanel) {
    GuiElement* dialog = show(GuiName::SprayShopDialog);
    auto* panel = widgetIn<SprayShopPanelElement>(dialog);
    // Both orientations are run, and each pass opens a fresh shop, so nothing edited in the first
    // pass carries over.
    for (int direction : {0, 1}) {
        SprayShop shop;
        shop.direction = uint8_t(direction);
        shop.sides[0] = {{0, 0}, 2, 3};
        panel->open(&shop);
        gGuiRoot->update(16);
        // One click on the A "to" button moves that side's to-colour from 3 to 4 and leaves its
        // from-colour at 2.
        clickOn(panel->aToButton);
        EXPECT_EQ(panel->edited.sides[0].toColour, 4) << direction;
        EXPECT_EQ(panel->edited.sides[0].fromColour, 2) << direction;
        for (const GuiElement* b : {panel->aFromButton, panel->aToButton, panel->bFromButton, panel->bToButton}) {
            EXPECT_GE(b->rect.y, 28) << direction;  // below the title
            EXPECT_LE(b->rect.y + b->rect.h, dialog->rect.h - 60) << direction;  // above the help and the buttons
        }
    }
}

}  // namespace
