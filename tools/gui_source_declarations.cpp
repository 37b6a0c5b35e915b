// The first pass over GUI source: every name declared with its number, pins checked, and the
// automatic lookup ids given, so that references may name items written later.
#include <set>

#include "tools/gui_source_build.h"

namespace {

struct SectionStatement {
    const char* word;
    GuiNamespace ns;
    const char* item;  // for messages
};

constexpr SectionStatement kSectionStatements[] = {
    {"string", GuiNamespace::String, "string"},       {"image", GuiNamespace::Image, "image"},
    {"rect", GuiNamespace::Rect, "rect"},             {"font", GuiNamespace::Font, "font"},
    {"tree", GuiNamespace::Element, "tree"},          {"transition", GuiNamespace::Transition, "transition"},
    {"actions", GuiNamespace::ActionList, "action list"},
};

const SectionStatement* sectionOf(const SourceLine& line) {
    for (const SectionStatement& s : kSectionStatements)
        if (guiStatement(line) == s.word) return &s;
    return nullptr;
}

std::string placeText(const SourcePlace& p) { return p.file + ":" + std::to_string(p.line); }

}  // namespace

void GuiSourceBuild::declareAll(const std::vector<SourceLine>& tops) {
    std::array<int, kGuiNamespaceCount> counts{};
    for (const SourceLine& line : tops) {
        const SectionStatement* section = line.broken ? nullptr : sectionOf(line);
        if (!section) continue;
        int& count = counts[size_t(section->ns)];
        if (count > INT16_MAX) {
            faults.add(line.place, std::string("more ") + section->item + "s than a section holds");
            continue;
        }
        declare(section->ns, line, section->ns == GuiNamespace::Element ? 2 : 1, count++);
        if (section->ns == GuiNamespace::Element) declareElements(line);
    }
    numberElements(counts[size_t(GuiNamespace::Element)]);
}

void GuiSourceBuild::declare(GuiNamespace ns, const SourceLine& line, size_t word, int index) {
    if (word >= line.words.size()) return;  // the statement's reader reports the missing words
    const SourceWord& w = line.words[word];
    GuiValueReader reader(line.place, faults);
    GuiSourceLabel label;
    if (w.quoted) {
        faults.add(line.place, "a text where a name belongs");
        return;
    }
    if (!reader.label(w.raw, 0, &label)) return;
    if (label.pinned && label.pin != index) {
        faults.add(line.place, "`" + w.raw + "` is pinned to " + std::to_string(label.pin) + " but stands at index " +
                                   std::to_string(index));
    }
    const auto [it, fresh] = names[size_t(ns)].try_emplace(label.name, GuiDeclaredName{int16_t(index), line.place});
    if (!fresh) faults.add(line.place, "duplicate name `" + label.name + "` (first at " + placeText(it->second.place) + ")");
}

void GuiSourceBuild::declareElements(const SourceLine& parent) {
    for (const SourceLine& child : parent.children) {
        if (child.broken || child.words.empty() || guiStatement(child) == "point") continue;
        ElementLabel label;
        elementOrder.push_back(&child);
        if (child.words.size() >= 2 && !(child.words[1].raw == "-" && !child.words[1].quoted)) {
            GuiValueReader reader(child.place, faults);
            GuiSourceLabel parsed;
            if (child.words[1].quoted) {
                faults.add(child.place, "a text where a name belongs");
            } else if (reader.label(child.words[1].raw, INT16_MIN, &parsed)) {
                label.name = parsed.name;
                label.pinned = parsed.pinned;
                label.id = int16_t(parsed.pin);
                auto& elements = names[size_t(GuiNamespace::Element)];
                const auto [it, fresh] = elements.try_emplace(label.name, GuiDeclaredName{label.id, child.place});
                if (!fresh) {
                    faults.add(child.place, "duplicate name `" + label.name + "` (first at " +
                                                placeText(it->second.place) + ")");
                }
                label.owner = fresh;
            }
        }
        elementLabels[&child] = label;
        declareElements(child);
    }
}

// Named elements without a pin take the first free ids at or above the tree count, in the
// order they are written; ids below it name trees.
void GuiSourceBuild::numberElements(int treeCount) {
    std::set<int> pinned;
    for (const SourceLine* line : elementOrder) {
        const ElementLabel& label = elementLabels[line];
        if (label.pinned) pinned.insert(label.id);
    }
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
        if (label.owner) elements[label.name].number = label.id;
    }
}

const std::string& GuiSourceBuild::elementName(const SourceLine& line) const {
    static const std::string anonymous;
    const auto it = elementLabels.find(&line);
    return it == elementLabels.end() ? anonymous : it->second.name;
}

int16_t GuiSourceBuild::elementId(const SourceLine& line) const {
    const auto it = elementLabels.find(&line);
    return it == elementLabels.end() ? int16_t(-1) : it->second.id;
}
