// Which command codes the game knows, which it acts on only in the front end, and which
// may only come once the letterbox has closed; the game and the data build's checks share them.
#pragma once

// The letterbox closes over this time when a screen is left (zoom 1 to 0 at 0.001 per ms).
inline constexpr int kLetterboxCloseMs = 1000;

// Codes 1 to 251 mean something to the game; it ignores every other code it is sent.
constexpr bool isGameCommandCode(int code) { return code >= 1 && code <= 251; }

// The front end's own codes: acted on only while the menus are shown, ignored elsewhere
// (the option codes 149-154, 158 and 166 work everywhere and are not among them).
constexpr bool isFrontEndOnlyCommand(int code) {
    return (code >= 76 && code <= 148) || code == 165 || code == 209;
}

// The codes that hand control back after a screen is left (return to the front end, and the
// stop that opens the next level): sent before the letterbox has closed, they cut it short.
constexpr bool awaitsClosedLetterbox(int code) { return code == 251 || code == 39; }
