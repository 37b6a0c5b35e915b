// The editor's hint dialog for one arrow: a check box that switches the hint on or off,
// six options for the minutes of play after which it is revealed, and the arrow's icon.
#pragma once

#include "gui/gui_element.h"

class ImageElement;

inline constexpr int kHintOptions = 6;

struct HintOption {
    GuiElement* button = nullptr;
    GuiElement* selectedSign = nullptr;  // a child of the button
    int minutes = 0;
};

class HintPanelElement : public GuiElement {
public:
    explicit HintPanelElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;

    // A direction or colour set below 0 leaves the icon as it is.
    void setHint(int minutes, int direction, int colourSet);
    bool bound() const;

    int minutes = 0;  // 0: no hint
    GuiElement* checkTick = nullptr;
    ImageElement* arrowIcon = nullptr;
    HintOption options[kHintOptions];
};
