// The rating selector: its buttons and pips.
#include "game/widgets/rating_selector_element.h"

#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/image_element.h"

namespace GC = GameConstant;

namespace {
// Element ids of the ten pips, in the order they are lit.
constexpr int kPipElements[kRatingPips] = {628, 629, 630, 631, 632, 637, 638, 639, 640, 641};
constexpr int kLitImage = 7, kUnlitImage = 10;
constexpr int kMinRating = 1, kMaxRating = 10;
}  // namespace

RatingSelectorElement::RatingSelectorElement(const Rect& r) : GuiElement(r) {
    plusButton = findGuiElement(gameConstant(GC::RatingPlusButton));
    minusButton = findGuiElement(gameConstant(GC::RatingMinusButton));
    // A pip that is not an image comes back null and makes bound() false, so the selector then
    // ignores input.
    for (int i = 0; i < kRatingPips; ++i) ratingPips[i] = dynamic_cast<ImageElement*>(findGuiElement(kPipElements[i]));
    flags &= ~ElementFlag::Enabled;
}

int RatingSelectorElement::typeCode() const { return GameElementType::RatingSelector; }

GuiElement* RatingSelectorElement::clone() const { return new RatingSelectorElement(rect); }

bool RatingSelectorElement::bound() const {
    if (!plusButton || !minusButton) return false;
    for (const ImageElement* pip : ratingPips)
        if (!pip) return false;
    return true;
}

// The first pip is always lit and never changed.
void RatingSelectorElement::lightPips(int last, int unlitImage) {
    // Pip i gets the lit image while i is below rating. Rating 4 lights pips 1 to 3 and gives pips
    // 4 up to last the unlit image. The i < kRatingPips test keeps a large last inside the array.
    for (int i = 1; i <= last && i < kRatingPips; ++i)
        ratingPips[i]->texture = guiImage(i < rating ? kLitImage : unlitImage);
}

void RatingSelectorElement::setRating(int r) {
    rating = r;
    // When unbound, nothing is relit, but rating still takes the new value.
    if (bound()) lightPips(kRatingPips - 1, gameConstant(GC::UnlitPipImage));
}

void RatingSelectorElement::update(int ms) {
    GuiElement::update(ms);
    // The pips are relit only after a press, and the press is consumed whether or not it hits a
    // button.
    if (!bound() || !takeLeftPress()) return;
    if (GuiElement* hit = elementUnderMouse(parent)) {
        // isWithin is used rather than equality, so a hit on an element inside a button also
        // counts as that button.
        if (hit->isWithin(plusButton)) {
            playClickSound();
            // A click past either end still plays the sound but leaves the value: plus at 10 stays
            // 10.
            if (rating < kMaxRating) ++rating;
        } else if (hit->isWithin(minusButton)) {
            playClickSound();
            if (rating > kMinRating) --rating;
        }
    }
    lightPips(gameConstant(GC::RatingPips) - 1, kUnlitImage);
}
