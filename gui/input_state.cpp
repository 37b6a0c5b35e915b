// Input state: window messages in, polled button edges, held keys and the key queue out.
#include "gui/input_state.h"

#include "core/frame_clock.h"
#include "gui/cursor_source.h"
#include "gui/window_messages.h"

InputState* gInput = nullptr;

namespace {
constexpr int kWheelBits = MouseButton::WheelUp | MouseButton::WheelDown;
constexpr unsigned kCtrlCharFirst = 1;   // Ctrl+A arrives as character 1 ...
constexpr unsigned kCtrlCharLast = 26;   // ... and Ctrl+Z as 26
constexpr unsigned kCtrlCharToLetter = 96;

int heldBitOf(unsigned key) {
    if (key == kVkShift) return HeldKey::Shift;
    if (key == kVkControl) return HeldKey::Ctrl;
    if (key == kVkSpace) return HeldKey::Space;
    if (key == kVkUp) return HeldKey::Up;
    if (key == kVkDown) return HeldKey::Down;
    if (key == kVkLeft) return HeldKey::Left;
    if (key == kVkRight) return HeldKey::Right;
    return 0;
}

// The code a key-down queues, 0 for none.
uint8_t keyDownCode(unsigned key) {
    if (key == kVkBack) return KeyCode::Backspace;
    if (key == kVkReturn) return KeyCode::Enter;
    if (key == kVkEscape) return KeyCode::Escape;
    if (key == kVkPrior) return KeyCode::PageUp;
    if (key == kVkNext) return KeyCode::PageDown;
    if (key == kVkDelete) return KeyCode::Delete;
    if (key == kVkUp) return KeyCode::Up;
    if (key == kVkDown) return KeyCode::Down;
    if (key == kVkLeft) return KeyCode::Left;
    if (key == kVkRight) return KeyCode::Right;
    return 0;
}

bool isQueuedAsTyped(unsigned c) {
    return c == KeyCode::Enter || c == KeyCode::Paste || (c >= 32 && c <= 126) || (c >= 129 && c <= 255);
}
}  // namespace

void InputState::onMouseMessage(unsigned message, uintptr_t wParam, intptr_t) {
    if (message == kWmLButtonDown) currentButtons |= MouseButton::Left;
    else if (message == kWmLButtonUp) currentButtons &= ~MouseButton::Left;
    else if (message == kWmRButtonDown) currentButtons |= MouseButton::Right;
    else if (message == kWmRButtonUp) currentButtons &= ~MouseButton::Right;
    else if (message == kWmMButtonDown) currentButtons |= MouseButton::Middle;
    else if (message == kWmMButtonUp) currentButtons &= ~MouseButton::Middle;
    else if (message == kWmMouseWheel) {
        const int16_t delta = static_cast<int16_t>((wParam >> 16) & 0xFFFF);
        if (delta < 0) currentButtons |= MouseButton::WheelDown;
        else if (delta > 0) currentButtons |= MouseButton::WheelUp;
    }
}

void InputState::onKeyMessage(unsigned message, uintptr_t wParam, intptr_t) {
    const unsigned code = static_cast<unsigned>(wParam);
    if (message == kWmKeyDown) {
        if (const uint8_t queued = keyDownCode(code)) pushKey(queued);
        heldKeys |= heldBitOf(code);
    } else if (message == kWmKeyUp) {
        heldKeys &= ~heldBitOf(code);
    } else if (message == kWmChar) {
        // Return, Backspace and Escape also arrive here as characters; their key-downs
        // have queued them already.
        if (isQueuedAsTyped(code)) pushKey(static_cast<uint8_t>(code));
        else if ((heldKeys & HeldKey::Ctrl) && code >= kCtrlCharFirst && code <= kCtrlCharLast)
            pushKey(static_cast<uint8_t>(code + kCtrlCharToLetter));
    }
}

void InputState::pushKey(uint8_t code) {
    if (keyCount < kKeyQueueSize) keyQueue[keyCount++] = code;
}

uint8_t InputState::popKey() {
    if (keyCount == 0) return 0;
    const uint8_t code = keyQueue[0];
    for (int i = 1; i < keyCount; ++i) keyQueue[i - 1] = keyQueue[i];
    --keyCount;
    return code;
}

uint8_t InputState::peekKey() const { return keyCount ? keyQueue[0] : 0; }

void InputState::clearKeys() { keyCount = 0; }

void InputState::forgetHeld() {
    pressedButtons = releasedButtons = previousButtons = currentButtons = 0;
    heldKeys = 0;
}

void InputState::poll() {
    int x, y;
    if (currentCursorSource()->clientPosition(gMainWindow, &x, &y)) {
        mouseX = x;
        mouseY = y;
    }
    pressedButtons = currentButtons & ~previousButtons;
    releasedButtons = previousButtons & ~currentButtons;
    previousButtons = currentButtons;
    currentButtons &= ~kWheelBits;
}
