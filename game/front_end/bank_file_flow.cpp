// The bank-file workflow: the prompts' answers, the next step of each state, the dialog's OK
// with its loads and saves, and the captions and messages on the way.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/core/game.h"
#include "game/core/message_box.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_files.h"
#include "game/front_end/bank_folder.h"
#include "game/front_end/file_browser_element.h"
#include "game/front_end/front_end_command.h"
#include "game/front_end/front_end_flow.h"
#include "game/game_settings.h"
#include "game/widgets/edit_box_element.h"
#include "game/widgets/widget_helpers.h"
#include "gui/text_element.h"
#include "model/level_bank.h"
#include "model/level_bank_file.h"

namespace {
using namespace FrontEndCommand;
using namespace FrontEndFlow;
using S = BankFileState;

// The caption's text element. setCaption does nothing when the element is not found.
constexpr int kCaptionText = 909;
constexpr int kLeaveAfterPromptsTransition = 20, kLeaveTransition = 13;
// Run whenever the state has moved on without a prompt, so that the next continue step follows.
constexpr int kContinueList = 117;
// Chosen on acknowledging a custom-levels failure, by whether gCustomBank is set.
constexpr int kCustomLoadedList = 135, kCustomNotLoadedList = 130;
// Button masks for message. The trailing numbers are their combined values.
constexpr int kYesNoCancel = MessageButton::Yes | MessageButton::No | MessageButton::Cancel;  // 11
constexpr int kYesNo = MessageButton::Yes | MessageButton::No;                               // 3
constexpr int kOk = MessageButton::Ok;                                                       // 4
constexpr const char* kSaveFailed = "Failed to save levelbank!";
constexpr const char* kReadOnlyHint = "Please check the file is not read only.";
constexpr const char* kBadName = "Please choose another name for the file.";
constexpr const char* kFolderInTheWay = "A folder of that name is in the way.";

// A null bank, an empty name or the kNoBankFileName placeholder all count as having no file. Such
// a bank gets a two-line save prompt and no preselected name in the save browser.
bool hasNoFile(const LevelBank* bank) { return !bank || !*bank->name.text() || std::strcmp(bank->name.text(), kNoBankFileName) == 0; }

// The bank's name as the messages show it, "(%s)".
std::string bracketed(const LevelBank* bank) {
    // A null bank gives "()".
    std::string text = "(";
    text += bank ? bank->name.text() : "";
    text += ")";
    return text;
}

// The answer table of Yes and No by state.
S answer(S state, bool yes) {
    // One Yes/No answer maps a prompt state to its next state. For example, No at
    // AskSaveBeforeLoading goes straight to LoadDialog, and No at LeavingAskBank1 moves on to bank
    // 2's question. States not listed keep their state on Yes and go to LoadDialog on No.
    switch (state) {
    case S::AskSaveBeforeLoading: return yes ? S::SaveDialogBeforeLoading : S::LoadDialog;
    case S::AskOverwrite: return yes ? S::OverwriteConfirmed : S::Idle;
    case S::LeavingAskBank1: return yes ? S::LeavingSaveDialogBank1 : S::LeavingBank1Handled;
    case S::LeavingAskBank2: return yes ? S::LeavingSaveDialogBank2 : S::LeavingDone;
    case S::LeavingAskOverwriteBank1: return yes ? S::LeavingOverwriteBank1 : S::Idle;
    case S::LeavingAskOverwriteBank2: return yes ? S::LeavingOverwriteBank2 : S::Idle;
    default: return yes ? state : S::LoadDialog;
    }
}

// Three digits, or as many more as it takes to read as newer than this version: a file of
// 1.0900001 must not be told that 1.09 is required.
std::string versionText(float version) {
    char text[32];
    // %g drops trailing zeros, so extra digits appear only where the version really differs in
    // them.
    for (int digits = 3;; ++digits) {
        std::snprintf(text, sizeof text, "%0.*g", digits, static_cast<double>(version));
        // Nine significant digits always tell two floats apart, so the loop stops there whatever
        // the comparison gives.
        if (digits >= 9 || std::strtof(text, nullptr) > LevelBankFile::kVersion) return text;
    }
}

void setCaption(const char* text) {
    if (TextElement* caption = findTextElement(kCaptionText)) caption->setText(text, true);
}
}  // namespace

