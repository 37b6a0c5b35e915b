// Closing the window while the editor holds unsaved banks: the close waits for the questions
// that leaving the editor asks, and the game quits once they are answered. A close that comes
// while a dialog, a panel or a test run is open is refused, so nothing is dropped unasked.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/front_end/front_end_command.h"
#include "game/gui_names.h"
#include "gui/action_runner.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "model/level_bank.h"

namespace {
constexpr int kBankButtons = 64;  // the bank screen's side buttons, enabled while it is at rest
constexpr int kKeepButton = 36;
constexpr int kBankScreenWaitMs = 10000;  // from Keep to the bank screen, at the most

bool onScreen(const GuiElement* e) { return e && gGuiRoot && e->isWithin(gGuiRoot); }

bool enabledOnScreen(int id) {
    const GuiElement* e = gGuiResources ? gGuiResources->findElement(id) : nullptr;
    return onScreen(e) && e->hasFlags(ElementFlag::Enabled);
}

bool userBanksModified() { return (gUserBank1 && gUserBank1->modified) || (gUserBank2 && gUserBank2->modified); }
}  // namespace

bool Game::editingLevel() const { return gEditorMode && gGameState != GameState::FrontEnd; }

bool Game::bankScreenAtRest() const {
    const BankSlotGridElement* grid = frontEnd.slotGrid;
    return gGameState == GameState::FrontEnd && !gLevelStartRequested && !gQuitPending && zoom >= 1.0f && grid &&
           grid->banks[0] == gUserBank1 && gBankFileState == BankFileState::Idle && enabledOnScreen(kBankButtons);
}

bool Game::canClose() {
    if (closeStep != CloseStep::None) return false;  // already on its way
    const bool onBankScreen = gGameState == GameState::FrontEnd && frontEnd.slotGrid &&
                              frontEnd.slotGrid->banks[0] == gUserBank1 && onScreen(frontEnd.slotGrid);
    if (!editingLevel() && !(onBankScreen && userBanksModified())) return true;
    closeStep = CloseStep::Requested;
    return false;
}

void Game::followCloseRequest(int ms) {
    switch (closeStep) {
    case CloseStep::None: return;
    case CloseStep::Requested:
        closeStep = CloseStep::None;
        if (editingLevel()) {
            // The edits are kept, as Keep keeps them; the bank screen then asks about them.
            if (!enabledOnScreen(kKeepButton) || !elements.boardPanel->hasFlags(ElementFlag::Enabled)) return;
            actionRunner->runAction(GuiName::EditorKeepPressed);
            closeStep = CloseStep::AwaitBankScreen;
            closeWaitMs = kBankScreenWaitMs;
            return;
        }
        if (!bankScreenAtRest()) return;
        if (!userBanksModified()) {
            handleFrontEndCommand(FrontEndCommand::Quit);
            return;
        }
        closeAfterLeaving = true;
        handleFrontEndCommand(FrontEndCommand::LeaveEditorScreen);
        return;
    case CloseStep::AwaitBankScreen:
        closeWaitMs -= ms;
        if (bankScreenAtRest()) closeStep = CloseStep::Requested;
        else if (closeWaitMs <= 0) closeStep = CloseStep::None;
        return;
    }
}
