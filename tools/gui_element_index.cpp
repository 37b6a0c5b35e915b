// GuiElementIndex: elements by lookup number, and the element each lies in.
#include "tools/gui_element_index.h"

// Roots are walked but not entered into nested_ or parents_, so parentOf returns null for them.
GuiElementIndex::GuiElementIndex(const GuiDocument& doc) : doc_(doc) {
    for (const GuiElementDef& tree : doc.trees) add(tree, nullptr);
}

void GuiElementIndex::add(const GuiElementDef& e, const GuiElementDef* parent) {
    if (parent) {
        parents_[&e] = parent;
        // emplace leaves an existing entry, so with duplicate ids the first in tree order stays;
        // negative ids are never indexed.
        if (e.id >= 0) nested_.emplace(e.id, &e);  // the first in tree order stays
    }
    for (const GuiElementDef& child : e.children) add(child, &e);
}

const GuiElementDef* GuiElementIndex::find(int number) const {
    // Numbers below the tree count always mean roots by position, so a nested element whose id
    // falls in that range cannot be found.
    if (number >= 0 && size_t(number) < doc_.trees.size()) return &doc_.trees[size_t(number)];
    const auto it = nested_.find(number);
    return it == nested_.end() ? nullptr : it->second;
}

const GuiElementDef* GuiElementIndex::parentOf(const GuiElementDef* e) const {
    const auto it = parents_.find(e);
    return it == parents_.end() ? nullptr : it->second;
}

// The name is appended only when non-empty, giving for example "element 5 (menu)".
std::string GuiElementIndex::describe(int number, const GuiElementDef* e) {
    std::string text = "element " + std::to_string(number);
    if (e && !e->name.empty()) text += " (" + e->name + ")";
    return text;
}
