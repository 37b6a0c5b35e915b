// The option buttons' ticks and states, following the display, sound, drive-side and hint
// options.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/game_platform.h"
#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "gui/scaling_group_element.h"
#include "model/board.h"
#include "model/level.h"

namespace {
void setFlag(GuiElement* e, uint32_t flag, bool on) {
    if (on) e->flags |= flag;
    else e->flags &= ~flag;
}

void showTick(GuiElement* tick, bool shown) {
    if (tick) setFlag(tick, ElementFlag::Visible, shown);
}
}  // namespace

void Game::updateOptionButtons() {
    const OptionElements& o = elements.options;
    GamePlatform& platform = gamePlatform();
    if (!platform.canToggleFullScreen()) setFlag(o.fullScreen, ElementFlag::Enabled, false);
    showTick(o.ticks[OptionElements::FullScreenTick], platform.isFullScreen());
    const bool depth16 = platform.bitDepth() == 16;
    showTick(o.ticks[OptionElements::Colours16Tick], depth16);
    showTick(o.ticks[OptionElements::Colours32Tick], !depth16);
    if (!platform.isMuteToggleEnabled()) {
        setFlag(o.mute, ElementFlag::Enabled, false);
        setFlag(o.muteButton, ElementFlag::Enabled, false);
    }
    const bool muted = platform.isMuted();
    showTick(o.ticks[OptionElements::MuteTick], muted);
    // Read hidden, the notice lost Enabled too, and a text that is not Enabled draws grey.
    setFlag(o.mutedSign, ElementFlag::Visible | ElementFlag::Enabled, muted);
    showTick(o.soundOnTick, !muted);
    showTick(o.fastOnTick, fastForward);
    const bool left = isDriveOnLeft();
    showTick(o.ticks[OptionElements::DriveOnLeftTick], left);
    showTick(o.ticks[OptionElements::DriveOnRightTick], !left);

    GuiElement* hint = elements.hintButton;
    if (!gHintsEnabled) {
        if (gTutorialStep == 0) setFlag(hint, ElementFlag::Visible, false);
        showTick(o.ticks[OptionElements::HintsTick], false);
        return;
    }
    // The tick follows the option before the first bank's early return, so that the options
    // never show hints as off while they are on.
    showTick(o.ticks[OptionElements::HintsTick], true);
    if (gGameState != GameState::FrontEnd) {
        if (!gBuiltInBanks || bank != gBuiltInBanks[0]) setFlag(hint, ElementFlag::Visible, true);
        if (!hintPressShowsSomething()) {
            hint->setEnabledRecursive(false);
            return;
        }
    }
    hint->setEnabledRecursive(true);
}

// In a level of its own, a press on Hint shows the revealed hints and, outside the first bank,
// the title banner again: worth it for a revealed hint or a subtitle, never for the level's
// name alone. The editor, the timed mode and the tutorial's steps set the button themselves.
bool Game::hintPressShowsSomething() const {
    if (gEditorMode || gTimedMode || gTutorialStep != 0) return true;
    if (!gCurrentLevel) return false;
    const bool banner = !gBuiltInBanks || bank != gBuiltInBanks[0];
    return gCurrentLevel->revealedHints != 0 || (banner && gCurrentLevel->subtitle.length() > 0);
}
