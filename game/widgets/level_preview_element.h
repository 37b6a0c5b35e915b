// Draws a level's board thumbnail so that the 8 x 9 board fills the element.
#pragma once

#include "gui/gui_element.h"

struct Level;

class LevelPreviewElement : public GuiElement {
public:
    explicit LevelPreviewElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;  // shows no level
    void draw(Renderer& r) override;

    const Level* level = nullptr;
};
