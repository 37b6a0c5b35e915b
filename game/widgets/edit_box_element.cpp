// The edit box: typing, caret movement, focus, paste and the scrolled drawing.
#include "game/widgets/edit_box_element.h"

#include <cstring>

#include "app/application.h"
#include "game/widgets/clipboard.h"
#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "render/renderer.h"

// Only the box named here reads keys in update; a click on a box, Enter with a linked field, and
// releaseFocusOutside are what move it.
EditBoxElement* gFocusedEditBox = nullptr;

namespace {
// blinkTimerMs runs down through this cycle and wraps, and the caret shows while it is at least
// 400, so it is visible for 600 ms of each second.
constexpr int kBlinkCycleMs = 1000;
constexpr int kCaretShownFromMs = 400;
constexpr int kCaretMargin = 8;  // the caret is kept this far inside the box
}  // namespace

// A null root drops any focus, since no box can be within it.
void releaseFocusOutside(const GuiElement* root) {
    if (gFocusedEditBox && !(root && gFocusedEditBox->isWithin(root))) gFocusedEditBox = nullptr;
}

// Accepts 32 to 126 and 129 to 255, so control codes, 127 and 128 are refused.
bool isTextCharacter(int code) { return (code >= 32 && code <= 126) || (code >= 129 && code <= 255); }

EditBoxElement::EditBoxElement(const Rect& r, BitmapFont* f, unsigned limit)
    : TextElement(r, f, nullptr), maxLength(limit) {
    // One byte more than the limit for the terminator, zeroed so the box starts as an empty
    // string.
    text = new char[maxLength + 1]();
    ownsText = true;
    capacity = int(maxLength + 1);
    textFlags |= TextFlag::AlignCentre | TextFlag::AlignMiddle;
    // In the box's own coordinates; draw moves it against its scroll.
    clipRect = new Rect{0, 0, r.w, r.h};
}

EditBoxElement::~EditBoxElement() {
    if (gFocusedEditBox == this) gFocusedEditBox = nullptr;
}

int EditBoxElement::typeCode() const { return GameElementType::EditBox; }

GuiElement* EditBoxElement::clone() const {
    auto* copy = new EditBoxElement(rect, font, maxLength);
    copy->setValue(text);
    return copy;
}

// ---- the text

void EditBoxElement::copyText(const char* newText) {
    // Stops at the limit or the terminator, so with maxLength 4, "hello" is stored as "hell"; null
    // stores an empty string. memmove copes with newText overlapping the buffer.
    length = 0;
    if (newText)
        while (length < maxLength && newText[length]) ++length;
    std::memmove(text, newText ? newText : "", length);
    text[length] = '\0';
}

void EditBoxElement::setText(const char* newText, bool) {
    copyText(newText);
    // The flag is not used; the caret only moves when the text became shorter than its place.
    if (caret > int(length)) caret = int(length);
}

void EditBoxElement::setValue(const char* newText) {
    copyText(newText);
    caret = int(length);
}

bool EditBoxElement::allowsChar(char c) const {
    if (c == '\0') return false;  // the terminator is in every allowed set
    return !allowedChars || std::strchr(allowedChars, c);
}

bool EditBoxElement::insert(int code) {
    // length below maxLength leaves room for the moved terminator in the maxLength + 1 byte
    // buffer.
    if (length >= maxLength || !isTextCharacter(code) || !allowsChar(char(code))) return false;
    std::memmove(text + caret + 1, text + caret, length - caret + 1);  // with the terminator
    text[caret] = char(code);
    ++caret;
    ++length;
    return true;
}

void EditBoxElement::removeAt(unsigned index) {
    // index must be below length; the length - index bytes moved include the terminator.
    std::memmove(text + index, text + index + 1, length - index);  // with the terminator
    --length;
}

// ---- update

void EditBoxElement::update(int ms) {
    blinkTimerMs -= ms;
    if (blinkTimerMs < 0) blinkTimerMs += kBlinkCycleMs;
    TextElement::update(ms);
    if (!(flags & ElementFlag::Enabled)) return;
    // Hovering marks the pointer as over something clickable even when the press is taken
    // elsewhere.
    if (mouseInside(this)) {
        gPointerOverClickable = 1;
        if (takeLeftPress()) handleClick();
    }
    if (gFocusedEditBox != this) return;
    // A code of 0 falls into handleKey's case that does nothing.
    handleKey(gInput->popKey());
}