std::string Game::typedBankName() const {
    const EditBoxElement* box = frontEnd.fileNameBox;
    // No box, or a box with no text, gives an empty name.
    return box && box->text ? std::string(box->text) : std::string();
}

// The bank a save in this state writes: the one asked about while leaving, else the tab's.
int Game::bankInQuestion() const {
    // Leaving asks about bank 1 and then bank 2 whatever tab is shown. Every other state uses the
    // tab.
    switch (gBankFileState) {
    case S::LeavingAskBank1: case S::LeavingSaveDialogBank1: case S::LeavingAskOverwriteBank1:
    case S::LeavingOverwriteBank1: return 0;
    case S::LeavingAskBank2: case S::LeavingSaveDialogBank2: case S::LeavingAskOverwriteBank2:
    case S::LeavingOverwriteBank2: return 1;
    default: return gBankFileTab;
    }
}

void Game::setBankDialogCaption(bool customLevels) {
    FileBrowserElement* browser = frontEnd.fileBrowser;
    char caption[64];
    // Custom levels and bank loads open the browser for loading. Every other state opens it for
    // saving.
    if (customLevels) {
        setCaption("Load Custom Levels");
        browser->open(false);
    } else if (gBankFileState == S::LoadDialog) {
        std::snprintf(caption, sizeof caption, "Load Levelbank into Bank %d", gBankFileTab + 1);
        setCaption(caption);
        browser->open(false);
    } else {
        const int which = bankInQuestion();
        std::snprintf(caption, sizeof caption, "Save Bank %d", which + 1);
        setCaption(caption);
        browser->open(true);
        const LevelBank* bankToSave = tabBank(*this, which);
        // Preselects the file the bank already has, so a plain save offers its own name.
        if (!hasNoFile(bankToSave)) browser->selectName(bankToSave->name.text());
    }
}

// Writes bank tab to the typed name's file; on success the bank and its remembered file take
// that name. A name outside the rules is refused before anything is written.
bool Game::saveTabBank(int tab) {
    const std::string name = typedBankName();
    const std::string path = bankFilePath(frontEnd.fileBrowser->folder, name.c_str());
    LevelBank* target = tabBank(*this, tab);
    // An empty path means bankFilePath refused the name. The read-only test comes before the
    // write, so a read-only file is never touched.
    if (path.empty() || !target || isReadOnlyFile(path) || !writeUserBankFile(*target, path)) return false;
    // The name changes only after a successful write, so a failed save leaves the bank's name and
    // remembered file as they were.
    target->setName(name.c_str());
    rememberFile(tab, name.c_str());
    refreshBankGrid();
    return true;
}

void Game::showSaveFailed() {
    const std::string name = typedBankName();
    const std::string path = bankFilePath(frontEnd.fileBrowser->folder, name.c_str());
    // The save writes NAME.cvl.tmp, then puts it in NAME.cvl's place: a folder at either stops it.
    const char* hint = path.empty() ? kBadName : isFolder(path) || isFolder(path + ".tmp") ? kFolderInTheWay : kReadOnlyHint;
    message(*this, kOk, name.c_str(), kSaveFailed, hint);
}

void Game::showLoadFailed(const char* what) {
    const std::string name = typedBankName();
    if (bankFilePath(frontEnd.fileBrowser->folder, name.c_str()).empty()) {
        message(*this, kOk, name.c_str(), what, kBadName);
        return;
    }
    // A version at or below zero means the load was not refused for its version, so no version
    // line is added.
    if (gRefusedBankVersion <= 0.0f) {
        message(*this, kOk, name.c_str(), what);
        return;
    }
    const std::string line = "(Version " + versionText(gRefusedBankVersion) + " or later is required)";
    message(*this, kOk, name.c_str(), what, line.c_str());
}

void Game::askToSave(int tab, const char* why) {
    char title[48];
    std::snprintf(title, sizeof title, "Save changes to Bank %d", tab + 1);
    const LevelBank* asked = tabBank(*this, tab);
    // Without a file the title and reason alone are shown. Otherwise the bracketed name sits
    // between them.
    if (hasNoFile(asked)) message(*this, kYesNoCancel, title, why);
    else message(*this, kYesNoCancel, title, bracketed(asked).c_str(), why);
}

