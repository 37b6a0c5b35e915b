// The GUI tree node.
//
// Contents: construction and child lists; update; drawing; hit tests; lookups; mouse
// capture; click dispatch.
#include "gui/gui_element.h"

#include <type_traits>
#include <typeinfo>

#include "gui/action_runner.h"
#include "gui/button_element.h"
#include "gui/colour_box_element.h"
#include "gui/gui_globals.h"
#include "gui/image_element.h"
#include "gui/input_state.h"
#include "gui/mouse_capture_request.h"
#include "gui/text_element.h"
#include "render/renderer.h"

// ---- construction and child lists

namespace {
// The sibling each running update pass will visit next. Taking an element out of its list
// moves every cursor that points at it on to its successor, so an update may detach (and
// then delete) any later sibling without the pass reaching it.
struct SiblingCursor {
    GuiElement* next;
    SiblingCursor* outer;
};
SiblingCursor* gSiblingCursors = nullptr;

void stepCursorsPast(const GuiElement* e) {
    for (SiblingCursor* c = gSiblingCursors; c; c = c->outer)
        if (c->next == e) c->next = e->nextSibling;
}
}  // namespace

GuiElement::GuiElement(const Rect& r) : rect(r) {}

int GuiElement::typeCode() const { return GuiElementType::Plain; }

GuiElement::~GuiElement() {
    // An element deleted while still in a list takes itself out first (without the detach
    // notice: it is going), so that neither the list nor a running pass keeps a dangling link.
    if (parent) {
        stepCursorsPast(this);
        for (GuiElement** link = &parent->firstChild; *link; link = &(*link)->nextSibling)
            if (*link == this) {
                *link = nextSibling;
                break;
            }
    }
    delete clipRect;
    GuiElement* child = firstChild;
    while (child) {
        GuiElement* next = child->nextSibling;
        child->parent = nullptr;
        delete child;
        child = next;
    }
}

GuiElement* GuiElement::clone() const {
    auto* copy = new GuiElement(rect);
    copyElementInto(copy);
    return copy;
}

void GuiElement::copyElementInto(GuiElement* copy) const {
    if (clipRect) copy->clipRect = new Rect(*clipRect);
    copy->commandId = commandId;
    copy->flags = flags;
    for (const GuiElement* child = firstChild; child; child = child->nextSibling)
        copy->appendChild(child->clone());
}

void GuiElement::onDetached() {
    for (GuiElement* child = firstChild; child; child = child->nextSibling) child->onDetached();
}

bool GuiElement::prependChild(GuiElement* child) {
    if (child->parent) return child->parent == this;
    child->parent = this;
    child->nextSibling = firstChild;
    firstChild = child;
    return true;
}

bool GuiElement::appendChild(GuiElement* child) {
    if (child->parent && child->parent != this) return false;
    if (child->parent == this) {
        if (!child->nextSibling) return true;  // already the last child
        removeChild(child);
    }
    child->parent = this;
    child->nextSibling = nullptr;
    GuiElement** link = &firstChild;
    while (*link) link = &(*link)->nextSibling;
    *link = child;
    return true;
}

bool GuiElement::removeChild(GuiElement* child) {
    for (GuiElement** link = &firstChild; *link; link = &(*link)->nextSibling) {
        if (*link != child) continue;
        stepCursorsPast(child);
        *link = child->nextSibling;
        child->parent = nullptr;
        child->nextSibling = nullptr;
        if (child->flags & ElementFlag::NotifyOnDetach) child->onDetached();
        return true;
    }
    return false;
}

// ---- update

namespace {
// The classes that keep GuiElement's own update (checked here, so that one given an update of
// its own drops out of the list at once): their elements are updated without the virtual call.
template <class T>
constexpr bool kKeepsBaseUpdate = std::is_same_v<decltype(&T::update), void (GuiElement::*)(int)>;
static_assert(kKeepsBaseUpdate<ButtonElement> && kKeepsBaseUpdate<ImageElement> && kKeepsBaseUpdate<TextElement> &&
              kKeepsBaseUpdate<ColourBoxElement>);

bool keepsBaseUpdate(const GuiElement& e) {
    const std::type_info& type = typeid(e);
    return type == typeid(GuiElement) || type == typeid(ButtonElement) || type == typeid(ImageElement) ||
           type == typeid(TextElement) || type == typeid(ColourBoxElement);
}
}  // namespace

