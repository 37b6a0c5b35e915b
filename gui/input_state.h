// Mouse and keyboard input as the window messages leave it, polled once per frame into
// pressed and released button bits, the pointer position, held keys and a key queue. Each
// press and release of a button is shown by a poll of its own, so a click that went down and
// up between two polls is still seen: pressed (and held) at one poll, released at the next.
// A poll that shows a press or a release puts the mouse where it was made, however far the
// pointer has gone since: a click acts on what it was made on.
#pragma once

#include <cstdint>

namespace MouseButton {
inline constexpr int Left = 1;
inline constexpr int Middle = 2;
inline constexpr int Right = 4;
inline constexpr int WheelUp = 8;    // set by a wheel message, cleared by the next poll
inline constexpr int WheelDown = 16;
}  // namespace MouseButton

namespace HeldKey {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Up = 4;
inline constexpr int Down = 8;
inline constexpr int Left = 0x10;
inline constexpr int Right = 0x20;
inline constexpr int Space = 0x40;
}  // namespace HeldKey

// Codes in the key queue besides the typed characters themselves (32-126, 129-255).
namespace KeyCode {
inline constexpr uint8_t Up = 1;
inline constexpr uint8_t Down = 2;
inline constexpr uint8_t Left = 3;
inline constexpr uint8_t Right = 4;
inline constexpr uint8_t Backspace = 5;
inline constexpr uint8_t Delete = 6;
inline constexpr uint8_t PageUp = 7;
inline constexpr uint8_t PageDown = 8;
inline constexpr uint8_t Enter = 9;  // also the Tab character
inline constexpr uint8_t Escape = 16;
inline constexpr uint8_t Paste = 22;  // the Ctrl+V character

constexpr bool isArrow(uint8_t code) { return code >= Up && code <= Right; }
}  // namespace KeyCode

struct InputState {
    static constexpr int kKeyQueueSize = 32;

    int pressedButtons = 0;   // MouseButton bits the last poll showed going down
    int releasedButtons = 0;  // MouseButton bits the last poll showed going up
    // Where the last poll's press or release was made, or the pointer at that poll when it
    // showed none; in client pixels of the main window.
    int mouseX = 0;
    int mouseY = 0;
    int pointerX = 0;  // the pointer at the last poll
    int pointerY = 0;
    uint8_t keyQueue[kKeyQueueSize] = {};  // KeyCode values, oldest first
    uint8_t keyCount = 0;
    int previousButtons = 0;  // button state the last poll showed; never hidden from any element
    int currentButtons = 0;   // button state as the messages leave it
    int heldKeys = 0;         // HeldKey bits
    // How many downs and ups of Left, Middle and Right no poll has shown yet: they alternate,
    // so the next to show is the opposite of what previousButtons holds.
    static constexpr int kMaxUnshownEdges = 4;  // two whole clicks
    uint8_t unshownEdges[3] = {};
    struct MadeAt {
        int x, y;        // the message's client point
        uint32_t order;  // of the messages, so that a poll showing several takes the first
    };
    MadeAt unshownEdgePoints[3][kMaxUnshownEdges] = {};  // oldest first
    uint32_t edgeMessages = 0;

    void onMouseMessage(unsigned message, uintptr_t wParam, intptr_t lParam);
    void onKeyMessage(unsigned message, uintptr_t wParam, intptr_t lParam);
    void pushKey(uint8_t code);  // dropped when the queue is full
    uint8_t popKey();            // 0 when empty
    uint8_t peekKey() const;     // 0 when empty
    void clearKeys();
    // The window that got the presses is gone, and their releases with it: nothing is held,
    // and no release is reported for what was.
    void forgetHeld();
    void poll();
    // Once the presses and releases have acted, the frame is drawn where the pointer is: the
    // hover follows it, not the point of a click made before.
    void followPointer();

private:
    void onButtonMessage(int button, bool down, intptr_t lParam);
};

extern InputState* gInput;
