// An outline drawn in wide lines: a diagonal, an ellipse or a rectangle.
#pragma once

#include <cstdint>

#include "gui/gui_element.h"

namespace ShapeKind {
inline constexpr uint8_t Line = 0;
inline constexpr uint8_t Ellipse = 1;
inline constexpr uint8_t RectangleOutline = 2;
}  // namespace ShapeKind

inline constexpr uint8_t kShapeLineFromTopLeft = 0x02;  // shapeFlags: the falling diagonal

class ShapeElement : public GuiElement {
public:
    ShapeElement(const Rect& r, uint8_t shape, uint8_t lineWidth, uint8_t shapeFlags, ArgbColour colour);

    int typeCode() const override;
    GuiElement* clone() const override;
    void drawSelf(Renderer& r) override;

    uint8_t shape;
    uint8_t shapeFlags;
    uint8_t lineWidth;  // screen units
    ArgbColour colour;
};
