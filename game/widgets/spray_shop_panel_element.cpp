// The spray-shop panel: its buttons laid out by the shop's orientation and drive side,
// colours stepped by left and right clicks, and the shop drawn on its road.
#include "game/widgets/spray_shop_panel_element.h"

#include "game/data/game_data.h"
#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "model/board.h"
#include "render/renderer.h"

namespace GC = GameConstant;

namespace {
// Element ids of the two buttons that are not taken from the constants table.
constexpr int kAToButton = 999, kBFromButton = 1001;
constexpr int kButtonSize = 32;
constexpr int kHighestColour = 7;  // white

// The x and y of each button in the panel: the from and to colour of lane a, then of lane b.
struct ButtonPlaces {
    int aFrom[2], aTo[2], bFrom[2], bTo[2];
};
}  // namespace

SprayShopPanelElement::SprayShopPanelElement(const Rect& r) : GuiElement(r) {
    aFromButton = findGuiElement(gameConstant(GC::AFromButton));
    aToButton = findGuiElement(kAToButton);
    bToButton = findGuiElement(gameConstant(GC::BToButton));
    bFromButton = findGuiElement(kBFromButton);
    flags &= ~(ElementFlag::Visible | ElementFlag::Enabled);
}

int SprayShopPanelElement::typeCode() const { return GameElementType::SprayShopPanel; }

GuiElement* SprayShopPanelElement::clone() const { return new SprayShopPanelElement(rect); }

bool SprayShopPanelElement::bound() const { return aFromButton && aToButton && bToButton && bFromButton; }

void SprayShopPanelElement::open(SprayShop* shop) {
    sprayShop = shop;
    // The shop is copied before the binding check, so edited is filled even when buttons are
    // missing. Clicks change only this copy, and sprayShop records the shop it came from.
    edited.copyFrom(*shop);
    if (!bound()) return;
    // a and b centre a 64 x 48 block, with b raised by 16. For example, a 200 x 160 panel gives a
    // = 68 and b = 40.
    const int a = static_cast<int>((rect.w - 64) * 0.5f);
    const int b = static_cast<int>((rect.h - 48) * 0.5f - 16);
    const int cell = gameConstant(GC::SpriteCell);
    ButtonPlaces p;
    // North-south shops (odd direction) put the buttons in a square with rows at b and b + 32;
    // east-west shops use rows at b + 8 and b + 40. The drive side swaps the places. North-south,
    // drive on the left, with a 68 and b 40: a-from (68, 40), a-to (100, 40), b-from (100, 72),
    // b-to (68, 72).
    if (northSouth()) {
        p = isDriveOnLeft() ? ButtonPlaces{{a, b}, {a + 32, b}, {a + 32, b + 32}, {a, b + 32}}
                            : ButtonPlaces{{a + cell, b}, {a, b}, {a, b + 32}, {a + 32, b + 32}};
    } else {
        p = isDriveOnLeft() ? ButtonPlaces{{a, b + 40}, {a, b + 8}, {a + 32, b + 8}, {a + 32, b + 40}}
                            : ButtonPlaces{{a + 32, b + 40}, {a + cell, b + 8}, {a, b + 8}, {a, b + 40}};
    }
    // Each button becomes a 32 x 32 square at its place, whatever size it had before.
    auto place = [](GuiElement* button, const int at[2]) {
        button->rect = Rect{float(at[0]), float(at[1]), kButtonSize, kButtonSize};
    };
    place(aFromButton, p.aFrom);
    place(aToButton, p.aTo);
    place(bFromButton, p.bFrom);
    place(bToButton, p.bTo);
}

// Returns a pointer into edited, so a click changes only the copy. The buttons are tested in the
// order a-from, a-to, b-from, b-to, and the first that contains the hit wins.
uint8_t* SprayShopPanelElement::colourOfButtonUnderMouse() {
    GuiElement* hit = elementUnderMouse(parent);
    if (!hit) return nullptr;
    if (hit->isWithin(aFromButton)) return &edited.sides[0].fromColour;
    if (hit->isWithin(aToButton)) return &edited.sides[0].toColour;
    if (hit->isWithin(bFromButton)) return &edited.sides[1].fromColour;
    if (hit->isWithin(bToButton)) return &edited.sides[1].toColour;
    return nullptr;
}

void SprayShopPanelElement::update(int ms) {
    GuiElement::update(ms);
    if (!bound()) return;
    uint8_t* colour = colourOfButtonUnderMouse();
    // Presses are handled only over a colour button, so presses elsewhere stay for other elements.
    if (!colour) return;
    gPointerOverClickable = 1;
    // A left click steps the colour up and a right click steps it down, wrapping within 0..7: a
    // left click takes 7 to 0, and a right click takes 0 to 7. A left click also takes any value
    // above 7 to 0.
    if (takeLeftPress()) {
        playClickSound();
        *colour = *colour >= kHighestColour ? 0 : uint8_t(*colour + 1);
    } else if (gInput->pressedButtons & MouseButton::Right) {
        // The right press is cleared by hand, as takeLeftPress does for the left, so no later
        // element acts on the same press.
        gInput->pressedButtons &= ~MouseButton::Right;
        playClickSound();
        *colour = *colour == 0 ? kHighestColour : uint8_t(*colour - 1);
    }
}

void SprayShopPanelElement::draw(Renderer& r) {
    if (!bound()) return;
    // u and v are the absolute corner of the same centred 64 x 48 block that open() lays the
    // buttons around, without its 16-pixel raise.
    const int u = static_cast<int>((rect.w - 64) * 0.5f + absoluteX);
    const int v = static_cast<int>((rect.h - 48) * 0.5f + absoluteY);
    const float x = float(u), y = float(v);
    // Two road tiles from the tile sheet go under the shop: side by side for north-south, one
    // above the other for east-west.
    if (northSouth()) {
        const float top = y + float(gameConstant(GC::RatingPips));
        r.drawSprite(gTileSheet, x - 32, top, x + 32, y + 58, 64, 0, 128, 48);
        r.drawSprite(gTileSheet, x + 32, y + 10, x + 96, y + 58, 64, 0, 128, 48);
    } else {
        r.drawSprite(gTileSheet, x, y - 20, x + 64, y + 28, 0, 0, 64, 48);
        r.drawSprite(gTileSheet, x, y + 4 + float(48 >> gameConstant(GC::One)), x + 64, y + 76, 0, 0, 64, 48);
    }
    // The shop is drawn from edited, so colour changes show at once. It is drawn only when the
    // hook is set.
    if (gWidgetHooks.drawSprayShop) gWidgetHooks.drawSprayShop(r, edited, u, v, 0.0f);
    // The hand pointer is also requested while drawing whenever the mouse is over a colour button.
    if (colourOfButtonUnderMouse()) gPointerOverClickable = 1;
}
