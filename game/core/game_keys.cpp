// The key queue: Space pauses and resumes a level, nothing behind a dialog takes a key, and
// whatever no screen took in an update is dropped, so that one stray key never holds up the
// ones behind it nor acts on the screen that follows.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "game/widgets/edit_box_element.h"
#include "gui/action_runner.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/input_state.h"

namespace {
// A focused box takes one code an update (its own update returns early while disabled):
// every character typed waits for it. Not behind the message box, which has no box of its own.
bool boxTakesKeys() {
    const GuiElement* messageBox = gGuiResources->elementTrees.at(GuiName::MessageBoxPopup);
    const bool messageBoxShown = messageBox && messageBox->parent == gGuiRoot;
    return gFocusedEditBox && gFocusedEditBox->hasFlags(ElementFlag::Enabled) && !messageBoxShown;
}

bool levelTakesKeys() { return !gEditorMode && gGameState != GameState::FrontEnd; }
}  // namespace

// Only a level on the screen pauses: not the editor, not one still opening or already
// leaving (a pause menu then would stay over the screen that follows), not one behind a
// question (it is held already, and the menu would hide the question).
bool Game::pauseMenuAllowed() const {
    const bool inPlay = gGameState == GameState::Planning || gGameState == GameState::Running;
    return inPlay && !gEditorMode && !messageBoxUp() && elements.pauseButton->hasFlags(ElementFlag::Enabled);
}

// The codes before a Space are of no use in a level, but for the timed game's arrows, which
// its board input takes later in the update. Behind a question Space neither pauses nor
// resumes: the question stays in front.
void Game::takePauseKey() {
    if (!levelTakesKeys() || boxTakesKeys() || messageBoxUp()) return;
    while (const uint8_t key = gInput->peekKey()) {
        if (gTimedMode && !gPaused && KeyCode::isArrow(key)) return;
        gInput->popKey();
        if (key != ' ') continue;
        if (gPaused) {
            actionRunner->runAction(GuiName::ClosePauseMenu);
            return;
        }
        if (pauseMenuAllowed()) {
            openPauseMenu();
            return;
        }
    }
}

// A Space behind a code the timed game left waits for the pause key's next turn; every
// other code the screen did not take in this update is not for the next one.
void Game::dropUnusedKeys() {
    if (boxTakesKeys()) return;
    while (const uint8_t key = gInput->peekKey()) {
        if (levelTakesKeys() && key == ' ') return;
        gInput->popKey();
    }
}

// As with presses, nothing behind a dialog takes a key, and no dialog has keys of its own but
// those of its focused box (the pause menu's Space has had its turn).
void Game::gateKeys(const GuiElement* dialog) {
    if (dialog && !boxTakesKeys()) gInput->clearKeys();
}

// A click that acts may bring the next screen in this very update: what was typed before it
// was for the screen it was made on.
void Game::dropKeysBeforeClick() {
    if (!boxTakesKeys()) gInput->clearKeys();
}
