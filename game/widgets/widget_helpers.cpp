// Routines the game's widgets share.
#include "game/widgets/widget_helpers.h"

#include "game/data/game_data.h"
#include "gui/gui_element.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "render/renderer.h"

bool detachElement(GuiElement* element) {
    // Passes on whatever removeChild reports for the parent.
    return element->parent ? element->parent->removeChild(element) : false;
}

void disableSubtree(GuiElement* element) {
    element->flags &= ~ElementFlag::Enabled;
    // disableSubtree and disableDescendants call each other, one call level for each level of the
    // tree.
    disableDescendants(element);
}

void disableDescendants(GuiElement* element) {
    for (GuiElement* child = element->firstChild; child; child = child->nextSibling) disableSubtree(child);
}

void drawSelectionFrame(Renderer& r, int x, int y, int w, int h, float pulse) {
    // The growth e is truncated: pulse 0.5 gives 3 and pulse 0.9 gives 5.
    const int e = static_cast<int>(pulse * 6.0f);
    const float left = float(x - e), top = float(y - e);
    const float right = float(x + w + e), bottom = float(y + h + e);
    const float outerW = float(w + 2 * e + 4), outerH = float(h + 2 * e + 4);
    // Each black bar is 4 thick and runs from 2 outside the grown edge to 2 inside it. For x 10, w
    // 20 and e 0, the top bar starts at x 8 and runs 24 pixels.
    r.setColour(0xFF000000);
    r.fillRect(left - 2, top - 2, outerW, 4);
    r.fillRect(right - 2, top - 2, 4, outerH);
    r.fillRect(left - 2, bottom - 2, outerW, 4);
    r.fillRect(left - 2, top - 2, 4, outerH);
    // The white bars come after the black ones and lie over their middle, leaving one black pixel
    // on each side.
    r.setColour(0xFFFFFFFF);
    r.fillRect(left - 1, top - 1, float(w + 2 * e), 2);
    r.fillRect(right - 1, top - 1, 2, float(h + 2 * e + 2));
    r.fillRect(left - 1, bottom - 1, float(w + 2 * e), 2);
    r.fillRect(left - 1, top - 1, 2, float(h + 2 * e + 2));
}

void drawSelectionFrame(Renderer& r, const GuiElement* around, float pulse) {
    drawSelectionFrame(r, static_cast<int>(around->absoluteX), static_cast<int>(around->absoluteY),
                       static_cast<int>(around->rect.w), static_cast<int>(around->rect.h), pulse);
}

bool rectEquals(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

GuiElement* elementUnderMouse(GuiElement* within) {
    if (!within) return nullptr;
    // elementAtF takes the point in the coordinates of within's parent.
    const float point[2] = {float(gInput->mouseX) - within->absoluteX + within->rect.x,
                            float(gInput->mouseY) - within->absoluteY + within->rect.y};
    return within->elementAtF(point);
}

bool mouseInside(const GuiElement* e) {
    const float mx = float(gInput->mouseX), my = float(gInput->mouseY);
    // The bounds are half-open: at absolute x 100 and width 20, x 100 to 119 is inside and 120 is
    // not.
    return e->absoluteX <= mx && mx < e->absoluteX + e->rect.w && e->absoluteY <= my &&
           my < e->absoluteY + e->rect.h;
}

bool takeLeftPress() {
    if (!(gInput->pressedButtons & MouseButton::Left)) return false;
    // Clearing the bit means only one caller gets each press.
    gInput->pressedButtons &= ~MouseButton::Left;
    return true;
}

GuiElement* findGuiElement(int id) { return gGuiResources ? gGuiResources->elementTrees.findElement(id) : nullptr; }

TextElement* findTextElement(int id) {
    GuiElement* e = findGuiElement(id);
    // The type code is checked first, so the cast is done only on the plain and wobbling text
    // kinds.
    if (!e || (e->typeCode() != GuiElementType::Text && e->typeCode() != GuiElementType::WobbleText)) return nullptr;
    return static_cast<TextElement*>(e);
}

Texture* guiImage(int index) { return gGuiResources ? gGuiResources->images.at(index) : nullptr; }

Rect guiRect(int index) {
    const Rect* r = gGuiResources ? gGuiResources->rects.at(index) : nullptr;
    // A number that names no rect gives an all-zero rect, not a null.
    return r ? *r : Rect{0, 0, 0, 0};
}

// Gives 0 for any index while no constants table is loaded, so a lookup such as
// findGuiElement(gameConstant(...)) then asks for id 0.
int32_t gameConstant(int index) { return gGameConstants ? gGameConstants[index] : 0; }
