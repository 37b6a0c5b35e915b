// The menu's news ticker: ten message elements scroll upward through a clipped window,
// one pixel per update, endlessly; the next one enters at the bottom as one reaches the top.
#pragma once

#include "gui/gui_element.h"

inline constexpr int kTickerItems = 10;

class TickerElement : public GuiElement {
public:
    explicit TickerElement(const Rect& r);
    ~TickerElement() override;  // the items belong to the interface data: they are detached, not deleted

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;

    void restart();  // from the first item again

    GuiElement* items[kTickerItems] = {};
    GuiElement* outgoing = nullptr;
    GuiElement* incoming = nullptr;
    int nextItem = 0;
    int itemCount = kTickerItems;

private:
    void bringIn(int index);
    void dropOutgoing();
};
