// The state shared by the readers of the GUI source statements while they build a document:
// the names declared in the whole source, the lookup ids given to elements and the faults.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/gui_document.h"
#include "tools/gui_source_attributes.h"
#include "tools/gui_source_lines.h"
#include "tools/gui_source_values.h"

// The namespaces of names: one per section, trees and elements sharing one.
enum class GuiNamespace { String, Image, Rect, Font, Element, Transition, ActionList };
inline constexpr size_t kGuiNamespaceCount = 7;

struct GuiDeclaredName {
    int16_t number = -1;  // index in its section, or lookup id
    SourcePlace place;
};

class GuiSourceBuild {
public:
    GuiSourceBuild(const std::vector<std::string>& searchDirs, GuiSourceFaults& faults, GuiDocument& doc)
        : faults(faults), searchDirs(searchDirs), doc(doc) {}

    // Declares every name, then builds the sections; references may name later items.
    void run(const std::vector<SourceLine>& tops);

    // The number a reference names; `none` gives -1 where allowed.
    bool resolve(GuiNamespace ns, std::string_view name, const SourcePlace& place, bool noneAllowed, int16_t* out);
    // The name and lookup id given to an element line inside a tree ("" and -1 when anonymous).
    const std::string& elementName(const SourceLine& line) const;
    int16_t elementId(const SourceLine& line) const;
    // Reads a file the source names, looked for beside the naming file and in the search folders.
    bool loadFile(const std::string& name, const SourceLine& line, std::vector<uint8_t>* bytes);
    // The index a top-level item line was given in its section (-1 when it has none).
    int itemIndex(const SourceLine& line) const;
    // How many items a section holds once pins are placed (gaps included).
    int sectionSize(GuiNamespace ns) const { return sectionSizes[size_t(ns)]; }
    // A fault at the first line under `line`, which takes none.
    void refuseChildren(const SourceLine& line);

    // Builds an element line (its kind word at words[kindWord]) and the lines under it; a tree
    // root (treeIndex >= 0) takes its tree index as lookup id.
    void buildElement(const SourceLine& line, size_t kindWord, int treeIndex, GuiElementDef* e);
    void buildTransition(const SourceLine& line, GuiTransitionDef* t);
    void buildActionList(const SourceLine& line, GuiActionListDef* list);

    GuiSourceFaults& faults;

private:
    struct ElementLabel {
        std::string name;
        bool pinned = false;
        bool owner = false;  // the first line declaring the name
        int16_t id = -1;
    };

    void declareAll(const std::vector<SourceLine>& tops);
    struct PendingItem {
        const SourceLine* line;
        const char* kind;  // for messages
        GuiSourceLabel label;
    };
    void placeSection(GuiNamespace ns, const std::vector<PendingItem>& items);
    template <typename Item>
    void place(std::vector<Item>* section, const SourceLine& line, Item&& item);
    void declareElements(const SourceLine& parent);
    void numberElements(int treeCount);
    void buildTop(const SourceLine& line);
    void buildImage(const SourceLine& line, GuiImageDef* image);
    void buildFont(const SourceLine& line, GuiFontDef* font);
    void buildTrack(const SourceLine& line, GuiTrackDef* track);
    void buildKey(const SourceLine& line, GuiKeyDef* key);
    void buildAction(const SourceLine& line, GuiActionDef* action);
    void buildElementFields(const SourceLine& line, GuiAttributes& attrs, GuiElementDef* e);
    void buildTextFields(const SourceLine& line, GuiAttributes& attrs, GuiElementDef* e);
    void buildPoint(const SourceLine& point, const SourceLine& list, GuiPointDef* p);

    const std::vector<std::string>& searchDirs;
    GuiDocument& doc;
    std::array<std::map<std::string, GuiDeclaredName, std::less<>>, kGuiNamespaceCount> names;
    std::unordered_map<const SourceLine*, ElementLabel> elementLabels;
    std::vector<const SourceLine*> elementOrder;  // element lines inside trees, in source order
    std::unordered_map<const SourceLine*, int> itemIndexes;  // top-level items by line
    std::array<int, kGuiNamespaceCount> sectionSizes{};
};

// Whether gaps left by pins in a section are filled with empty items: trees, transitions and
// action lists are addressed by number and may be sparse; the other sections may not.
inline bool placeholderSections(GuiNamespace ns) {
    return ns == GuiNamespace::Element || ns == GuiNamespace::Transition || ns == GuiNamespace::ActionList;
}

// The statement word of a line ("" when it starts with a text).
inline const std::string& guiStatement(const SourceLine& line) {
    static const std::string none;
    return line.words.empty() || line.words[0].quoted ? none : line.words[0].raw;
}

// Reads line.words[first...] into the numbers, one word each; the words must be there.
bool readInt16Words(GuiValueReader& reader, const SourceLine& line, size_t first, std::initializer_list<int16_t*> outs);

// The name of an item's label word (NAME or NAME@N); "" when it is not a name.
std::string guiLabelName(const SourceLine& line, size_t word);

// Whether line.words[word] is a text standing alone.
bool isBareText(const SourceLine& line, size_t word);
