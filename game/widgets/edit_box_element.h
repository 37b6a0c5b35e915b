// A single-line text entry: a fixed buffer, a blinking caret, keyboard focus with Tab
// links between boxes, an optional set of allowed characters, clipboard paste and
// horizontal scrolling that keeps the caret in view.
#pragma once

#include "gui/text_element.h"

class EditBoxElement : public TextElement {
public:
    EditBoxElement(const Rect& r, BitmapFont* font, unsigned maxLength);
    ~EditBoxElement() override;  // gives up the focus

    int typeCode() const override;
    GuiElement* clone() const override;  // same rect, font, length limit and text
    void update(int ms) override;
    void draw(Renderer& r) override;

    // Copies at most maxLength characters; the caret stays, within the new length.
    void setText(const char* newText, bool copy) override;
    // The same copy, with the caret at the end.
    void setValue(const char* newText);
    bool allowsChar(char c) const;  // true when there is no allowed set or it holds c

    int caret = 0;              // 0..length
    unsigned maxLength;
    unsigned length = 0;
    int blinkTimerMs = 0;       // the caret shows while it is 400 or more
    const char* allowedChars = nullptr;  // null: every printable character
    EditBoxElement* previousField = nullptr;  // Shift+Tab
    EditBoxElement* nextField = nullptr;      // Tab and Enter

private:
    void copyText(const char* newText);
    void handleClick();
    void handleKey(int code);
    void paste();
    bool insert(int code);  // false when the box is full or the code is refused
    void removeAt(unsigned index);
    int caretScreenX() const;
    void drawCaret(Renderer& r, int cx) const;
};

// The box with the keyboard focus, or null.
extern EditBoxElement* gFocusedEditBox;
// A box whose dialog has closed (no longer under root) lets the focus go, so that the keys
// reach the screen again.
void releaseFocusOutside(const GuiElement* root);

// Codes a box may hold: printable characters, never control codes.
bool isTextCharacter(int code);
