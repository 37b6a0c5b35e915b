// A horizontal slider 0..255 drawn as 34 bars (the effects and music volumes). It holds
// the mouse capture while it is dragged.
#pragma once

#include "gui/gui_element.h"

inline constexpr int kSliderBars = 34;
inline constexpr int kSliderMax = 255;

class SliderElement : public GuiElement {
public:
    explicit SliderElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;  // keeps the value
    void update(int ms) override;
    void draw(Renderer& r) override;  // draws no children

    int value = kSliderMax;

private:
    void followMouse();
};
