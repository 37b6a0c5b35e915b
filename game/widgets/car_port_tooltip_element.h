// A fading box beside a car-port on the board that shows the port's send and receive
// colour sequences as rows of cars, when a sequence holds more than one colour.
#pragma once

#include "gui/colour_box_element.h"

struct CarPort;

namespace TooltipRow {
inline constexpr int Send = 1;
inline constexpr int Receive = 2;
}  // namespace TooltipRow

class CarPortTooltipElement : public ColourBoxElement {
public:
    explicit CarPortTooltipElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;
    void draw(Renderer& r) override;

    // Asks for the tooltip of a port; null lets it fade out.
    void showFor(CarPort* port);

    ColourBoxElement* innerBox;
    bool showing = false;
    int fade = 0;  // 0..127; the boxes take twice it as their alpha, opaque at the full fade
    CarPort* carPort = nullptr;
    int rows = 0;  // TooltipRow bits

private:
    bool allowed() const;
    bool portOnBoard() const;
    void followMouse();
    void setFade(int f);
    static Rect placeBeside(const CarPort& port, bool columns, int w, int h);
    void drawRow(Renderer& r, int row, int slot, int slots) const;
};
