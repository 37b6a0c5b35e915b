// The frame animator: the host's source rectangle is the frame's rectangle of the interface data.
#include "game/widgets/frame_animator_element.h"

#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_types.h"
#include "gui/image_element.h"

namespace {
constexpr int kFirstFrameRect = 213;
}  // namespace

FrameAnimatorElement::FrameAnimatorElement(ImageElement* h) : GuiElement(Rect{0, 0, h->rect.w, h->rect.h}), host(h) {}

int FrameAnimatorElement::typeCode() const { return GameElementType::Animator; }

GuiElement* FrameAnimatorElement::clone() const { return new FrameAnimatorElement(host); }

void FrameAnimatorElement::update(int ms) {
    timerMs -= ms;
    if (timerMs >= 0) return;
    timerMs += periodMs;
    if (++frame >= frameCount) frame = 0;
    host->sourceRect = guiRect(kFirstFrameRect + frame);
}
