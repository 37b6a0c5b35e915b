// checkGuiActionRules: what action lists may ask of the game and of the elements they name.
#include <cstdio>

#include "game/core/command_code_ranges.h"
#include "gui/gui_action_kind.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "tools/gui_element_index.h"
#include "tools/gui_rules.h"

namespace {

// "a colour box", "a wobbling text": the element's type for messages.
std::string kindOf(const GuiElementDef& e) {
    // kNames is indexed by GuiRecordType. A type outside 0..Last falls back to "element". "an" is
    // used only for names that start with 'i'.
    static const char* const kNames[] = {"plain element", "image", "colour box", "text", "button", "scaling group",
                                         "shape", "state button", "tiled image", "coloured text", "point list"};
    std::string name = e.type >= 0 && e.type <= GuiRecordType::Last ? kNames[e.type] : "element";
    const bool text = e.type == GuiRecordType::Text || e.type == GuiRecordType::ColouredText;
    if (text && e.wobble) name = "wobbling " + name;
    return (name[0] == 'i' ? "an " : "a ") + name;
}

// A wobbling text does not count as plain text here.
bool isPlainText(const GuiElementDef& e) {
    return (e.type == GuiRecordType::Text || e.type == GuiRecordType::ColouredText) && !e.wobble;
}
bool isImage(const GuiElementDef& e) { return e.type == GuiRecordType::Image || e.type == GuiRecordType::TiledImage; }

// The element type an element action changes ("" when it acts on every type), and
// whether e is of it.
const char* wantedType(const GuiActionDef& a, const GuiElementDef& e, bool* fits) {
    // SetImage and SetImageRect fit a plain or a tiled image. Any other kind fits every element
    // and returns an empty string.
    switch (a.kind) {
    case GuiActionKind::SetText: *fits = isPlainText(e); return "a text without wobble";
    case GuiActionKind::SetColour: *fits = e.type == GuiRecordType::ColourBox; return "a colour box";
    case GuiActionKind::SetImage:
    case GuiActionKind::SetImageRect: *fits = isImage(e); return "an image";
    default: *fits = true; return "";
    }
}

// Any kind not listed is named "set-command".
const char* actionWord(int16_t kind) {
    switch (kind) {
    case GuiActionKind::SetText: return "set-text";
    case GuiActionKind::SetColour: return "set-colour";
    case GuiActionKind::SetImage: return "set-image";
    case GuiActionKind::SetImageRect: return "set-rect";
    case GuiActionKind::SetCommandOnce: return "set-command-once";
    default: return "set-command";
    }
}

// The cast to unsigned gives negative values their 32-bit hex form. 0x7000 prints as "0x7000".
std::string hex(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", unsigned(value));
    return text;
}

// Gathers every fault of every action list into errors, rather than stopping at the first.
class ActionRules {
public:
    // index_ is built from the document once, and element actions look their ids up in it.
    ActionRules(const GuiDocument& doc, std::vector<std::string>* errors) : doc_(doc), index_(doc), errors_(errors) {}

    // Checks each action on its own first, then searches the whole document for lists that run
    // themselves.
    void run() {
        for (size_t i = 0; i < doc_.actionLists.size(); ++i)
            for (const GuiActionDef& a : doc_.actionLists[i].actions) checkAction(i, a);
        findListsRunningThemselves();
    }

private:
    // placePrefix puts the source place in front of the message.
    void fault(const SourcePlace& place, const std::string& message) {
        errors_->push_back(placePrefix(place) + message);
    }
    // For example, "action list 3 (menu)", or just "action list 3" when the list has no name.
    std::string listName(size_t i) const {
        const std::string& name = doc_.actionLists[i].name;
        return "action list " + std::to_string(i) + (name.empty() ? "" : " (" + name + ")");
    }