void GuiElement::update(int ms) {
    if (parent) return updateAsChild(ms);
    if (pressTimer > 0) pressTimer = static_cast<int16_t>(pressTimer - ms);
    if (!gPointerOverClickable && !gPointerTakesNoPress) {
        const int mouse[2] = {gInput->mouseX, gInput->mouseY};
        const GuiElement* hit = commandElementAt(mouse);
        if (hit && (hit->flags & ElementFlag::Enabled) && !isNoHoverCommand(hit->commandId))
            gPointerOverClickable = 1;
    }
    absoluteX = rect.x;
    absoluteY = rect.y;
    if (firstChild) updateChildren(ms);
}

void GuiElement::updateAsChild(int ms) {
    if (pressTimer > 0) pressTimer = static_cast<int16_t>(pressTimer - ms);
    absoluteX = parent->absoluteX + rect.x;
    absoluteY = parent->absoluteY + rect.y;
    if (firstChild) updateChildren(ms);
}

void GuiElement::updateChildren(int ms) {
    SiblingCursor cursor{firstChild, gSiblingCursors};
    gSiblingCursors = &cursor;
    while (GuiElement* child = cursor.next) {
        cursor.next = child->nextSibling;
        // The next sibling's line is fetched while this child's subtree is updated.
        __builtin_prefetch(cursor.next);
        // Most elements keep the base update and no element holds the mouse: that path runs
        // straight through.
        if (child->updateKind_ != UpdateKind::Base || gMouseCaptureElement) [[unlikely]] {
            child->updateUnusualChild(ms);
            continue;
        }
        if (child->pressTimer > 0) [[unlikely]]
            child->pressTimer = static_cast<int16_t>(child->pressTimer - ms);
        child->absoluteX = child->parent->absoluteX + child->rect.x;
        child->absoluteY = child->parent->absoluteY + child->rect.y;
        if (child->firstChild) child->updateChildren(ms);
    }
    gSiblingCursors = cursor.outer;
}

void GuiElement::updateUnusualChild(int ms) {
    if (updateKind_ == UpdateKind::Unknown) updateKind_ = keepsBaseUpdate(*this) ? UpdateKind::Base : UpdateKind::Own;
    if (gMouseCaptureElement && this != gMouseCaptureElement) {
        // Only the element holding the capture sees presses and releases.
        const int pressed = gInput->pressedButtons;
        const int released = gInput->releasedButtons;
        gInput->pressedButtons = gInput->releasedButtons = 0;
        updateKind_ == UpdateKind::Base ? updateAsChild(ms) : update(ms);
        // A release of the capture inside this subtree has consumed the bits; putting
        // them back would hand the release to every later element as well.
        if (gMouseCaptureElement) {
            gInput->pressedButtons = pressed;
            gInput->releasedButtons = released;
        }
    } else {
        updateKind_ == UpdateKind::Base ? updateAsChild(ms) : update(ms);
    }
}

// ---- drawing

void GuiElement::drawSelf(Renderer&) {}

bool GuiElement::applyClip(Renderer& r, IntRect* saved, bool keepInsideTarget) const {
    if (!clipRect) return false;
    r.getClipRect(saved);
    r.setClipRect(static_cast<int>((absoluteX + clipRect->x) * r.scale),
                  static_cast<int>((absoluteY + clipRect->y) * r.scale), static_cast<int>(clipRect->w * r.scale),
                  static_cast<int>(clipRect->h * r.scale));
    if (keepInsideTarget) {
        IntRect& c = r.clipRect;
        if (c.x < 0) c.x = 0;
        else if (c.x + c.w > r.width) c.w = r.width - c.x;
        if (c.y < 0) c.y = 0;
        else if (c.y + c.h > r.height) c.h = r.height - c.y;
    }
    return true;
}

void GuiElement::drawChildren(Renderer& r) {
    for (GuiElement* child = firstChild; child; child = child->nextSibling) child->draw(r);
}

void GuiElement::draw(Renderer& r) {
    if (!(flags & ElementFlag::Visible)) return;
    const int savedAlpha = gGuiAlpha;
    gGuiAlpha = (gGuiAlpha * opacity) >> 8;
    IntRect savedClip;
    const bool clipped = applyClip(r, &savedClip, true);
    if (gGuiAlpha > 0) drawSelf(r);
    drawChildren(r);
    if (clipped) r.setClipRect(savedClip.x, savedClip.y, savedClip.w, savedClip.h);
    gGuiAlpha = savedAlpha;
}

