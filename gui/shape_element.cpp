// Shape element.
#include "gui/shape_element.h"

#include <cmath>
#include <numbers>

#include "gui/gui_globals.h"
#include "render/renderer.h"

namespace {
// The ellipse is drawn as this many chords of pi/16 each, so the last chord closes the whole turn
// (32 × pi/16 = 2pi).
constexpr int kEllipseSegments = 32;
}

ShapeElement::ShapeElement(const Rect& r, uint8_t s, uint8_t width, uint8_t sf, ArgbColour c)
    : GuiElement(r), shape(s), shapeFlags(sf), lineWidth(width), colour(c) {}

int ShapeElement::typeCode() const { return GuiElementType::Shape; }

GuiElement* ShapeElement::clone() const {
    auto* copy = new ShapeElement(rect, shape, lineWidth, shapeFlags, colour);
    copyElementInto(copy);
    return copy;
}

void ShapeElement::drawSelf(Renderer& r) {
    r.setColour(withGuiAlpha(colour));
    const float width = lineWidth;
    const float left = absoluteX, top = absoluteY;
    const float right = left + rect.w, bottom = top + rect.h;
    switch (shape) {
    case ShapeKind::Line:
        // With kShapeLineFromTopLeft the falling diagonal is drawn, from top-left to bottom-right;
        // without it the rising one, from top-right to bottom-left.
        if (shapeFlags & kShapeLineFromTopLeft) r.drawLineWideCurrent(left, top, right, bottom, width);
        else r.drawLineWideCurrent(right, top, left, bottom, width);
        break;
    case ShapeKind::Ellipse: {
        // A circle of the smaller half-size, stretched along the longer axis.
        const float w = rect.w, h = rect.h;
        float radius, fx, fy;
        // The radius is half the shorter side, and the longer axis is stretched by the ratio of
        // the sides. For example, w 40 and h 20 give radius 10, fx 2 and fy 1, so the shape spans
        // 40 by 20.
        if (w > h) {
            radius = h / 2.0f;
            fx = w / h;
            fy = 1.0f;
        } else {
            radius = w / 2.0f;
            fx = 1.0f;
            fy = h / w;
        }
        const float cx = left + w / 2.0f, cy = top + h / 2.0f;
        const float step = std::numbers::pi_v<float> / 16.0f;
        // Each chord end is found by rotating the previous point by step with this fixed cosine
        // and sine, not by calling them per point. The point starts at (radius, 0), the right end
        // of the shape.
        const float c = std::cos(step), s = std::sin(step);
        float x = radius, y = 0.0f;
        for (int k = 0; k < kEllipseSegments; ++k) {
            const float nx = x * c - y * s;
            const float ny = x * s + y * c;
            // Both ends of the chord are stretched by fx and fy about the centre before drawing.
            r.drawLineWideCurrent(cx + fx * x, cy + fy * y, cx + fx * nx, cy + fy * ny, width);
            x = nx;
            y = ny;
        }
        break;
    }
    case ShapeKind::RectangleOutline:
        // The four sides are drawn as separate wide lines: top, right, bottom, then left.
        r.drawLineWideCurrent(left, top, right, top, width);
        r.drawLineWideCurrent(right, top, right, bottom, width);
        r.drawLineWideCurrent(right, bottom, left, bottom, width);
        r.drawLineWideCurrent(left, bottom, left, top, width);
        break;
    // Any other shape code draws nothing.
    default:
        break;
    }
}