    // A SendCommand action is checked only against the game's command codes. SetCommand and
    // SetCommandOnce also have their click codes checked. Any action whose element id is found is
    // checked against the element types it can change.
    void checkAction(size_t list, const GuiActionDef& a) {
        const std::string where = listName(list) + ": ";
        if (a.kind == GuiActionKind::SendCommand) {
            if (!isGameCommandCode(a.value))
                fault(a.place, where + "command " + std::to_string(a.value) + " is not among the game's codes 1 to 251");
            return;
        }
        if (a.kind == GuiActionKind::SetCommand || a.kind == GuiActionKind::SetCommandOnce) checkClickCode(a, where);
        const GuiElementDef* e = index_.find(a.elementId);
        if (!e) return;  // reported by checkGuiDocument
        bool fits = true;
        const char* wanted = wantedType(a, *e, &fits);
        if (!fits)
            fault(a.place, where + actionWord(a.kind) + " on " + GuiElementIndex::describe(a.elementId, e) + ", " +
                               kindOf(*e) + ", which the game leaves as it is: it changes only " + wanted);
    }

    // A click's code names an action list; codes from 0x7000 would reach the game unchanged,
    // and it knows none of them.
    void checkClickCode(const GuiActionDef& a, const std::string& where) {
        // For example, with 5 action lists, the value 7 reports "names action list 7, which does
        // not exist (5 action lists)".
        if (a.value >= kFirstStateCommand) {
            fault(a.place, where + actionWord(a.kind) + " gives a command " + hex(a.value) +
                               " at or above 0x7000, which the game ignores: name an action list that sends it");
        } else if (a.value >= 0 && size_t(a.value) >= doc_.actionLists.size()) {
            fault(a.place, where + actionWord(a.kind) + " names action list " + std::to_string(a.value) +
                               ", which does not exist (" + std::to_string(doc_.actionLists.size()) + " action lists)");
        }
    }

    // Depth-first over the lists each list runs, without recursion (data may chain thousands).
    void findListsRunningThemselves() {
        // Lists are marked Unseen, OnPath or Done. Running a list that is OnPath closes a cycle.
        // Done lists are never entered again, so each list's actions are walked at most once
        // overall.
        enum State : uint8_t { Unseen, OnPath, Done };
        std::vector<State> state(doc_.actionLists.size(), Unseen);
        struct Frame {
            size_t list;
            size_t next = 0;  // the next action to follow
        };
        for (size_t start = 0; start < doc_.actionLists.size(); ++start) {
            if (state[start] != Unseen) continue;
            // path is an explicit stack of frames. Each frame's next field resumes its list where
            // the walk left it.
            std::vector<Frame> path{{start}};
            state[start] = OnPath;
            while (!path.empty()) {
                // The reference is taken afresh on each pass because the push_back below can move
                // the frames.
                Frame& top = path.back();
                const std::vector<GuiActionDef>& actions = doc_.actionLists[top.list].actions;
                if (top.next == actions.size()) {
                    state[top.list] = Done;
                    path.pop_back();
                    continue;
                }
                const GuiActionDef& a = actions[top.next++];
                // Only RunActionList actions that name an existing list are followed.
                if (a.kind != GuiActionKind::RunActionList || a.value < 0 || size_t(a.value) >= state.size()) continue;
                const size_t target = size_t(a.value);
                if (state[target] == OnPath) {
                    // One fault is reported per closing action, and the search goes on to find
                    // further cycles.
                    reportCycle(path, target, a);
                } else if (state[target] == Unseen) {
                    state[target] = OnPath;
                    path.push_back({target});
                }
            }
        }
    }

    template <class Path>
    void reportCycle(const Path& path, size_t target, const GuiActionDef& closing) {
        std::string chain;
        bool inCycle = false;
        for (const auto& frame : path) {
            inCycle |= frame.list == target;
            if (inCycle) chain += std::to_string(frame.list) + " runs ";
        }
        fault(closing.place, listName(target) + " runs itself (" + chain + std::to_string(target) +
                                 "): the game would run it until the stack overflows");
    }

    // This is a reference to the caller's document, which must outlive the rules object;
    // checkGuiActionRules keeps it alive for the call.
    const GuiDocument& doc_;
    GuiElementIndex index_;
    std::vector<std::string>* errors_;
};

}  // namespace

// Returns true when this check added no errors. Errors already in the vector are neither touched
// nor counted.
bool checkGuiActionRules(const GuiDocument& doc, std::vector<std::string>* errors) {
    const size_t before = errors->size();
    ActionRules(doc, errors).run();
    return errors->size() == before;
}