void EditBoxElement::handleClick() {
    playClickSound();
    // The text is centred, so the click is measured from the text's left edge: with the box at x
    // 100, 200 wide and the text 60 wide, a click at 190 gives 190 - 100 - 100 + 30 = 20, divided
    // by scale into font units.
    const int half = static_cast<int>(font->measure(text)) >> 1;
    const float offset = float(gInput->mouseX) - absoluteX - rect.w * 0.5f + float(half);
    caret = font->countFittingChars(text, static_cast<int>(offset / scale));
    // Clamped to 0..length.
    if (caret < 0) caret = 0;
    if (caret > int(length)) caret = int(length);
    gFocusedEditBox = this;
    gInput->clearKeys();  // keys typed before the click are not for this box
}

void EditBoxElement::handleKey(int code) {
    switch (code) {
    case 0:
        return;
    case KeyCode::Left:
        playTypingSound();
        if (caret > 0) --caret;
        return;
    case KeyCode::Right:
        playTypingSound();
        if (caret < int(length)) ++caret;
        return;
    case KeyCode::Backspace:
        playTypingSound();
        if (caret > 0) removeAt(unsigned(--caret));
        return;
    case KeyCode::Delete:
        playTypingSound();
        if (caret < int(length)) removeAt(unsigned(caret));
        return;
    case KeyCode::Enter: {
        // Shift+Enter goes back; a box with no link keeps the focus.
        EditBoxElement* to = (gInput->heldKeys & HeldKey::Shift) ? previousField : nextField;
        if (to) gFocusedEditBox = to;
        return;
    }
    case KeyCode::Paste:
        paste();
        return;
    default:
        if (insert(code)) playTypingSound();
        return;
    }
}

void EditBoxElement::paste() {
    // Capture-free, so it converts to the plain function pointer withText takes; the box arrives
    // through context.
    auto take = [](void* context, const char* bytes, size_t size) {
        auto* box = static_cast<EditBoxElement*>(context);
        playTypingSound();
        // The block may hold no terminator: its size bounds the text as well.
        for (size_t i = 0; i < size && bytes[i] != '\0' && box->length < box->maxLength; ++i)
            box->insert(static_cast<unsigned char>(bytes[i]));
    };
    // When withText fails nothing is inserted and no sound plays.
    currentClipboard()->withText(gMainWindow, take, this);
}

// ---- drawing

int EditBoxElement::caretScreenX() const {
    // The centred text's left edge is the box centre less half the scaled width; the scaled prefix
    // before the caret is added to it.
    const int before = static_cast<int>(font->measurePrefix(text, caret) * scale);
    const int whole = static_cast<int>(font->measure(text) * scale);
    return static_cast<int>(float(before) + (absoluteX + rect.w * 0.5f) - float(whole) * 0.5f);
}

void EditBoxElement::draw(Renderer& r) {
    // Without a font there is no caret and no scrolling.
    const bool focused = gFocusedEditBox == this && font;
    int cx = 0, shift = 0;
    if (focused) {
        cx = caretScreenX();
        const float right = absoluteX + rect.w - kCaretMargin, left = absoluteX + kCaretMargin;
        // With the box at x 0 and 100 wide, a caret at 110 is past the right limit 92, giving a
        // shift of -18 that moves the text left.
        if (float(cx) > right) shift = static_cast<int>(right - float(cx));
        else if (float(cx) < left) shift = static_cast<int>(left - float(cx));
    }
    // The text slides under a clip that stays in place.
    if (shift) {
        r.translate(float(shift), 0);
        clipRect->x -= float(shift);
    }
    TextElement::draw(r);
    // Drawn while translated, so the caret lands at cx + shift, inside the margins.
    if (focused && blinkTimerMs >= kCaretShownFromMs) drawCaret(r, cx);
    if (shift) {
        // Undone after drawing, so later elements draw unshifted and the clip returns to its
        // stored place.
        r.translate(float(-shift), 0);
        clipRect->x += float(shift);
    }
}

void EditBoxElement::drawCaret(Renderer& r, int cx) const {
    const float x = float(cx), y = absoluteY, h = rect.h;
    // A black I-beam 3 wide with 9-wide caps, then white lines inside it.
    r.setColour(0xFF000000);
    r.fillRect(x, y, 3, h);
    r.fillRect(x - 3, y, 9, 3);
    r.fillRect(x - 3, y + h - 3, 9, 3);
    r.setColour(0xFFFFFFFF);
    r.drawLineCurrent(x + 1, y + 2, x + 1, y + h - 2);
    r.drawLineCurrent(x - 2, y + 2, x + 5, y + 2);
    r.drawLineCurrent(x - 2, y + h - 1, x + 5, y + h - 1);
}