// ---- hit tests

bool GuiElement::acceptsClick() { return true; }

bool GuiElement::hitTestable() const {
    return (flags & (ElementFlag::Visible | ElementFlag::Enabled | ElementFlag::NoHitTest)) ==
           (ElementFlag::Visible | ElementFlag::Enabled);
}

bool GuiElement::contains(float px, float py) const {
    return rect.x <= px && px < rect.x + rect.w && rect.y <= py && py < rect.y + rect.h;
}

GuiElement* GuiElement::commandElementAt(const int point[2]) {
    if (!hitTestable() || !contains(static_cast<float>(point[0]), static_cast<float>(point[1]))) return nullptr;
    const int inner[2] = {point[0] - static_cast<int>(rect.x), point[1] - static_cast<int>(rect.y)};
    GuiElement* found = nullptr;
    for (GuiElement* child = firstChild; child; child = child->nextSibling)
        if (GuiElement* hit = child->commandElementAt(inner)) found = hit;
    if (found) return found;
    return commandId >= 0 ? this : nullptr;
}

GuiElement* GuiElement::elementAt(const int point[2]) {
    if (!hitTestable() || !contains(static_cast<float>(point[0]), static_cast<float>(point[1]))) return nullptr;
    const int inner[2] = {point[0] - static_cast<int>(rect.x), point[1] - static_cast<int>(rect.y)};
    GuiElement* found = this;
    for (GuiElement* child = firstChild; child; child = child->nextSibling)
        if (GuiElement* hit = child->elementAt(inner)) found = hit;
    return found;
}

GuiElement* GuiElement::elementAtF(const float point[2]) {
    if (!hitTestable() || !contains(point[0], point[1])) return nullptr;
    const float inner[2] = {point[0] - rect.x, point[1] - rect.y};
    GuiElement* found = this;
    for (GuiElement* child = firstChild; child; child = child->nextSibling)
        if (GuiElement* hit = child->elementAtF(inner)) found = hit;
    return found;
}

// ---- lookups

GuiElement* GuiElement::findById(int16_t id) {
    if (lookupId == id) return this;
    for (GuiElement* child = firstChild; child; child = child->nextSibling)
        if (GuiElement* found = child->findById(id)) return found;
    return nullptr;
}

void GuiElement::setEnabledRecursive(bool enabled) {
    if (enabled) flags |= ElementFlag::Enabled;
    else flags &= ~ElementFlag::Enabled;
    for (GuiElement* child = firstChild; child; child = child->nextSibling) child->setEnabledRecursive(enabled);
}

int GuiElement::countDescendants() const {
    int n = 0;
    for (const GuiElement* child = firstChild; child; child = child->nextSibling) n += 1 + child->countDescendants();
    return n;
}

bool GuiElement::isWithin(const GuiElement* other) const {
    for (const GuiElement* e = this; e; e = e->parent)
        if (e == other) return true;
    return false;
}

// ---- mouse capture

GuiElement* GuiElement::captureMouse() {
    requestMouseCapture(true);
    GuiElement* previous = gMouseCaptureElement;
    gMouseCaptureElement = this;
    return previous;
}

void GuiElement::releaseMouse() {
    requestMouseCapture(false);
    gMouseCaptureElement = nullptr;
    gInput->pressedButtons = 0;
    gInput->releasedButtons = 0;
}

// ---- click dispatch

int16_t GuiElement::dispatchClick(const int point[2], ActionRunner* runner) {
    GuiElement* target = commandElementAt(point);
    if (!target || target->commandId < 0) return kNoCommand;
    GuiElement* top = elementAt(point);
    // A hit-testable element lying over the commanded one (not inside it) takes the click.
    if (!top || !top->isWithin(target) || !target->acceptsClick()) return kNoCommand;

    const int16_t command = target->commandId;
    if (target->keepCommand == 0) target->commandId = kNoCommand;
    target->pressTimer = kPressTimerMs;
    // What runs may change or detach the target: it is not touched again.
    if (command < kFirstStateCommand) runner->runAction(command);
    else runner->sendCommand(command);
    return command;
}
