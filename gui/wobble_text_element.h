// A text element whose characters wobble up and down while the pointer rests on it.
#pragma once

#include "gui/text_element.h"

class WobbleTextElement : public TextElement {
public:
    WobbleTextElement(const Rect& r, BitmapFont* font, const char* text);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;

    int wobblePeriod = 100;     // ms of each quarter of the wave
    int wobbleAmplitude = 2;    // pixels
    int wobblePhase = 0;        // ms into the wave
    bool alwaysWobble = false;  // wobble without the pointer on the element

private:
    void stopWobbling();
};
