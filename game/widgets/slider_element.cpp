// The slider: dragging under the mouse capture, and its bars.
#include "game/widgets/slider_element.h"

#include <algorithm>

#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "render/renderer.h"

namespace {
constexpr int kTrackStart = 10;  // the first bar's x
constexpr int kTrackSlack = 32;  // the width less the draggable span
constexpr int kBarPitch = 5;
constexpr float kBarWidth = 4, kBarHeight = 20;
constexpr int kBarRect = 150;
constexpr int kEnabledImage = 8, kDisabledImage = 10;
constexpr ArgbColour kLitBar = 0xFFF0F0F0, kUnlitBar = 0xFF808080;
}  // namespace

SliderElement::SliderElement(const Rect& r) : GuiElement(r) {}

int SliderElement::typeCode() const { return GameElementType::Slider; }

GuiElement* SliderElement::clone() const {
    auto* copy = new SliderElement(rect);
    copy->value = value;
    return copy;
}

void SliderElement::update(int ms) {
    GuiElement::update(ms);
    if (!(flags & ElementFlag::Enabled)) return;
    const bool holding = gMouseCaptureElement == this;
    if (mouseInside(this)) {
        gPointerOverClickable = 1;
        if ((gInput->pressedButtons & MouseButton::Left) && !holding) {
            captureMouse();
            playClickSound();
        }
    }
    if (gMouseCaptureElement != this) return;
    if (gInput->previousButtons & MouseButton::Left) followMouse();
    else releaseMouse();
}

void SliderElement::followMouse() {
    const float span = rect.w - kTrackSlack;
    const float d = float(gInput->mouseX) - absoluteX - kTrackStart;
    // A slider too narrow to have a span jumps between its ends.
    if (span <= 0) {
        value = d > 0 ? kSliderMax : 0;
        return;
    }
    value = static_cast<int>(std::clamp(d, 0.0f, span) / span * kSliderMax);
}

void SliderElement::draw(Renderer& r) {
    if (!(flags & ElementFlag::Visible)) return;
    Texture* t = guiImage((flags & ElementFlag::Enabled) ? kEnabledImage : kDisabledImage);
    const Rect bar = guiRect(kBarRect);
    const float u = bar.x + 1;  // one texel column of the face
    for (int i = 0; i < kSliderBars; ++i) {
        const float x = float(static_cast<int>(absoluteX + kTrackStart + kBarPitch * i));
        const float y = float(static_cast<int>(absoluteY + 2));
        const bool lit = float(value) >= float(i) * (1.0f / kSliderBars) * kSliderMax;
        r.drawSpriteTinted(t, lit ? kLitBar : kUnlitBar, x, y, x + kBarWidth, y + kBarHeight, u, bar.y,
                           u, bar.y + bar.h);
    }
    // A slider that takes no press (no sound output) shows no hand either.
    if ((flags & ElementFlag::Enabled) && mouseInside(this)) gPointerOverClickable = 1;
}
