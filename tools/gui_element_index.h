// GuiElementIndex: the elements of a GUI document by the numbers the game's lookup takes,
// with the element each one lies in, for the rules that follow references to elements.
#pragma once

#include <string>
#include <unordered_map>

#include "tools/gui_document.h"

class GuiElementIndex {
public:
    explicit GuiElementIndex(const GuiDocument& doc);

    // As the game's lookup finds it: below the tree count a tree root, else the first
    // element in tree order with that lookup id; null when none.
    const GuiElementDef* find(int number) const;
    // The element e lies in; null for a tree root.
    const GuiElementDef* parentOf(const GuiElementDef* e) const;
    // "element N (name)" for messages.
    static std::string describe(int number, const GuiElementDef* e);

private:
    void add(const GuiElementDef& e, const GuiElementDef* parent);

    const GuiDocument& doc_;
    std::unordered_map<int, const GuiElementDef*> nested_;
    std::unordered_map<const GuiElementDef*, const GuiElementDef*> parents_;
};
