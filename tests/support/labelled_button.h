// Finding a button by the text it shows, as a player does.
#pragma once

#include <cstring>

#include "gui/button_element.h"
#include "gui/gui_element.h"
#include "gui/text_element.h"

// The first button under root (depth first) one of whose own texts reads text; null for none.
inline GuiElement* buttonLabelled(GuiElement* root, const char* text) {
    for (GuiElement* c = root ? root->firstChild : nullptr; c; c = c->nextSibling) {
        if (dynamic_cast<ButtonElement*>(c))
            for (GuiElement* label = c->firstChild; label; label = label->nextSibling)
                if (auto* t = dynamic_cast<TextElement*>(label); t && t->text && std::strcmp(t->text, text) == 0) return c;
        if (GuiElement* found = buttonLabelled(c, text)) return found;
    }
    return nullptr;
}
