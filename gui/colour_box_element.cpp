// Colour box element.
#include "gui/colour_box_element.h"

#include "gui/gui_globals.h"
#include "render/renderer.h"

ColourBoxElement::ColourBoxElement(const Rect& r, ArgbColour c) : GuiElement(r), colour(c) {}

int ColourBoxElement::typeCode() const { return GuiElementType::ColourBox; }

// The colour goes through the constructor; the clip, command, flags and cloned children come from
// copyElementInto.
GuiElement* ColourBoxElement::clone() const {
    auto* copy = new ColourBoxElement(rect, colour);
    copyElementInto(copy);
    return copy;
}

void ColourBoxElement::drawSelf(Renderer& r) {
    // Fades with the running GUI alpha.
    r.fillRectTinted(withGuiAlpha(colour), absoluteX, absoluteY, rect.w, rect.h);
}
