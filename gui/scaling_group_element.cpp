// Scaling group element.
#include "gui/scaling_group_element.h"

#include <cstddef>

#include "gui/text_element.h"

namespace {
// Visits the descendants of root in pre-order (each child, then its own descendants).
template <typename Visit>
void forEachDescendant(GuiElement* root, Visit&& visit) {
    for (GuiElement* child = root->firstChild; child; child = child->nextSibling) {
        visit(child);
        forEachDescendant(child, visit);
    }
}

// The captured scale of an element that was no text when captured.
constexpr float kNotText = -1.0f;

TextElement* asText(GuiElement* e) {
    const int type = e->typeCode();
    return type == GuiElementType::Text || type == GuiElementType::WobbleText ? static_cast<TextElement*>(e)
                                                                              : nullptr;
}
}  // namespace

ScalingGroupElement::ScalingGroupElement(const Rect& r) : GuiElement(r) {}

int ScalingGroupElement::typeCode() const { return GuiElementType::ScalingGroup; }

GuiElement* ScalingGroupElement::clone() const {
    auto* copy = new ScalingGroupElement(rect);
    copy->groupScale = groupScale;
    copy->anchorFlags = anchorFlags;
    copyElementInto(copy);
    return copy;
}

void ScalingGroupElement::capture() {
    capturedRects.assign(1, rect);
    capturedTextScales.assign(1, kNotText);
    forEachDescendant(this, [this](GuiElement* e) {
        capturedRects.push_back(e->rect);
        const TextElement* t = asText(e);
        capturedTextScales.push_back(t ? t->scale : kNotText);
    });
    lastX = rect.x;
    lastY = rect.y;
    captured = true;
}

void ScalingGroupElement::update(int ms) {
    if (!captured) capture();

    // Follow any movement of the group since the last update (a transition, say).
    const float savedX = rect.x, savedY = rect.y;
    Rect& base = capturedRects[0];
    base.x += savedX - lastX;
    base.y += savedY - lastY;
    lastX = base.x;
    lastY = base.y;

    rect.w = groupScale * base.w;
    rect.h = groupScale * base.h;
    const int horizontal = anchorFlags & ScalingAnchor::HorizontalMask;
    if (horizontal == 0) rect.x -= (rect.w - base.w) / 2.0f;
    else if (horizontal == ScalingAnchor::KeepRight) rect.x -= rect.w - base.w;
    const int vertical = anchorFlags & ScalingAnchor::VerticalMask;
    if (vertical == 0) rect.y -= (rect.h - base.h) / 2.0f;
    else if (vertical == ScalingAnchor::KeepBottom) rect.y -= rect.h - base.h;

    // Elements added after the capture have no unscaled rect and keep their own.
    std::size_t index = 1;
    forEachDescendant(this, [&](GuiElement* e) {
        if (index >= capturedRects.size()) return;
        const Rect& c = capturedRects[index];
        e->rect = {c.x * groupScale, c.y * groupScale, c.w * groupScale, c.h * groupScale};
        if (capturedTextScales[index] != kNotText)
            if (TextElement* t = asText(e)) t->scale = capturedTextScales[index] * groupScale;
        ++index;
    });

    GuiElement::update(ms);
    rect.x = savedX;
    rect.y = savedY;
}
