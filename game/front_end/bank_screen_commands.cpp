// The editor's bank screen: opening it, the clipboard (copy, cut, paste, swap), a new bank,
// and the first step of loading, saving and leaving, which the bank-file workflow continues.
#include "game/core/game.h"
#include "game/core/game_particles.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/effects/particle_system.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/front_end_command.h"
#include "game/front_end/front_end_flow.h"
#include "game/game_settings.h"
#include "game/widgets/level_preview_element.h"
#include "game/widgets/widget_helpers.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {
using namespace FrontEndCommand;
using namespace FrontEndFlow;

// The bank screen's two tabs, made visible when the editor screen opens.
constexpr int kTabs[] = {1178, 1186};
constexpr int kNewBankPromptTransition = 14, kNewBankPromptList = 91;

// Sets or clears Visible on each tab; an id that finds no element is skipped.
void showTabs(bool shown) {
    for (int id : kTabs)
        if (GuiElement* tab = findGuiElement(id)) {
            if (shown) tab->flags |= ElementFlag::Visible;
            else tab->flags &= ~ElementFlag::Visible;
        }
}
}  // namespace

// Gives the shown tab's selected level, or null when there is no grid, no shown bank, or a slot
// outside 0 to levelCount-1.
Level* Game::selectedGridLevel() const {
    const BankSlotGridElement* grid = frontEnd.slotGrid;
    if (!grid) return nullptr;
    const LevelBank* shown = grid->shownBank();
    const int slot = grid->shownSlot();
    return shown && slot >= 0 && slot < shown->levelCount ? shown->levels[slot] : nullptr;
}

bool Game::clipboardHoldsLevel() const { return gClipboardLevel != nullptr; }

bool Game::selectedSlotIsValid() const {
    const Level* level = selectedGridLevel();
    return level && level->valid;
}

void Game::refreshBankGrid() {
    frontEnd.slotGrid->refreshGrid();
    frontEnd.slotGrid->refreshSelection();
}

// Returns false for a code that is not a bank-screen command. The grid, tab, bank, slot and level
// are read once before the switch, so each case acts on the selection as it stood when the command
// arrived.
bool Game::handleBankScreenCommand(int code) {
    BankSlotGridElement* grid = frontEnd.slotGrid;
    const int tab = selectedTab(*this);
    LevelBank* shown = grid->shownBank();
    const int slot = grid->shownSlot();
    Level* level = selectedGridLevel();
    switch (code) {
    case OpenEditorScreen:
        if (gParticles) gParticles->clear();
        emptyClipboard(*this);
        showTabs(true);
        titleBankScreen(false);
        // setBanks resets both selections to slot 0, so the remembered slot of each user bank has
        // to be restored after it, not before.
        grid->setBanks(gUserBank1, gUserBank2);
        grid->selected[0] = gUserBank1Level;
        grid->selected[1] = gUserBank2Level;
        refreshBankGrid();
        return true;
    case CopyLevel:
        // An empty slot makes the command do nothing, but it still counts as handled.
        if (!level) return true;
        emptyClipboard(*this);
        // Copy puts an owned clone on the clipboard, the bank keeps its level, and no source slot
        // is recorded here.
        gClipboardLevel = level->clone();
        clipboardPreview->level = gClipboardLevel;
        return true;
    case CutLevel: {
        if (!level) return true;
        emptyClipboard(*this);
        // Cut hands the level object itself to the clipboard and puts a fresh level with default
        // texts in its place. It records the slot and tab it came from and marks the bank
        // modified.
        gClipboardLevel = level;
        Level* fresh = new Level();
        fresh->setDefaultTexts();
        shown->levels[slot] = fresh;
        gClipboardSourceLevel = slot;
        gClipboardSourceBank = tab;
        shown->modified = 1;
        clipboardPreview->level = gClipboardLevel;
        refreshBankGrid();
        return true;
    }
    case PasteLevel:
        if (!gClipboardLevel || !level) return true;
        // Paste deletes the slot's level and stores a clone of the clipboard's, so the clipboard
        // keeps its own level and can be pasted again; validateLevels then rechecks the bank.
        delete level;
        shown->levels[slot] = gClipboardLevel->clone();
        shown->validateLevels();
        refreshBankGrid();
        shown->modified = 1;
        return true;
    case SwapLevel:
        if (!gClipboardLevel || !level) return true;
        // Swap only trades ownership: the clipboard's level goes into the slot and the slot's
        // level becomes the clipboard, with this slot and tab as its source. Nothing is cloned or
        // deleted.
        shown->levels[slot] = gClipboardLevel;
        gClipboardLevel = level;
        gClipboardSourceLevel = slot;
        gClipboardSourceBank = tab;
        shown->modified = 1;
        clipboardPreview->level = gClipboardLevel;
        refreshBankGrid();
        return true;
    case LoadBankFile:
        // bank, levelIndex and gBankFileTab fix the target here, so later answers act on this bank
        // even if the player switches tabs. A modified bank first asks whether to save; an
        // unmodified one goes straight to the load dialog.
        bank = shown;
        levelIndex = slot;
        gBankFileTab = tab;
        gLoadAfterSave = false;
        if (shown && shown->modified) {
            gNewBankRequested = false;
            gBankFileState = BankFileState::AskSaveBeforeLoading;
        } else {
            gBankFileState = BankFileState::LoadDialog;
        }
        return true;
    case SaveBankFile:
        bank = shown;
        levelIndex = slot;
        gBankFileTab = tab;
        // A plain save neither ends in a load nor clears the bank, so both flags are reset.
        gNewBankRequested = gLoadAfterSave = false;
        gBankFileState = BankFileState::SaveDialog;
        return true;
    case NewBank:
        bank = shown;
        levelIndex = slot;
        gBankFileTab = tab;
        gLoadAfterSave = false;
        // An unmodified bank is cleared at once. A modified one first gets the save prompt, with
        // gNewBankRequested set so the later dialog step clears the bank instead of loading one.
        if (shown && shown->modified) {
            startTransition(*this, kNewBankPromptTransition);
            gNewBankRequested = true;
            // The state first: the list may continue the prompt at once.
            gBankFileState = BankFileState::AskSaveBeforeLoading;
            runActionList(*this, kNewBankPromptList);
        } else {
            clearBank(*this, tab);
        }
        return true;
    case LeaveEditorScreen:
        // Bank 1 is checked before bank 2, and only the first modified bank is asked about here.
        // gLeaveEditorAskedBank1 records whether the questions began with bank 1. With neither
        // bank modified, the plain leave transition runs with no prompt.
        gLeaveEditorAskedBank1 = false;
        if (gUserBank1->modified) {
            gLeaveEditorAskedBank1 = true;
            gBankFileState = BankFileState::LeavingAskBank1;
            startConstantTransition(*this, GameConstant::LeaveEditorPromptTransition);
        } else if (gUserBank2->modified) {
            gBankFileState = BankFileState::LeavingAskBank2;
            startConstantTransition(*this, GameConstant::LeaveEditorPromptTransition);
        } else {
            startConstantTransition(*this, GameConstant::LeaveEditorTransition);
        }
        return true;
    default: return false;
    }
}
