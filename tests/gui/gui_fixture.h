// Shared set-up of the GUI tests: the GUI globals, a screen-sized live root, an input
// state polled from a scripted pointer, and a recording renderer.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "gui/button_element.h"
#include "gui/cursor_source.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "gui/window_messages.h"
#include "render/recording/recording_renderer.h"

class ScriptedCursor final : public CursorSource {
public:
    bool clientPosition(WindowHandle, int* px, int* py) override {
        *px = x;
        *py = y;
        return true;
    }
    int x = 0;
    int y = 0;
};

class GuiFixture : public ::testing::Test {
protected:
    GuiFixture() {
        initGuiGlobals();
        gInput = new InputState();
        gGuiRoot = new GuiElement(Rect{0.0f, 0.0f, 640.0f, 480.0f});
        gMouseCaptureElement = nullptr;
        gPointerOverClickable = 0;
        gButtonPublishedState = {};
        setCursorSource(&cursor);
    }
    ~GuiFixture() override {
        setCursorSource(nullptr);
        delete gGuiRoot;
        gGuiRoot = nullptr;
        delete gInput;
        gInput = nullptr;
        gMouseCaptureElement = nullptr;
        freeGuiGlobals();
    }

    // A new element under parent (the live root when null), owned by the tree.
    template <typename Element = GuiElement, typename... Args>
    Element* add(GuiElement* parent, Args&&... args) {
        auto* e = new Element(std::forward<Args>(args)...);
        (parent ? parent : gGuiRoot)->appendChild(e);
        return e;
    }

    // Moves the pointer and polls, as the game does at the start of a frame.
    void pollAt(int x, int y) {
        cursor.x = x;
        cursor.y = y;
        gInput->poll();
    }
    // A button message as the window gets it: at the pointer, which moves there first.
    void pressLeft() { sendButton(kWmLButtonDown); }
    void releaseLeft() { sendButton(kWmLButtonUp); }
    void pressLeftAt(int x, int y) { sendButtonAt(kWmLButtonDown, x, y); }
    void releaseLeftAt(int x, int y) { sendButtonAt(kWmLButtonUp, x, y); }
    void sendButton(unsigned message) { gInput->onMouseMessage(message, 0, clientPointParam(cursor.x, cursor.y)); }
    void sendButtonAt(unsigned message, int x, int y) {
        cursor.x = x;
        cursor.y = y;
        sendButton(message);
    }

    RecordingRenderer renderer{640, 480};
    ScriptedCursor cursor;
};
