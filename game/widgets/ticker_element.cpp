// The ticker: scrolling its items and swapping the next one in.
#include "game/widgets/ticker_element.h"

#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_types.h"

namespace {
constexpr int kFirstItem = 81;
constexpr float kClipBottomMargin = 32;
}  // namespace

TickerElement::TickerElement(const Rect& r) : GuiElement(r) {
    for (int i = 0; i < kTickerItems; ++i) items[i] = findGuiElement(kFirstItem + i);
    clipRect = new Rect{0, 0, r.w, r.h - kClipBottomMargin};
    flags &= ~ElementFlag::Enabled;
}

TickerElement::~TickerElement() {
    // The items may be gone already (the interface data is freed tree by tree), so they
    // are only compared with the children, never read.
    for (GuiElement* child = firstChild; child;) {
        GuiElement* next = child->nextSibling;
        if (child == outgoing || child == incoming) removeChild(child);
        child = next;
    }
}

int TickerElement::typeCode() const { return GameElementType::Ticker; }

GuiElement* TickerElement::clone() const { return new TickerElement(rect); }

void TickerElement::dropOutgoing() {
    if (outgoing && outgoing->parent == this) removeChild(outgoing);
    outgoing = nullptr;
}

void TickerElement::bringIn(int index) {
    incoming = items[index];
    nextItem = (index + 1) % itemCount;
    if (!incoming || !appendChild(incoming)) {
        incoming = nullptr;  // an item missing from the data, or shown elsewhere
        return;
    }
    incoming->rect.x = 0;
    incoming->rect.y = rect.h;
}

void TickerElement::restart() {
    dropOutgoing();
    if (incoming && incoming->parent == this) removeChild(incoming);
    incoming = nullptr;
    bringIn(0);
}

void TickerElement::update(int ms) {
    if (outgoing) outgoing->rect.y -= 1;
    if (incoming) incoming->rect.y -= 1;
    GuiElement::update(ms);
    // Reaching, not only meeting, the top: a fractional position must not stall it.
    if (incoming && incoming->absoluteY <= absoluteY) {
        dropOutgoing();
        outgoing = incoming;
        bringIn(nextItem);
        GuiElement::update(0);
    }
}
