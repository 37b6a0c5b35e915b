// Input state: window messages in, polled button edges, held keys and the key queue out.
#include "gui/input_state.h"

#include <algorithm>
#include <iterator>

#include "core/frame_clock.h"
#include "gui/cursor_source.h"
#include "gui/window_messages.h"

InputState* gInput = nullptr;

namespace {
constexpr int kWheelBits = MouseButton::WheelUp | MouseButton::WheelDown;
constexpr int kEdgeButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};

int edgeSlot(int button) { return button == MouseButton::Left ? 0 : button == MouseButton::Middle ? 1 : 2; }

// A button message's client point: x in the low word, y in the high, each signed (a point left
// of or above the window, while it holds the mouse, is negative).
int messageX(intptr_t lParam) { return static_cast<int16_t>(static_cast<uintptr_t>(lParam) & 0xFFFF); }
int messageY(intptr_t lParam) { return static_cast<int16_t>((static_cast<uintptr_t>(lParam) >> 16) & 0xFFFF); }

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

void InputState::onMouseMessage(unsigned message, uintptr_t wParam, intptr_t lParam) {
    if (message == kWmLButtonDown) onButtonMessage(MouseButton::Left, true, lParam);
    else if (message == kWmLButtonUp) onButtonMessage(MouseButton::Left, false, lParam);
    else if (message == kWmRButtonDown) onButtonMessage(MouseButton::Right, true, lParam);
    else if (message == kWmRButtonUp) onButtonMessage(MouseButton::Right, false, lParam);
    else if (message == kWmMButtonDown) onButtonMessage(MouseButton::Middle, true, lParam);
    else if (message == kWmMButtonUp) onButtonMessage(MouseButton::Middle, false, lParam);
    else if (message == kWmMouseWheel) {  // its point is on the screen, not in the window: unused
        const int16_t delta = static_cast<int16_t>((wParam >> 16) & 0xFFFF);
        if (delta < 0) currentButtons |= MouseButton::WheelDown;
        else if (delta > 0) currentButtons |= MouseButton::WheelUp;
    }
}

void InputState::onButtonMessage(int button, bool down, intptr_t lParam) {
    // A down for a held button, or an up for one already up (its down went to another
    // window), changes nothing.
    if (((currentButtons & button) != 0) == down) return;
    currentButtons ^= button;
    // Past the limit (a frame of seconds) this edge and the one before it are dropped
    // together: what is still to be shown keeps alternating down and up, the oldest kept, and
    // the next edge ends the last click kept where it is made.
    const int slot = edgeSlot(button);
    uint8_t& edges = unshownEdges[slot];
    if (edges == kMaxUnshownEdges) {
        --edges;
        return;
    }
    unshownEdgePoints[slot][edges++] = {messageX(lParam), messageY(lParam), edgeMessages++};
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
    for (uint8_t& edges : unshownEdges) edges = 0;
    heldKeys = 0;
}

void InputState::poll() {
    int x, y;
    if (currentCursorSource()->clientPosition(gMainWindow, &x, &y)) {
        pointerX = x;
        pointerY = y;
    }
    followPointer();
    // One edge of each button a poll: a press is shown held, and its release waits for the
    // next poll, however soon it came.
    int shown = previousButtons & ~kWheelBits;
    bool edgeShown = false;
    MadeAt madeAt{};  // of the first message among the edges shown
    for (size_t i = 0; i < std::size(kEdgeButtons); ++i) {
        if (!unshownEdges[i]) continue;
        shown ^= kEdgeButtons[i];
        const MadeAt edge = unshownEdgePoints[i][0];
        std::copy(unshownEdgePoints[i] + 1, unshownEdgePoints[i] + unshownEdges[i], unshownEdgePoints[i]);
        --unshownEdges[i];
        if (!edgeShown || static_cast<int32_t>(edge.order - madeAt.order) < 0) madeAt = edge;
        edgeShown = true;
    }
    if (edgeShown) {
        mouseX = madeAt.x;
        mouseY = madeAt.y;
    }
    shown |= currentButtons & kWheelBits;
    pressedButtons = shown & ~previousButtons;
    releasedButtons = previousButtons & ~shown;
    previousButtons = shown;
    currentButtons &= ~kWheelBits;
}

void InputState::followPointer() {
    mouseX = pointerX;
    mouseY = pointerY;
}
