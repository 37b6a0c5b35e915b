// The front end's tick: opening and closing its letterbox, the first showing of the main
// menu, and leaving for a level or for good.
#include "audio/music_player.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/game_platform.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/effects/backdrop.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/gui_system.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/car.h"

namespace {
constexpr float kFrontEndZoomPerMs = 0.001f;  // the front end opens and closes in 1000 ms
constexpr float kHeldZoom = 0.9999f;
constexpr int kDefaultCarSpeed = 2;

void setEnabled(GuiElement* e, bool on) {
    if (on) e->flags |= ElementFlag::Enabled;
    else e->flags &= ~ElementFlag::Enabled;
}
}  // namespace

bool Game::updateFrontEnd(int ms) {
    elements.frontEndOverlay->flags |= ElementFlag::Visible;
    if ((gQuitPending || gLevelStartRequested) && zoom > 0.0f) {
        zoom -= static_cast<float>(ms) * kFrontEndZoomPerMs;
        if (zoom <= 0.0f) {
            zoom = 0.0f;
            if (gQuitPending) {
                gamePlatform().postQuit();
                gGameStopped = true;
                return true;
            }
            startLevelFromFrontEnd();
            return false;
        }
    } else if (zoom < 1.0f) {
        zoom += static_cast<float>(ms) * kFrontEndZoomPerMs;
        if (zoom >= 1.0f) {
            zoom = 1.0f;
            if (gPlayContext == PlayContext::None) {
                bool held = false;
                for (GuiElement* hold : elements.firstShowHolds) held = held || hold->parent;
                if (held) zoom = kHeldZoom;
                else transitionPlayer->startNow(gGuiResources->transition(GuiName::MainMenuEntry));
            }
        }
    }
    dispatchClick(true);
    if (gMenuBackdrop) gMenuBackdrop->update(ms);
    advanceMenuPulse(ms);
    updateFrontEndWidgets(ms);
    const bool bankButtonsOn = elements.bankButtons->hasFlags(ElementFlag::Enabled);
    const bool clipboardFull = clipboardHoldsLevel();
    setEnabled(elements.pasteButton, clipboardFull && bankButtonsOn);
    setEnabled(elements.swapButton, clipboardFull && bankButtonsOn);
    setEnabled(elements.useSlotButton, selectedSlotIsValid() && bankButtonsOn);
    // Play greys with the screen's other buttons behind the bank workflow's prompts, and when
    // the selected level cannot be played. (In the front end a tree is on the screen while it
    // is attached: levels stash the screen whole.)
    for (GuiElement* screenButtons : {elements.bankButtons, elements.customButtons})
        if (screenButtons->parent)
            setEnabled(elements.playPress, screenButtons->hasFlags(ElementFlag::Enabled) &&
                                               elements.playButton->hasFlags(ElementFlag::Enabled));
    transitionPlayer->advance(ms);
    gGuiRoot->update(ms);
    updateOptionButtons();
    return true;
}

bool Game::frontEndLetterboxMoving() const {
    if (gQuitPending || gLevelStartRequested) return true;
    return zoom < 1.0f && zoom != kHeldZoom;  // the held first showing waits open
}

void Game::startLevelFromFrontEnd() {
    gInput->clearKeys();  // typed on the way out of the menus: not for the level
    stashGuiRoot();
    gGameState = GameState::Planning;
    int entry = GuiName::PuzzleHudIn;
    if (gTimedMode) entry = GuiName::TimedHudIn;
    else if (gEditorMode) entry = gGameConstants[GameConstant::EditorLevelStartTransition];
    transitionPlayer->startNow(gGuiResources->transition(entry));
    fastForward = false;
    gDefaultCarSpeed = kDefaultCarSpeed;
    gRandomCarColours = false;
    gCurrentBackdrop = nullptr;
    startLevel(true, true);
    updateLevelCaption();
    restartLevel(true);
    setMusicLevel(0.0f);
    fadeMusicTo(1.0f);
}
