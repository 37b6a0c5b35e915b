// A flat panel of one colour that follows the GUI opacity.
#pragma once

#include "gui/gui_element.h"

class ColourBoxElement : public GuiElement {
public:
    ColourBoxElement(const Rect& r, ArgbColour c);

    int typeCode() const override;
    GuiElement* clone() const override;
    void drawSelf(Renderer& r) override;

    ArgbColour colour;
};
