// An element that scales its whole subtree about an anchor point. The unscaled rects are
// captured on the first update; every update then lays the subtree out at groupScale.
#pragma once

#include <vector>

#include "gui/gui_element.h"

// anchorFlags: which point of the group stays put while it scales.
namespace ScalingAnchor {
inline constexpr int HorizontalMask = 3;  // 0 centre, 2 right edge, 1 or 3 left edge
inline constexpr int KeepRight = 2;
inline constexpr int VerticalMask = 12;   // 0 middle, 8 bottom, 4 or 12 top
inline constexpr int KeepBottom = 8;
}  // namespace ScalingAnchor

class ScalingGroupElement : public GuiElement {
public:
    explicit ScalingGroupElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;

    float groupScale = 1.0f;
    int anchorFlags = 0;
    bool captured = false;
    std::vector<Rect> capturedRects;  // the group and its descendants in pre-order
    float lastX = 0.0f;               // the group's position at the previous update
    float lastY = 0.0f;

private:
    void capture();
};
