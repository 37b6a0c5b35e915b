// The two loop animations: the phase timer, which elements each phase shows, and the frames of image E.
#include "game/widgets/loop_animation_element.h"

#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_types.h"
#include "gui/image_element.h"

namespace {
// The length of one phase; the timer counts down from it.
constexpr int kPhaseMs = 500;

// Null is accepted because any of the four elements may be missing from the data.
void setShown(GuiElement* e, bool shown) {
    if (!e) return;
    if (shown) e->flags |= ElementFlag::Visible;
    else e->flags &= ~ElementFlag::Visible;
}
}  // namespace

LoopAnimationElement::LoopAnimationElement(const Rect& r, const Elements& ids, int phases)
    : GuiElement(r), phase(phases), phases_(phases) {
    a = findGuiElement(ids.a);
    b = findGuiElement(ids.b);
    c = findGuiElement(ids.c);
    d = findGuiElement(ids.d);
    e = dynamic_cast<ImageElement*>(findGuiElement(ids.e));
    flags &= ~ElementFlag::Enabled;
}

int LoopAnimationElement::typeCode() const { return GameElementType::Animator; }

void LoopAnimationElement::update(int ms) {
    timerMs -= ms;
    // timerMs starts at 0, so the first update with ms above 0 steps at once. Only one phase is
    // stepped per update: a 1200 ms update leaves the timer at -700, and the next updates catch
    // up.
    if (timerMs < 0) {
        timerMs += kPhaseMs;
        if (--phase < 0) phase = phases_ - 1;
        showPhase();
    }
    GuiElement::update(ms);
}

void LoopAnimationElement::showPhase() {
    // Phases count down, so the upper half (8..15 of sixteen) plays first and the lower half after
    // it.
    const bool upper = phase >= phases_ / 2;
    // Odd phases show a and b in both halves and leave image E alone.
    if (phase % 2 != 0) {
        setShown(a, true), setShown(b, true), setShown(c, false), setShown(d, false);
        return;
    }
    if (upper) setShown(a, true), setShown(d, true), setShown(b, false), setShown(c, false);
    else setShown(b, true), setShown(c, true), setShown(a, false), setShown(d, false);
    // E moves only on even phases. For A, the four upper steps take x through 0, 32, 64, 96 and
    // back to 0, and the four lower steps run it the other way, so each cycle ends on the frame it
    // began with.
    if (e) stepImage(upper);
}

LoopAnimationAElement::LoopAnimationAElement(const Rect& r) : LoopAnimationElement(r, {2697, 2699, 2704, 2706, 2703}, 16) {}

GuiElement* LoopAnimationAElement::clone() const { return new LoopAnimationAElement(rect); }

void LoopAnimationAElement::stepImage(bool upper) {
    float& x = e->sourceRect.x;
    if (upper) {
        x += 32;
        if (x >= 128) x = 0;
    } else {
        x -= 32;
        if (x < 0) x += 128;
    }
}

LoopAnimationBElement::LoopAnimationBElement(const Rect& r) : LoopAnimationElement(r, {2759, 2770, 2766, 2768, 2765}, 24) {}

GuiElement* LoopAnimationBElement::clone() const { return new LoopAnimationBElement(rect); }

// Each half has six even phases, so each half walks the three-frame loop twice, and B's image also
// ends every cycle on the frame it began with.
void LoopAnimationBElement::stepImage(bool upper) {
    float& y = e->sourceRect.y;
    // Upper half: 0 -> 192 -> 32 -> 0; lower half the other way round. Other values stay.
    if (y == 0) y = upper ? 192 : 32;
    else if (y == 192) y = upper ? 32 : 0;
    else if (y == 32) y = upper ? 0 : 192;
}
