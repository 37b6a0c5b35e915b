// Closing the window. With nothing unsaved the game quits at once. Otherwise the close waits
// until the screen holds still and then asks where the player is: in the edited level, Keep,
// Discard or Cancel, as the editor's own buttons leave it, after which the bank screen asks
// about each modified bank and the game quits; in a level of the editor as it came, whether to
// save the banks (Yes: the level is left for those questions, No: the game quits); on the bank
// screen, those questions at once; anywhere else, whether to quit and lose the banks' changes.
// Cancel and No to quitting leave everything as it was, a test run going on.
#include "game/core/game.h"
#include "game/core/game_command.h"
#include "game/core/game_globals.h"
#include "game/core/game_platform.h"
#include "game/core/press_gate.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/front_end/front_end_command.h"
#include "game/gui_names.h"
#include "gui/action_runner.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/level_bank.h"

namespace {
constexpr int kBankButtons = 64;  // the bank screen's side buttons, enabled while it is at rest
// A screen still moving after this long is asked over as it stands.
constexpr int kLongestScreenWaitMs = 3000;
constexpr int kLongestLeaveMs = 10000;  // from the edited level to the bank screen

// The editor's panels, each with the command its OK sends: a Keep keeps what is typed there.
constexpr struct {
    int tree;
    GameCommand apply;
} kEditorPanels[] = {
    {GuiName::ArrowPaletteDialog, GameCommand::ApplyArrowPalette},
    {GuiName::CarPortDialog, GameCommand::ApplyCarPortPanel},
    {GuiName::SprayShopDialog, GameCommand::ApplySprayShopPanel},
    {GuiName::HintDialog, GameCommand::ApplyHintPanel},
    {GuiName::LevelPropertiesDialog, GameCommand::ApplyLevelProperties},
};

bool onScreen(const GuiElement* e) { return e && gGuiRoot && e->isWithin(gGuiRoot); }

bool enabledOnScreen(int id) {
    const GuiElement* e = gGuiResources ? gGuiResources->findElement(id) : nullptr;
    return onScreen(e) && e->hasFlags(ElementFlag::Enabled);
}

bool treeOnScreen(int tree) {
    const GuiElement* e = gGuiResources->elementTrees.at(tree);
    return e && e->parent == gGuiRoot;
}

bool userBanksModified() { return (gUserBank1 && gUserBank1->modified) || (gUserBank2 && gUserBank2->modified); }
}  // namespace

bool Game::editingLevel() const { return gEditorMode && gGameState != GameState::FrontEnd; }

bool Game::levelEditsUnsaved() const {
    if (!editingLevel()) return false;
    for (const auto& panel : kEditorPanels)
        if (treeOnScreen(panel.tree)) return true;
    return !gLevelBackup || !keptUnchanged(*gLevelBackup);
}

bool Game::bankScreenAtRest() const {
    const BankSlotGridElement* grid = frontEnd.slotGrid;
    return gGameState == GameState::FrontEnd && !gLevelStartRequested && !gQuitPending && zoom >= 1.0f && grid &&
           grid->banks[0] == gUserBank1 && static_cast<int>(gBankFileState) <= 0 && enabledOnScreen(kBankButtons);
}

bool Game::canClose() {
    if (gGameStopped || gQuitPending) return true;  // already on its way out, as the player chose
    forgetQuestionGone();
    if (question == Question::KeepLevelEdits || question == Question::UnsavedBanksInEditor ||
        question == Question::QuitUnsaved)
        return false;  // still asking
    if (!userBanksModified() && !levelEditsUnsaved()) {
        keepPendingHighScore();
        return true;
    }
    closeStep = CloseStep::Requested;  // a close on its way is decided again from here
    closeWaitMs = 0;
    return false;
}

void Game::quitNow() {
    keepPendingHighScore();
    closeStep = CloseStep::None;
    question = Question::None;
    gamePlatform().postQuit();
    gGameStopped = true;
}

// A screen arriving or leaving, a dialog coming or going (the message box among them), the
// editor's HUD coming in or the bank screen's buttons not yet armed: what the close would ask
// over is about to change, and a dialog landing after the question would hide it.
bool Game::screenMoving() const {
    if (letterboxMoving() || dialogMoving(*transitionPlayer)) return true;
    if (editingLevel()) return transitionPlayer->isPlaying(gGuiResources->transition(GuiName::EditorLevelIn));
    const BankSlotGridElement* grid = frontEnd.slotGrid;
    const bool bankScreenShown = onScreen(grid) && grid->banks[0] == gUserBank1;
    return bankScreenShown && static_cast<int>(gBankFileState) <= 0 && !enabledOnScreen(kBankButtons);
}

void Game::followCloseRequest(int ms) {
    if (closeStep == CloseStep::None) return;
    closeWaitMs += ms;
    if (closeStep == CloseStep::AwaitBankScreen) {
        // Keep and Discard lead back to the bank screen; should it not come, the close is
        // asked wherever the game is.
        if (!bankScreenAtRest() && closeWaitMs < kLongestLeaveMs) return;
        closeStep = CloseStep::Requested;
        closeWaitMs = 0;
    }
    if (screenMoving() && closeWaitMs < kLongestScreenWaitMs) return;
    closeStep = CloseStep::None;
    if (!userBanksModified() && !levelEditsUnsaved()) {
        quitNow();
        return;
    }
    if (editingLevel()) {
        if (levelEditsUnsaved()) {
            askQuestion(Question::KeepLevelEdits);
            return;
        }
        // The level is as it came: leaving it loses nothing, but asked over it the player can
        // still go back into a test run.
        askQuestion(Question::UnsavedBanksInEditor);
        return;
    }
    if (bankScreenAtRest()) {
        closeAfterLeaving = true;
        handleFrontEndCommand(FrontEndCommand::LeaveEditorScreen);
        return;
    }
    askQuestion(Question::QuitUnsaved);
}

void Game::answerCloseQuestion(int code) {
    const bool yes = code == static_cast<int>(GameCommand::QuestionYes);
    const bool no = code == static_cast<int>(GameCommand::QuestionNo);
    const bool banksLost = question == Question::QuitUnsaved ? yes : question == Question::UnsavedBanksInEditor && no;
    if (banksLost) {
        quitNow();
        return;
    }
    if (question == Question::QuitUnsaved || (!yes && !no)) {  // No to quitting, or Cancel: back as it was
        closeQuestion();
        return;
    }
    const bool keep = question == Question::KeepLevelEdits && yes;
    coveredMessage.shown = false;  // a message over the level goes with it
    closeQuestion();
    if (gGameState == GameState::Running) handleCommand(static_cast<int>(GameCommand::StopRun));  // as Stop does
    if (keep) {
        for (const auto& panel : kEditorPanels)
            if (treeOnScreen(panel.tree)) handleCommand(static_cast<int>(panel.apply));
        actionRunner->runAction(GuiName::EditorKeepPressed);
    } else {
        actionRunner->runAction(GuiName::EditorDiscardForClose);
    }
    closeStep = CloseStep::AwaitBankScreen;
    closeWaitMs = 0;
}
