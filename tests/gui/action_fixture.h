// Shared set-up of the action and transition tests: an in-memory table of elements,
// images, rectangles, lists and transitions in place of a resource set, a state that
// records command codes, a runner with a player, and records built byte by byte.
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/memory_stream.h"
#include "gui/action_runner.h"
#include "gui/command_sink.h"
#include "gui/gui_action_list.h"
#include "gui/gui_lookup.h"
#include "gui/transition.h"
#include "gui/transition_player.h"
#include "gui_fixture.h"

class CommandRecorder final : public CommandSink {
public:
    void handleCommand(int code) override {
        codes.push_back(code);
        if (onCommand) onCommand(code);
    }
    std::vector<int> codes;
    std::function<void(int)> onCommand;  // what the game would do with the code
};

// Lookups over plain tables; what a resource set would answer.
class TableLookup final : public GuiLookup {
public:
    GuiElement* findElement(int16_t id) override {
        auto it = elements.find(id);
        return it == elements.end() ? nullptr : it->second;
    }
    Texture* image(int index) override { return inRange(images, index) ? images[index] : nullptr; }
    const Rect* rect(int index) override { return inRange(rects, index) ? &rects[index] : nullptr; }
    GuiActionList* actionList(int index) override {
        return inRange(lists, index) ? lists[index].get() : nullptr;
    }
    Transition* transition(int index) override {
        return inRange(transitions, index) ? transitions[index].get() : nullptr;
    }

    std::map<int16_t, GuiElement*> elements;
    std::vector<Texture*> images;
    std::vector<Rect> rects;
    std::vector<std::unique_ptr<GuiActionList>> lists;
    std::vector<std::unique_ptr<Transition>> transitions;

private:
    template <typename V>
    static bool inRange(const V& v, int index) {
        return index >= 0 && static_cast<size_t>(index) < v.size();
    }
};

// Little-endian record bytes, written field by field.
class RecordBytes {
public:
    RecordBytes& i16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    RecordBytes& u8(int v) {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    RecordBytes& f32(float v) {
        char b[4];
        std::memcpy(b, &v, 4);
        bytes.insert(bytes.end(), b, b + 4);
        return *this;
    }
    RecordBytes& text(const char* s) {
        bytes.insert(bytes.end(), s, s + std::strlen(s));
        return *this;
    }
    // A transition key: time, action list, anchor position, easing and flags, then the
    // opacity when flags has 0x80.
    RecordBytes& key(int time, int action, int x, int y, int easing, int flags, int opacity = 255) {
        i16(time).i16(action).i16(x).i16(y).u8(easing).u8(flags);
        return flags & 0x80 ? u8(opacity) : *this;
    }
    MemoryStream stream() { return MemoryStream(bytes.data(), 0, static_cast<int>(bytes.size())); }
    std::vector<char> bytes;
};

class ActionFixture : public GuiFixture {
protected:
    ActionFixture() {
        runner.state = &state;
        runner.player = &player;
    }

    // Loads an action list from its record and adds it to the table; null when it fails.
    GuiActionList* addList(RecordBytes record) {
        auto list = std::make_unique<GuiActionList>();
        MemoryStream s = record.stream();
        if (!list->load(s, lookup)) return nullptr;
        lookup.lists.push_back(std::move(list));
        return lookup.lists.back().get();
    }
    // Loads a transition from its record and adds it to the table; null when it fails.
    Transition* addTransition(RecordBytes record) {
        auto t = std::make_unique<Transition>();
        MemoryStream s = record.stream();
        if (!t->load(s, lookup)) return nullptr;
        lookup.transitions.push_back(std::move(t));
        return lookup.transitions.back().get();
    }

    // A list that sends code, and the index it has.
    int commandList(int code) {
        addList(RecordBytes().i16(1).i16(4096).i16(code));
        return static_cast<int>(lookup.lists.size()) - 1;
    }

    TableLookup lookup;
    CommandRecorder state;
    ActionRunner runner{&lookup};
    TransitionPlayer player{&runner};
};
