// Filling the message box and laying its buttons out side by side.
#include "game/core/message_box.h"

#include <bit>

#include "game/core/game_elements.h"
#include "gui/text_element.h"

namespace {
int gLaidOutMessageButtons = 0;
}  // namespace

int messageBoxButtons() { return gLaidOutMessageButtons; }

void showMessageBox(const GameElements& e, int buttons, const char* title, const char* line1, const char* line2) {
    e.messageTitle->setText(title, true);
    e.messageLines[0]->setText(line1, true);
    e.messageLines[1]->setText(line2, true);
    // Kept for messageBoxButtons, which returns the mask of this last layout.
    gLaidOutMessageButtons = buttons;

    GuiElement* yes = e.messageButtons[0];
    // Without any button the buttons' row stays as it is rather than being divided by none.
    const int count = std::popcount(static_cast<unsigned>(buttons & 15));
    const float parentWidth = yes->parent ? yes->parent->rect.w : 0.0f;
    // Each counted button gets an equal share of the row, centred in it: for a 300-wide row and
    // two buttons 100 wide, share is 150, the first stands at 25 and the second at 175.
    const int share = count > 0 ? static_cast<int>(parentWidth / static_cast<float>(count)) : 0;
    float x = static_cast<float>(static_cast<int>((static_cast<float>(share) - yes->rect.w) * 0.5f));
    // The third button stands for both Ok and Cancel.
    const bool shown[3] = {(buttons & MessageButton::Yes) != 0, (buttons & MessageButton::No) != 0,
                           (buttons & (MessageButton::Ok | MessageButton::Cancel)) != 0};
    for (int i = 0; i < 3; ++i) {
        GuiElement* button = e.messageButtons[i];
        if (!shown[i]) {
            button->flags &= ~ElementFlag::Visible;
            continue;
        }
        button->flags |= ElementFlag::Visible;
        button->rect.x = x;
        x += static_cast<float>(share);
    }
    // When both Ok and Cancel are set, the label reads OK.
    if (shown[2]) e.messageOkLabel->setText(buttons & MessageButton::Ok ? "OK" : "Cancel", false);
}
