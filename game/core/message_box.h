// The game's message box: its title, two lines and the buttons its mask asks for. Showing it
// is the caller's transition.
#pragma once

struct GameElements;

namespace MessageButton {
inline constexpr int Yes = 1;
inline constexpr int No = 2;
inline constexpr int Ok = 4;
inline constexpr int Cancel = 8;  // the third button's label when Ok is not set
}  // namespace MessageButton

void showMessageBox(const GameElements& elements, int buttons, const char* title, const char* line1,
                    const char* line2);
// The mask the buttons were last laid out with.
int messageBoxButtons();
