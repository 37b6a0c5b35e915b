// Checks a GUI document against the numbers the game's code addresses.
#include "tools/gui_requirements.h"

#include "gui/resource_set.h"

namespace {

// The element a number names, found the way the game's lookup finds it: below the tree
// count a tree root, else the first element in tree order with that lookup id.
const GuiElementDef* findInTree(const GuiElementDef& e, int id) {
    // Searches depth first, checking a node before its children, so the first match in source tree
    // order wins. The pointer it returns points into the document and stays valid only while the
    // document is unchanged.
    if (e.id == id) return &e;
    for (const GuiElementDef& child : e.children)
        if (const GuiElementDef* found = findInTree(child, id)) return found;
    return nullptr;
}

const GuiElementDef* findElement(const GuiDocument& doc, int number) {
    // A number from 0 to the tree count minus one resolves to that tree root by position, whatever
    // ids its elements carry. For example, with 3 trees, number 2 gives trees[2] even if a nested
    // element also has id 2. Negative numbers go on to the id search.
    if (number >= 0 && size_t(number) < doc.trees.size()) return &doc.trees[size_t(number)];
    for (const GuiElementDef& tree : doc.trees)
        if (const GuiElementDef* found = findInTree(tree, number)) return found;
    return nullptr;
}

// The negative test comes before the size_t cast, since the cast would turn -1 into a huge value.
bool inRange(int number, size_t count) { return number >= 0 && size_t(number) < count; }

bool elementIs(const GuiElementDef* e, GuiNeed need) {
    // A requirement whose number names nothing fails here, so the message can name the kind that
    // was wanted.
    if (!e) return false;
    switch (need) {
    case GuiNeed::TextElement: return e->type == GuiRecordType::Text || e->type == GuiRecordType::ColouredText;
    case GuiNeed::ImageElement: return e->type == GuiRecordType::Image || e->type == GuiRecordType::TiledImage;
    case GuiNeed::ButtonElement: return e->type == GuiRecordType::Button || e->type == GuiRecordType::ButtonWithRects;
    case GuiNeed::ColourBox: return e->type == GuiRecordType::ColourBox;
    case GuiNeed::ScalingGroup: return e->type == GuiRecordType::ScalingGroup;
    // Needs that put no limit on kind, such as Element or InputHost, accept any element that
    // exists.
    default: return true;
    }
}

// These are the needs answered by an element. Only for these can the message carry the place where
// that element is written.
bool isElementNeed(GuiNeed need) {
    switch (need) {
    case GuiNeed::Tree: case GuiNeed::Element: case GuiNeed::TextElement: case GuiNeed::ImageElement:
    case GuiNeed::ButtonElement: case GuiNeed::ColourBox: case GuiNeed::ScalingGroup: case GuiNeed::AttachedTree:
    case GuiNeed::InputHost: case GuiNeed::FrontEndInputHost: return true;
    default: return false;
    }
}

// What is missing for one requirement, or "" when it is met.
std::string missing(const GuiDocument& doc, const GuiRequirement& r) {
    // Each case returns the noun phrase that goes into the message. The section needs are index
    // range checks, and the element needs go through findElement.
    switch (r.need) {
    case GuiNeed::Tree: return inRange(r.number, doc.trees.size()) ? "" : "a tree";
    case GuiNeed::Image: return inRange(r.number, doc.images.size()) ? "" : "an image";
    case GuiNeed::Rect: return inRange(r.number, doc.rects.size()) ? "" : "a rect";
    case GuiNeed::Font: return inRange(r.number, doc.fonts.size()) ? "" : "a font";
    case GuiNeed::String: return inRange(r.number, doc.strings.size()) ? "" : "a string";
    case GuiNeed::Transition: return inRange(r.number, doc.transitions.size()) ? "" : "a transition";
    case GuiNeed::ActionList: return inRange(r.number, doc.actionLists.size()) ? "" : "an action list";
    case GuiNeed::Element: return findElement(doc, r.number) ? "" : "an element";
    case GuiNeed::TextElement: return elementIs(findElement(doc, r.number), r.need) ? "" : "a text element";
    case GuiNeed::ImageElement: return elementIs(findElement(doc, r.number), r.need) ? "" : "an image element";
    case GuiNeed::ButtonElement: return elementIs(findElement(doc, r.number), r.need) ? "" : "a button";
    case GuiNeed::ColourBox: return elementIs(findElement(doc, r.number), r.need) ? "" : "a colour box";
    case GuiNeed::ScalingGroup: return elementIs(findElement(doc, r.number), r.need) ? "" : "a scaling group";
    case GuiNeed::AttachedTree:
        // An attached tree must be a root index. An element found only by its lookup id does not
        // meet this need.
        return inRange(r.number, doc.trees.size()) ? "" : "a tree root (the code attaches, detaches or probes it)";
    case GuiNeed::InputHost:
    case GuiNeed::FrontEndInputHost: return findElement(doc, r.number) ? "" : "an element";
    case GuiNeed::PassThroughList:
    case GuiNeed::LeaveResultsList: return inRange(r.number, doc.actionLists.size()) ? "" : "an action list";
    case GuiNeed::OpenedTransition: return inRange(r.number, doc.transitions.size()) ? "" : "a transition";
    }
    // A need not handled by the switch counts as met.
    return "";
}

}  // namespace

// Checks every requirement without stopping at the first failure, so one run lists every problem.
// The result is false when any requirement fails.
bool checkGuiRequirements(const GuiDocument& doc, const GuiRequirement* requirements, size_t count,
                          std::vector<std::string>* errors) {
    bool ok = true;
    for (size_t i = 0; i < count; ++i) {
        const GuiRequirement& r = requirements[i];
        const std::string need = missing(doc, r);
        if (need.empty()) continue;
        // An element of the wrong kind is named where it is written.
        const GuiElementDef* written = isElementNeed(r.need) ? findElement(doc, r.number) : nullptr;
        // For example, requirement "score" with number 40 wants a TextElement, but element 40 is
        // an Image. The message becomes the image's "file:line " prefix plus "score (40) must name
        // a text element in the interface data". When nothing has that number, the message has no
        // place.
        errors->push_back((written ? placePrefix(written->place) : "") + std::string(r.name) + " (" + std::to_string(r.number) + ") must name " + need +
                          " in the interface data");
        ok = false;
    }
    return ok;
}
