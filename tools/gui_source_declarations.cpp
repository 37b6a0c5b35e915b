// The first pass over GUI source: every name declared with its number, pins checked, and the
// automatic lookup ids given, so that references may name items written later.
#include <algorithm>
#include <map>
#include <set>

#include "tools/gui_source_build.h"

namespace {

struct SectionStatement {
    const char* word;
    GuiNamespace ns;
    const char* item;  // for messages
};

// Trees use the Element namespace, so tree names and element names share one map.
constexpr SectionStatement kSectionStatements[] = {
    {"string", GuiNamespace::String, "string"},       {"image", GuiNamespace::Image, "image"},
    {"rect", GuiNamespace::Rect, "rect"},             {"font", GuiNamespace::Font, "font"},
    {"tree", GuiNamespace::Element, "tree"},          {"transition", GuiNamespace::Transition, "transition"},
    {"actions", GuiNamespace::ActionList, "action list"},
};

// Linear lookup by statement word. Lines of any other statement give null.
const SectionStatement* sectionOf(const SourceLine& line) {
    for (const SectionStatement& s : kSectionStatements)
        if (guiStatement(line) == s.word) return &s;
    return nullptr;
}

std::string placeText(const SourcePlace& p) { return p.file + ":" + std::to_string(p.line); }

}  // namespace

// Items take their pinned index wherever they are written; the others take the first free
// indexes in the order they are written. Gaps between pinned trees, transitions and action
// lists are left to empty placeholders (see placeholderSections); gaps elsewhere are refused.
void GuiSourceBuild::declareAll(const std::vector<SourceLine>& tops) {
    std::array<std::vector<PendingItem>, kGuiNamespaceCount> pending;
    for (const SourceLine& line : tops) {
        // Broken lines and non-section lines get no index and declare no name.
        const SectionStatement* section = line.broken ? nullptr : sectionOf(line);
        if (!section) continue;
        PendingItem item{&line, section->item, {}};
        // A tree line reads `tree KIND NAME ...`, so its label is word 2. Other sections put the
        // label at word 1.
        const size_t word = section->ns == GuiNamespace::Element ? 2 : 1;
        if (word < line.words.size()) {  // the statement's reader reports missing words
            const SourceWord& w = line.words[word];
            GuiValueReader reader(line.place, faults);
            if (w.quoted) faults.add(line.place, "a text where a name belongs");
            else if (!reader.label(w.raw, 0, &item.label)) item.label = {};
        }
        pending[size_t(section->ns)].push_back(std::move(item));
    }
    // Every section is placed before any element is declared, because automatic element ids start
    // at the tree count, which is the Element section's size.
    for (size_t ns = 0; ns < kGuiNamespaceCount; ++ns) placeSection(GuiNamespace(ns), pending[ns]);
    for (const PendingItem& item : pending[size_t(GuiNamespace::Element)]) declareElements(*item.line);
    numberElements(sectionSizes[size_t(GuiNamespace::Element)]);
}

void GuiSourceBuild::placeSection(GuiNamespace ns, const std::vector<PendingItem>& items) {
    // The first pass records pins. An item pinned to an index already held is reported, but it
    // still takes that pin below.
    std::map<int, const PendingItem*> taken;
    for (const PendingItem& item : items) {
        if (!item.label.pinned) continue;
        const auto [it, fresh] = taken.try_emplace(item.label.pin, &item);
        if (!fresh) {
            faults.add(item.line->place, "`" + item.label.name + "` is pinned to " + std::to_string(item.label.pin) +
                                             ", which " + placeText(it->second->line->place) + " holds");
        }
    }
    int next = 0;
    int size = 0;
    for (const PendingItem& item : items) {
        int index = item.label.pin;
        if (!item.label.pinned) {
            while (taken.count(next)) ++next;
            index = next++;
        }
        // An item past INT16_MAX is reported and gets no index and no name.
        if (index > INT16_MAX) {
            faults.add(item.line->place, std::string("more ") + item.kind + "s than a section holds");
            continue;
        }
        itemIndexes[item.line] = index;
        // The size is the highest index plus one, so gaps left by pins are counted.
        size = std::max(size, index + 1);
        // Unnamed items hold an index but add nothing to the name map.
        if (item.label.name.empty()) continue;
        const auto [it, fresh] = names[size_t(ns)].try_emplace(item.label.name, GuiDeclaredName{int16_t(index), item.line->place});
        if (!fresh) {
            faults.add(item.line->place,
                       "duplicate name `" + item.label.name + "` (first at " + placeText(it->second.place) + ")");
        }
    }
    sectionSizes[size_t(ns)] = size;
    // Trees, transitions and action lists keep their gaps. Every other section must be dense.
    if (placeholderSections(ns)) return;
    std::set<int> filled;
    for (const PendingItem& item : items)
        if (const auto it = itemIndexes.find(item.line); it != itemIndexes.end()) filled.insert(it->second);
    // Unpinned items take the lowest free indexes, so any gap lies below some pin and find_if
    // finds one. For example, one string pinned to 3 with two unpinned strings fills 0, 1 and 3.
    // Gap 2 is then reported at the pinned line, and only the first gap is reported.
    for (int k = 0; k < size; ++k) {
        if (filled.count(k)) continue;
        const PendingItem& above = *std::find_if(items.begin(), items.end(), [&](const PendingItem& item) {
            return item.label.pinned && item.label.pin > k;
        });
        faults.add(above.line->place, "`" + above.label.name + "` is pinned to " + std::to_string(above.label.pin) +
                                          " but no " + above.kind + " stands at index " + std::to_string(k));
        return;
    }
}

