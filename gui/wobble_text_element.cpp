// Wobble text element: a triangle wave 0 -> 1 -> 0 -> -1 -> 0 over four periods.
#include "gui/wobble_text_element.h"

#include "gui/input_state.h"

WobbleTextElement::WobbleTextElement(const Rect& r, BitmapFont* f, const char* initialText)
    : TextElement(r, f, initialText) {}

int WobbleTextElement::typeCode() const { return GuiElementType::WobbleText; }

GuiElement* WobbleTextElement::clone() const {
    auto* copy = new WobbleTextElement(rect, font, text);
    copyTextInto(copy);
    copy->wobblePeriod = wobblePeriod;
    copy->wobbleAmplitude = wobbleAmplitude;
    copy->wobblePhase = wobblePhase;
    return copy;
}

void WobbleTextElement::stopWobbling() {
    wobblePhase = 0;
    wobble = 0;
    textFlags &= ~TextFlag::Wobble;
}

void WobbleTextElement::update(int ms) {
    GuiElement::update(ms);
    // A period of 0 or less has no wave to follow.
    if (!(flags & ElementFlag::Enabled) || wobblePeriod <= 0) {
        stopWobbling();
        return;
    }
    if (!alwaysWobble) {
        GuiElement* root = this;
        while (root->parent) root = root->parent;
        const int mouse[2] = {gInput->mouseX, gInput->mouseY};
        if (root->elementAt(mouse) != this) {
            stopWobbling();
            return;
        }
    }
    // A long frame may pass several whole waves: the phase stays within one.
    const int wave = 4 * wobblePeriod;
    wobblePhase = (wobblePhase + ms) % wave;
    if (wobblePhase < 0) wobblePhase += wave;

    const float f = float(wobblePhase) / float(wobblePeriod);
    float v;
    if (f < 1.0f) v = f;
    else if (f < 2.0f) v = 2.0f - f;
    else if (f < 3.0f) v = -(f - 2.0f);
    else v = -(2.0f - (f - 2.0f));
    wobble = int(float(wobbleAmplitude) * v);
    textFlags |= TextFlag::Wobble;
}
