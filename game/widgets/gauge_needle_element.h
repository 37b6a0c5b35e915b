// The needle gauge of the timed mode's meter: the needle moves toward its target by a
// hundredth per update.
#pragma once

#include "gui/gui_element.h"

class GaugeNeedleElement : public GuiElement {
public:
    explicit GaugeNeedleElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;
    void draw(Renderer& r) override;

    float value = 0;   // the meter shown, -1..+1
    float target = 0;  // the meter to move to
};
