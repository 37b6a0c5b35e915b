// The editor's spray-shop panel: four colour buttons over the shop, for the colour each
// lane takes in and the colour it gives out. It edits a copy that the game copies back.
#pragma once

#include "gui/gui_element.h"
#include "model/spray_shop.h"

class SprayShopPanelElement : public GuiElement {
public:
    explicit SprayShopPanelElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;
    void draw(Renderer& r) override;  // draws no children

    void open(SprayShop* shop);
    bool bound() const;

    SprayShop* sprayShop = nullptr;
    SprayShop edited;
    GuiElement* aFromButton = nullptr;
    GuiElement* aToButton = nullptr;
    GuiElement* bToButton = nullptr;
    GuiElement* bFromButton = nullptr;

private:
    uint8_t* colourOfButtonUnderMouse();
    bool northSouth() const { return edited.direction & 1; }
};
