// Button element: state choice and publishing.
#include "gui/button_element.h"

#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "render/renderer.h"

// All null until a button's draw publishes its state.
ButtonState gButtonPublishedState;

ButtonElement::ButtonElement(const Rect& r) : GuiElement(r) {}

GuiElement* ButtonElement::clone() const {
    auto* copy = new ButtonElement(rect);
    copy->normal = normal;
    copy->hover = hover;
    copy->disabled = disabled;
    copy->pressed = pressed;
    copyElementInto(copy);
    return copy;
}

// True only when the pointer lies inside the button's absolute rectangle and the topmost
// hit-testable element under it is the button or one of its descendants, so an element drawn over
// the button blocks its hover look.
bool ButtonElement::pointerOnButton() {
    if (gPointerTakesNoPress) return false;
    const float mx = static_cast<float>(gInput->mouseX), my = static_cast<float>(gInput->mouseY);
    if (mx < absoluteX || mx >= absoluteX + rect.w || my < absoluteY || my >= absoluteY + rect.h) return false;
    const int mouse[2] = {gInput->mouseX, gInput->mouseY};
    const GuiElement* top = gGuiRoot ? gGuiRoot->elementAt(mouse) : nullptr;
    return top && top->isWithin(this);
}

void ButtonElement::draw(Renderer& r) {
    // Restored at the end so that the state of an enclosing button is back in force for the
    // siblings drawn after this one.
    const ButtonState savedState = gButtonPublishedState;
    if (flags & ElementFlag::Visible) {
        const int savedAlpha = gGuiAlpha;
        // Opacity is out of 256: a GUI alpha of 255 at opacity 128 gives 127 for this subtree.
        gGuiAlpha = (gGuiAlpha * opacity) >> 8;

        // The press look also shows on a button whose parent carries the command.
        if (pressTimer > 0 || (parent && parent->pressTimer > 0)) {
            // Keeps the normal state's match, so images showing the normal texture switch to the
            // pressed one.
            gButtonPublishedState = {normal.match, pressed.replacement, pressed.rect};
        } else {
            gButtonPublishedState = normal;
            // Disabled also when presses are limited to a subtree this button is not in.
            if (!(flags & ElementFlag::Enabled) || (gPressesOnlyInside && !isWithin(gPressesOnlyInside))) {
                gButtonPublishedState = disabled;
            } else if (pointerOnButton()) {
                gPointerOverClickable = 1;
                gButtonPublishedState = hover;
            }
        }

        IntRect savedClip;
        // Unlike the base draw, the clip is not clamped to the render target.
        const bool clipped = applyClip(r, &savedClip, false);
        drawChildren(r);
        if (clipped) r.setClipRect(savedClip.x, savedClip.y, savedClip.w, savedClip.h);
        gGuiAlpha = savedAlpha;
    }
    // Restored even for an invisible button, which published nothing.
    gButtonPublishedState = savedState;
}
