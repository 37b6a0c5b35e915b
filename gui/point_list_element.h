// An element that carries point records for its children, as the GUI data gives them.
// It draws nothing and does nothing of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/gui_element.h"

struct PointListEntry {
    GuiElement* child;
    int16_t x1, y1, x2, y2, x3, y3, x4, y4;
};

class PointListElement : public GuiElement {
public:
    explicit PointListElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;

    std::vector<PointListEntry> entries;
};