// Gives -1 for lines that were never placed, such as broken lines, non-section lines or lines past
// INT16_MAX.
int GuiSourceBuild::itemIndex(const SourceLine& line) const {
    const auto it = itemIndexes.find(&line);
    return it == itemIndexes.end() ? -1 : it->second;
}

void GuiSourceBuild::declareElements(const SourceLine& parent) {
    for (const SourceLine& child : parent.children) {
        // Point lines, empty lines and broken lines are not elements. They get no label, and the
        // lines under them are not visited.
        if (child.broken || child.words.empty() || guiStatement(child) == "point") continue;
        ElementLabel label;
        elementOrder.push_back(&child);
        // An unquoted `-` marks an anonymous element. It is still recorded in elementOrder with id
        // -1 and an empty name.
        if (child.words.size() >= 2 && !(child.words[1].raw == "-" && !child.words[1].quoted)) {
            GuiValueReader reader(child.place, faults);
            GuiSourceLabel parsed;
            if (child.words[1].quoted) {
                faults.add(child.place, "a text where a name belongs");
            } else if (reader.label(child.words[1].raw, INT16_MIN, &parsed)) {
                label.name = parsed.name;
                label.pinned = parsed.pinned;
                // For an unpinned name, this id is replaced in numberElements.
                label.id = int16_t(parsed.pin);
                auto& elements = names[size_t(GuiNamespace::Element)];
                const auto [it, fresh] = elements.try_emplace(label.name, GuiDeclaredName{label.id, child.place});
                if (!fresh) {
                    faults.add(child.place, "duplicate name `" + label.name + "` (first at " +
                                                placeText(it->second.place) + ")");
                }
                // Only the first line declaring a name owns it, so a duplicate never overwrites
                // the number the map holds.
                label.owner = fresh;
            }
        }
        elementLabels[&child] = label;
        // Recursing after each child records elements in source order, parents before children.
        declareElements(child);
    }
}

// Named elements without a pin take the first free ids at or above the tree count, in the
// order they are written; ids below it name trees.
void GuiSourceBuild::numberElements(int treeCount) {
    // Pinned ids are collected first, so automatic numbering skips them wherever they are written.
    // Pins below the tree count are not refused here.
    std::set<int> pinned;
    for (const SourceLine* line : elementOrder) {
        const ElementLabel& label = elementLabels[line];
        if (label.pinned) pinned.insert(label.id);
    }
    // For example, with 3 trees, one element pinned to 4 and unpinned names a, b and c, the
    // unpinned names get 3, 5 and 6.
    int next = treeCount;
    auto& elements = names[size_t(GuiNamespace::Element)];
    for (const SourceLine* line : elementOrder) {
        ElementLabel& label = elementLabels[line];
        if (label.name.empty() || label.pinned) continue;
        while (next <= INT16_MAX && pinned.count(next)) ++next;
        if (next > INT16_MAX) {
            faults.add(line->place, "no lookup id is left for `" + label.name + "`");
            continue;
        }
        label.id = int16_t(next++);
        // A duplicate-name line still gets its own id in its label. Only the owner's id goes into
        // the name map.
        if (label.owner) elements[label.name].number = label.id;
    }
}

// Lines the declaration pass skipped, tree roots among them, give "" here and -1 from elementId.
const std::string& GuiSourceBuild::elementName(const SourceLine& line) const {
    static const std::string anonymous;
    const auto it = elementLabels.find(&line);
    return it == elementLabels.end() ? anonymous : it->second.name;
}

int16_t GuiSourceBuild::elementId(const SourceLine& line) const {
    const auto it = elementLabels.find(&line);
    return it == elementLabels.end() ? int16_t(-1) : it->second.id;
}