// Each continue takes one step for the current state: it shows a prompt, opens the dialog, or acts
// and runs kContinueList to take the next step.
void Game::continueBankFlow() {
    const int tab = gBankFileTab;
    switch (gBankFileState) {
    case S::AskSaveBeforeLoading:
        // A load and a new bank share this question. gNewBankRequested picks the wording, and
        // later picks clearing over loading.
        askToSave(tab, gNewBankRequested ? "before making new bank?" : "before loading?");
        break;
    case S::LoadDialog:
        // A new bank clears the tab without any dialog and ends the flow.
        if (gNewBankRequested) {
            clearBank(*this, tab);
            gBankFileState = S::Idle;
            gNewBankRequested = false;
            runActionList(*this, kContinueList);
        } else {
            setBankDialogCaption(false);
            startConstantTransition(*this, GameConstant::BankDialogTransition);
        }
        break;
    case S::LoadFailed: showLoadFailed("Failed to load levelbank!"); break;
    case S::SaveDialog: case S::SaveDialogBeforeLoading: case S::LeavingSaveDialogBank1:
    case S::LeavingSaveDialogBank2:
        setBankDialogCaption(false);
        startConstantTransition(*this, GameConstant::BankDialogTransition);
        break;
    case S::SaveFailed: showSaveFailed(); break;
    case S::AskOverwrite: case S::LeavingAskOverwriteBank1: case S::LeavingAskOverwriteBank2:
        message(*this, kYesNo, typedBankName().c_str(), "Overwrite existing file?");
        break;
    case S::OverwriteConfirmed:
        // On failure, SaveFailed is set so that the acknowledge which follows returns to Idle.
        if (!saveTabBank(tab)) {
            gBankFileState = S::SaveFailed;
            showSaveFailed();
            break;
        }
        gBankFileState = S::Idle;
        // After an overwrite, a requested new bank is cleared. A save made before loading goes on
        // to LoadDialog through kContinueList.
        if (gNewBankRequested) {
            clearBank(*this, tab);
            gNewBankRequested = false;
        } else if (gLoadAfterSave) {
            gBankFileState = S::LoadDialog;  // saved over the old file: on to the load
        }
        runActionList(*this, kContinueList);
        break;
    case S::LeavingAskBank1: askToSave(0, "before exiting?"); break;
    case S::LeavingAskBank2: askToSave(1, "before exiting?"); break;
    case S::LeavingDone: leaveBankScreen(kLeaveAfterPromptsTransition); break;
    case S::LeavingOverwriteBank1: case S::LeavingOverwriteBank2: {
        const bool first = gBankFileState == S::LeavingOverwriteBank1;
        // The leaving overwrite saves bank 1 or bank 2 by the state, not by the tab shown.
        if (!saveTabBank(first ? 0 : 1)) {
            gBankFileState = S::SaveFailed;
            showSaveFailed();
            break;
        }
        // After bank 1 the flow goes on to check bank 2. After bank 2 leaving is finished.
        gBankFileState = first ? S::LeavingBank1Handled : S::LeavingDone;
        runActionList(*this, kContinueList);
        break;
    }
    case S::LeavingBank1Handled:
        // Bank 2 is asked about only when modified. gLeaveEditorAskedBank1 picks between
        // continuing at once and the prompt transition.
        if (gUserBank2->modified) {
            gBankFileState = S::LeavingAskBank2;
            if (gLeaveEditorAskedBank1) runActionList(*this, kContinueList);
            else startConstantTransition(*this, GameConstant::LeaveEditorPromptTransition);
        } else {
            leaveBankScreen(gLeaveEditorAskedBank1 ? kLeaveAfterPromptsTransition : kLeaveTransition);
        }
        break;
    case S::CustomLoadFailed: showLoadFailed("Failed to load custom levels!"); break;
    default:
        // Any remaining state with a non-negative value starts the prompt idle transition.
        // Negative states start nothing.
        if (static_cast<int>(gBankFileState) >= 0) startConstantTransition(*this, GameConstant::PromptIdleTransition);
        break;
    }
}

// The questions are answered: the bank screen goes, and the game with it when they were
// asked for a close of the window. The flow is over, or a later close would find it busy.
void Game::leaveBankScreen(int transition) {
    gBankFileState = S::Idle;
    startTransition(*this, transition);
    if (closeAfterLeaving) handleFrontEndCommand(Quit);
    // Cleared after any Quit, so a later leave does not close the game.
    closeAfterLeaving = false;
}

