// Point list element.
#include "gui/point_list_element.h"

PointListElement::PointListElement(const Rect& r) : GuiElement(r) {}

int PointListElement::typeCode() const { return GuiElementType::PointList; }

// The entries' child pointers are copied unchanged, so they still point at the children this
// element's entries named.
GuiElement* PointListElement::clone() const {
    auto* copy = new PointListElement(rect);
    copy->entries = entries;
    copyElementInto(copy);
    return copy;
}
