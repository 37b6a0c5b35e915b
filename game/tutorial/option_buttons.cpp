// The option buttons' ticks and states, following the display, sound, drive-side and hint
// options.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/game_platform.h"
#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "gui/scaling_group_element.h"
#include "model/board.h"
#include "model/level.h"

namespace {
GuiElement* find(int number) { return gGuiResources->findElement(number); }

void setFlag(GuiElement* e, uint32_t flag, bool on) {
    if (!e) return;
    if (on) e->flags |= flag;
    else e->flags &= ~flag;
}

// An option's tick is the first child of its first child.
void showTick(int option, bool shown) {
    GuiElement* e = find(option);
    if (e && e->firstChild) setFlag(e->firstChild->firstChild, ElementFlag::Visible, shown);
}
}  // namespace

void Game::updateOptionButtons() {
    GamePlatform& platform = gamePlatform();
    if (!platform.canToggleFullScreen()) setFlag(find(GuiName::FullScreenOption), ElementFlag::Enabled, false);
    showTick(GuiName::FullScreenOption, platform.isFullScreen());
    const bool depth16 = platform.bitDepth() == 16;
    showTick(GuiName::Colours16Option, depth16);
    showTick(GuiName::Colours32Option, !depth16);
    if (!platform.isMuteToggleEnabled()) {
        setFlag(find(GuiName::MuteOption), ElementFlag::Enabled, false);
        setFlag(find(GuiName::MuteButton), ElementFlag::Enabled, false);
    }
    const bool muted = platform.isMuted();
    showTick(GuiName::MuteOption, muted);
    setFlag(find(GuiName::MutedSign), ElementFlag::Visible, muted);
    const bool left = isDriveOnLeft();
    showTick(GuiName::DriveOnLeftOption, left);
    showTick(GuiName::DriveOnRightOption, !left);

    GuiElement* hint = elements.hintButton;
    if (!gHintsEnabled) {
        if (gTutorialStep == 0) setFlag(hint, ElementFlag::Visible, false);
        showTick(GuiName::HintsOption, false);
        return;
    }
    // The tick follows the option before the first bank's early return, so that the options
    // never show hints as off while they are on.
    showTick(GuiName::HintsOption, true);
    if (gGameState != GameState::FrontEnd) {
        if (gBuiltInBanks && bank == gBuiltInBanks[0]) {
            if (!gCurrentLevel || gCurrentLevel->revealedHints == 0) {
                hint->setEnabledRecursive(false);
                return;
            }
        } else {
            setFlag(hint, ElementFlag::Visible, true);
        }
    }
    hint->setEnabledRecursive(true);
}
