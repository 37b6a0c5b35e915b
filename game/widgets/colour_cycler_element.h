// Animates the emergency colour red, white, blue, white over one second and draws a
// swatch of it (the timed mode's emergency button).
#pragma once

#include "gui/gui_element.h"

class ColourCyclerElement : public GuiElement {
public:
    explicit ColourCyclerElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;
    void draw(Renderer& r) override;

    int timerMs = 0;  // runs down from 1000
    ArgbColour colour = 0;
};

// The cycle's colour with the timer at ms (0..1000).
ArgbColour emergencyCycleColour(int ms);
