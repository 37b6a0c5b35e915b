// The hint dialog: the check box, the minute options and the arrow's icon.
#include "game/widgets/hint_panel_element.h"

#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/image_element.h"
#include "gui/input_state.h"

namespace GC = GameConstant;

namespace {
// Element ids looked up in the loaded interface: the tick of the check box and the arrow icon,
// then for each option its button, the sign shown while it is selected, and the minutes it stands
// for.
constexpr int kCheckTick = 964, kArrowIcon = 945;
constexpr struct {
    int button, sign, minutes;
} kOptionElements[kHintOptions] = {{941, 943, 1}, {946, 948, 2}, {950, 952, 5}, {954, 956, 10}, {958, 960, 15}, {966, 968, 30}};
constexpr int kArrowRowHeight = 32;

// Sets or clears the one flag bit and leaves the element's other flags as they were.
void setFlag(GuiElement* e, uint32_t flag, bool on) {
    if (on) e->flags |= flag;
    else e->flags &= ~flag;
}
}  // namespace

HintPanelElement::HintPanelElement(const Rect& r) : GuiElement(r) {
    checkTick = findGuiElement(kCheckTick);
    // The cast yields null when the element is not an image, which makes bound() false and leaves
    // the whole panel inert.
    arrowIcon = dynamic_cast<ImageElement*>(findGuiElement(kArrowIcon));
    for (int i = 0; i < kHintOptions; ++i)
        options[i] = {findGuiElement(kOptionElements[i].button), findGuiElement(kOptionElements[i].sign),
                      kOptionElements[i].minutes};
    flags &= ~ElementFlag::Enabled;
}

int HintPanelElement::typeCode() const { return GameElementType::HintPanel; }

GuiElement* HintPanelElement::clone() const { return new HintPanelElement(rect); }

bool HintPanelElement::bound() const {
    if (!checkTick || !arrowIcon) return false;
    for (const HintOption& o : options)
        if (!o.button || !o.selectedSign) return false;
    return true;
}

void HintPanelElement::setHint(int newMinutes, int direction, int colourSet) {
    // minutes is stored before the binding check, so an unbound panel still keeps the chosen
    // value.
    minutes = newMinutes;
    if (!bound()) return;
    if (direction >= 0 && colourSet >= 0) {
        // The icon's source column moves one sprite cell per direction, and its row moves 32
        // pixels per colour set.
        arrowIcon->sourceRect.x = float(direction * gameConstant(GC::SpriteCell));
        arrowIcon->sourceRect.y = float((colourSet - gameConstant(GC::One)) * kArrowRowHeight);
    }
    // With minutes 0 the tick and every selected sign are hidden and every option button is
    // disabled; with minutes 5 only the third option's sign shows and all six buttons are enabled.
    setFlag(checkTick, ElementFlag::Visible, minutes != 0);
    for (HintOption& o : options) {
        setFlag(o.selectedSign, ElementFlag::Visible, minutes != 0 && o.minutes == minutes);
        setFlag(o.button, ElementFlag::Enabled, minutes != 0);
    }
}

void HintPanelElement::update(int ms) {
    GuiElement::update(ms);
    // The press is taken before the hit test, so a press that lands on none of the panel's parts
    // is still consumed.
    if (!bound() || !takeLeftPress()) return;
    GuiElement* hit = elementUnderMouse(parent);
    if (!hit) return;
    // The tick's parent also counts, so a click on the element around the tick toggles the box
    // too.
    if (hit == checkTick || hit == checkTick->parent) {
        playClickSound();
        // Passing -1 for direction and colour set leaves the arrow icon as it is while the options
        // are refreshed.
        setHint(minutes != 0 ? 0 : gameConstant(GC::One), -1, -1);
        return;
    }
    for (const HintOption& o : options) {
        if (hit == o.selectedSign || hit == o.selectedSign->parent) {
            playClickSound();
            setHint(o.minutes, -1, -1);
            return;
        }
    }
}