void Game::confirmBankDialog() {
    // The dialog closes, so no edit box keeps focus.
    gFocusedEditBox = nullptr;
    const int tab = gBankFileTab;
    const std::string name = typedBankName();
    const std::string path = bankFilePath(frontEnd.fileBrowser->folder, name.c_str());
    switch (gBankFileState) {
    case S::LoadDialog: {
        BankLoadResult result;
        // An empty path skips the read, leaving result as it was built for refusedVersion.
        LevelBank* loaded = path.empty() ? nullptr : readUserBankFile(path, name.c_str(), &result);
        if (!loaded) {
            // Kept for showLoadFailed, which names the version the file needs.
            gRefusedBankVersion = refusedVersion(result);
            gBankFileState = S::LoadFailed;
            break;
        }
        // The clipboard keeps its level; only the slot it came from is gone with the bank.
        if (gClipboardSourceBank == tab) gClipboardSourceLevel = gClipboardSourceBank = -1;
        // A reference to the tab's slot, so the assignment below replaces the bank the game holds.
        LevelBank*& slot = tabBank(*this, tab);
        if (bank == slot) bank = loaded;  // never left pointing at the bank deleted below
        delete slot;
        slot = loaded;
        // The grid shows the new bank with its first level selected.
        frontEnd.slotGrid->banks[tab] = loaded;
        frontEnd.slotGrid->selected[tab] = 0;
        refreshBankGrid();
        gBankFileState = S::Idle;
        rememberFile(tab, name.c_str());
        break;
    }
    case S::SaveDialog: case S::SaveDialogBeforeLoading:
        // An existing file is asked about before anything is written. gLoadAfterSave keeps whether
        // a load follows the overwrite.
        if (!path.empty() && pathExists(path)) {
            gLoadAfterSave = gBankFileState == S::SaveDialogBeforeLoading;
            gBankFileState = S::AskOverwrite;
        } else if (!saveTabBank(tab)) {
            gBankFileState = S::SaveFailed;
        } else if (gBankFileState == S::SaveDialog) {
            gBankFileState = S::Idle;
        } else if (gNewBankRequested) {
            clearBank(*this, tab);
            gNewBankRequested = false;
            gBankFileState = S::Idle;
        } else {
            gBankFileState = S::LoadDialog;
        }
        break;
    case S::LeavingSaveDialogBank1: case S::LeavingSaveDialogBank2: {
        const bool first = gBankFileState == S::LeavingSaveDialogBank1;
        // The same existing-file check as above, asking about overwriting bank 1 or bank 2 by the
        // state.
        if (!path.empty() && pathExists(path)) gBankFileState = first ? S::LeavingAskOverwriteBank1 : S::LeavingAskOverwriteBank2;
        else if (!saveTabBank(first ? 0 : 1)) gBankFileState = S::SaveFailed;
        else gBankFileState = first ? S::LeavingBank1Handled : S::LeavingDone;
        break;
    }
    default: break;
    }
}

bool Game::handleBankFileCommand(int code) {
    // The answer runs first, so the reset below sees the state the command left.
    const bool handled = answerBankFlow(code);
    // A flow that ends, however it ends, leaves nothing behind for the next one.
    if (static_cast<int>(gBankFileState) <= 0) gNewBankRequested = gLoadAfterSave = closeAfterLeaving = false;
    return handled;
}

bool Game::answerBankFlow(int code) {
    switch (code) {
    // Yes and No move by the answer table.
    case PromptYes: gBankFileState = answer(gBankFileState, true); return true;
    case PromptNo: gBankFileState = answer(gBankFileState, false); return true;
    case PromptAcknowledge:
        // Acknowledging a custom-levels failure runs a list chosen by whether custom levels are
        // loaded. Any other acknowledge ends the flow.
        if (gBankFileState == S::CustomLoadFailed) {
            gBankFileState = S::CustomLoadFailedSeen;
            runActionList(*this, gCustomBank ? kCustomLoadedList : kCustomNotLoadedList);
        } else {
            gBankFileState = S::Idle;
        }
        return true;
    case PromptCancel:
        gFocusedEditBox = nullptr;  // the dialog closes: the keys are the bank screen's again
        gBankFileState = S::Idle;
        return true;
    case PromptContinue: continueBankFlow(); return true;
    case FileDialogOk: confirmBankDialog(); return true;
    // Any code not listed goes to the custom-levels handler, and its result is returned.
    default: return handleCustomLevelsCommand(code);
    }
}
