// Which command codes the game knows, which it acts on only in the front end, and which
// may only come once the letterbox has closed; the game and the data build's checks share them.
#pragma once

#include "game/core/game_command.h"

// The letterbox closes over this time when a screen is left (zoom 1 to 0 at 0.001 per ms).
inline constexpr int kLetterboxCloseMs = 1000;

// The game ignores every code outside its own.
constexpr bool isGameCommandCode(int code) { return code >= kFirstGameCommand && code <= kLastGameCommand; }

// The front end's own codes: acted on only while the menus are shown, ignored elsewhere
// (the option codes 149-154, 158 and 166 work everywhere and are not among them).
constexpr bool isFrontEndOnlyCommand(int code) {
    return (code >= 76 && code <= 148) || code == 165 || code == 209;
}

// The codes that hand control back after a screen is left: the return to the front end, and
// the stop (its second code, 39) that opens the next level. Sent before the letterbox has
// closed, they cut it short.
constexpr bool awaitsClosedLetterbox(int code) { return code == int(GameCommand::LeaveResults) || code == 39; }
