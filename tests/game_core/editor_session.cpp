// The random editor session: what the player does on the bank screen and in the editor, and
// the checks after each save and load.
#include "labelled_button.h"
#include "editor_session.h"

#include <algorithm>
#include <cstring>

#include "app/host/headless_game.h"
#include "core/memory_stream.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/front_end/file_browser_element.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/widgets/edit_box_element.h"
#include "gui/button_element.h"
#include "gui/input_state.h"
#include "gui/text_element.h"
#include "gui/window_messages.h"
#include "model/board.h"
#include "model/board_types.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_storage.h"

namespace {
// Element numbers of the message box's buttons, passed to click like any named element.
constexpr int kYes = 1295, kNo = 1300, kOk = 1305;  // the message box; the third says Cancel in a prompt
// Element numbers of the load dialog's five file rows, indexed by row. load never picks a row past
// the fifth name the browser lists.
constexpr int kFileRowTexts[] = {841, 858, 869, 880, 891};
// There are only four names, so repeated saves often reuse one and reach the overwrite question.
constexpr const char* kNames[] = {"Alpha", "Beta", "city-pack", "Jo's roads"};
// recover fails after this much unbroken time away from both the bank screen and the editor. At
// 200 ms a call, that happens on the 101st call in a row, since 20200 > 20000 and 20000 is not.
constexpr int kStuckLimitMs = 20000;

}  // namespace

EditorSession::EditorSession(const std::string& folder, uint32_t seed)
    : runner_(std::make_unique<HeadlessGame>(folder)), state_(seed * 2654435761u + 1) {}

EditorSession::~EditorSession() = default;

unsigned EditorSession::pick(unsigned n) {
    // A linear congruential step on 32 bits, wrapping by unsigned overflow.
    state_ = state_ * 1664525u + 1013904223u;
    // The low bits of such a step repeat with short periods, so the result is taken from bit 8 up.
    // n must be nonzero; load makes sure of this by cancelling when no file is listed.
    return (state_ >> 8) % n;
}

bool EditorSession::fail(const std::string& what) {
    // Only the first failure is kept, so later messages never hide it. Returning false lets
    // callers write return fail(...).
    if (failure_.empty()) failure_ = what;
    return false;
}

EditorSession::Snapshot EditorSession::snapshot(const LevelBank& bank, bool inGame) {
    Snapshot levels;
    for (int i = 0; i < bank.levelCount; ++i) {
        // Compared as a file holds it: in the stored orientation, and centred on its tiles as
        // a level is read back.
        const std::unique_ptr<Level> level(bank.levels[i]->clone());
        // The clone is mirrored and recentred, so the live bank stays untouched. It is mirrored
        // only for a bank held in the game, and only in right-hand traffic.
        if (inGame && !gDriveOnLeft) level->mirror();
        level->centreOnTiles();
        // The buffer is sized to the level's stored size and filled by write from offset 0, so
        // equal levels give equal byte vectors that compare directly.
        std::vector<char> bytes(static_cast<size_t>(level->storedSize()));
        MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
        level->write(stream);
        levels.push_back(std::move(bytes));
    }
    return levels;
}

bool EditorSession::start() {
    if (!runner_->start()) return fail("the game does not start: " + runner_->startError());
    // Lets the front end settle before the editor button is pressed.
    runner_->runFor(2000);
    // The bank screen must be ready right after an 800 ms settle; otherwise start fails and
    // failure() says why.
    if (!click(GuiName::MenuEditorButton, 800) || !bankScreenReady()) return fail("the editor does not open");
    return true;
}

bool EditorSession::click(int number, int settleMs) {
    if (!runner_->press(number)) return false;
    // Releasing at 0,0 ends the press when its element is gone, so every press is paired with a
    // release.
    if (!runner_->release(number)) runner_->releaseAt(0, 0);  // the press took its element away
    // The game then runs for settleMs so the screen can react. A value of 0 is used for rapid
    // repeats inside a panel.
    runner_->runFor(settleMs);
    return true;
}

void EditorSession::clickAt(int x, int y) {
    // No settle time here: the caller runs the game afterwards, or the next step does.
    runner_->pressAt(x, y);
    runner_->releaseAt(x, y);
}

bool EditorSession::clickLabelled(int dialog, const char* label) {
    const GuiElement* button = buttonLabelled(runner_->element(dialog), label);
    if (!button) return false;
    // Presses the button's centre in screen coordinates, from its absolute position plus half its
    // size.
    clickAt(int(button->absoluteX + button->rect.w / 2), int(button->absoluteY + button->rect.h / 2));
    runner_->runFor(400);
    return true;
}

bool EditorSession::bankScreenReady() const {
    // Ready means all of these hold: the front end state, the Save button attached, the bank
    // buttons enabled, and no file dialog or question in progress.
    const GuiElement* buttons = runner_->element(GuiName::BankButtons);
    return gGameState == GameState::FrontEnd && runner_->isAttached(GuiName::BankSave) && buttons &&
           buttons->hasFlags(ElementFlag::Enabled) && gBankFileState == BankFileState::Idle;
}

bool EditorSession::editing() const {
    const Game& game = runner_->game();
    // The zoom reaching 1 and the board panel being enabled mark the editor as fully open, so
    // clicks land on the board.
    return gGameState == GameState::Planning && gEditorMode && game.zoom >= 1.0f &&
           game.elements.boardPanel->hasFlags(ElementFlag::Enabled);
}

void EditorSession::typeName(const char* name) {
    // Sends one backspace per character in the box, clearing it before typing.
    for (size_t n = std::strlen(runner_->game().frontEnd.fileNameBox->text); n > 0; --n) runner_->typeKey(kVkBack);
    for (const char* c = name; *c; ++c) runner_->typeChar(*c);
    runner_->runFor(50);
}

bool EditorSession::step() {
    // Once a failure is recorded, every later step returns false without acting.
    if (!failure_.empty()) return false;
    if (bankScreenReady()) {
        // stuckMs_ is reset on reaching either screen, so recover counts only unbroken time spent
        // elsewhere.
        stuckMs_ = 0;
        actOnBankScreen();
    } else if (editing()) {
        stuckMs_ = 0;
        actInEditor();
    } else if (!recover()) {
        return false;
    }
    return failure_.empty();
}

// Anywhere else: a message to acknowledge, a dialog to cancel, the menu to leave, or time to
// let a screen arrive.
bool EditorSession::recover() {
    // At most one of three cases applies: reopen the editor from the main menu, acknowledge a
    // message during a file operation, or cancel an open file dialog.
    if (runner_->isAttached(GuiName::MenuEditorButton) && gGameState == GameState::FrontEnd &&
        !runner_->isAttached(GuiName::BankSave))
        click(GuiName::MenuEditorButton, 800);
    else if (gBankFileState != BankFileState::Idle && runner_->isAttached(kOk))
        click(kOk);
    else if (gBankFileState != BankFileState::Idle && runner_->isAttached(GuiName::FileDialogCancel))
        click(GuiName::FileDialogCancel);
    // Open editor panels are cancelled whichever of the cases above applied.
    for (int dialog : {GuiName::CarPortDialog, GuiName::SprayShopDialog, GuiName::HintDialog})
        if (runner_->isAttached(dialog)) clickLabelled(dialog, "Cancel");
    // The wait always happens, so a screen still arriving gets time even when nothing was clicked.
    runner_->runFor(200);
    stuckMs_ += 200;
    if (stuckMs_ > kStuckLimitMs) return fail("neither the bank screen nor the editor came back");
    return true;
}

void EditorSession::actOnBankScreen() {
    Game& game = runner_->game();
    // Cases 13 to 15 fall to the default, so three steps in sixteen open a level in the editor.
    // Save and load get two in sixteen each.
    switch (pick(16)) {
    case 0: click(GuiName::BankTab1Area); break;
    case 1: click(GuiName::BankTab2Area); break;
    case 2: case 3: {
        const GuiElement* slot = game.frontEnd.slotGrid->slots[pick(25)];
        clickAt(int(slot->absoluteX + slot->rect.w / 2), int(slot->absoluteY + slot->rect.h / 2));
        break;
    }
    case 4: click(GuiName::BankCopy); break;
    case 5: click(GuiName::BankCut); break;
    case 6: click(GuiName::PasteButton); break;
    case 7: click(GuiName::SwapButton); break;
    case 8: case 9: save(); break;
    case 10: case 11: load(); break;
    case 12: newBank(); break;
    default:
        if (click(GuiName::BankEdit, 600)) {
            // Waits up to 4000 ms in 100 ms steps for the editor. edits counts the successful
            // click even if the editor has not arrived yet.
            for (int t = 0; t < 4000 && !editing(); t += 100) runner_->runFor(100);
            ++edits;
        }
        break;
    }
}

void EditorSession::save() {
    // Nothing is checked unless the Save dialog really opened.
    if (!click(GuiName::BankSave) || gBankFileState != BankFileState::SaveDialog) return;
    // The tab is taken now, because the bank compared and the file name checked both belong to it.
    const int tab = gBankFileTab;
    const char* name = kNames[pick(4)];
    // Two saves in three type a new name. Otherwise the box's current name is kept, but never when
    // it is empty.
    if (pick(3) > 0 || !*runner_->game().frontEnd.fileNameBox->text) typeName(name);
    const std::string typed = runner_->game().frontEnd.fileNameBox->text;
    // The snapshot is taken before OK, so the file is compared with what the editor showed.
    const Snapshot shown = snapshot(*(tab == 0 ? gUserBank1 : gUserBank2), true);
    click(GuiName::FileDialogOk);
    if (gBankFileState == BankFileState::AskOverwrite) {
        // One overwrite question in four is answered No, and then there is no file to check.
        if (pick(4) == 0) {
            click(kNo);
            return;
        }
        click(kYes);
    }
    // Any other state, such as a message after a failed save, is left to recover on the next step.
    if (gBankFileState != BankFileState::Idle) return;
    // The typed name plus .cvl, in the folder the browser shows.
    const std::string path = runner_->game().frontEnd.fileBrowser->folder + typed + ".cvl";
    std::unique_ptr<LevelBank> file(loadBankFile(path.c_str()).bank);
    if (!file) {
        fail("the saved file \"" + typed + "\" does not read back");
        return;
    }
    const Snapshot read = snapshot(*file, false);
    if (read != shown) {
        // The message gives both level counts and, for the first differing level, the first
        // differing byte and the value on each side.
        std::string where = std::to_string(read.size()) + " levels against " + std::to_string(shown.size());
        for (size_t i = 0; i < read.size() && i < shown.size(); ++i)
            if (read[i] != shown[i]) {
                size_t k = 0;
                while (k < read[i].size() && k < shown[i].size() && read[i][k] == shown[i][k]) ++k;
                where += ", level " + std::to_string(i) + " from byte " + std::to_string(k) + " of " +
                         std::to_string(read[i].size()) + "/" + std::to_string(shown[i].size()) + " (" + std::to_string(int(read[i][k])) + " in the file, " + std::to_string(int(shown[i][k])) + " shown)";
                break;
            }
        fail("the saved file \"" + typed + "\" differs from the bank the editor showed: " + where);
    }
    // The tab's bank must now carry the typed name as its file.
    if (std::strcmp((tab == 0 ? gUserBank1File : gUserBank2File).text(), typed.c_str()) != 0)
        fail("the saved bank does not remember its file \"" + typed + "\"");
    ++saves;
}

void EditorSession::load() {
    if (!click(GuiName::BankLoad)) return;
    // A question about saving first is answered No, so the load goes on.
    if (gBankFileState == BankFileState::AskSaveBeforeLoading) click(kNo);
    if (gBankFileState != BankFileState::LoadDialog) return;
    const std::vector<std::string>& files = runner_->game().frontEnd.fileBrowser->fileNames;
    // Only the first five names appear as rows.
    const int listed = static_cast<int>(files.size() < 5 ? files.size() : 5);
    // One load in eight is cancelled, and so is every load with an empty list.
    if (listed == 0 || pick(8) == 0) {
        click(GuiName::FileDialogCancel);
        return;
    }
    const int row = int(pick(unsigned(listed)));
    const std::string name = files[size_t(row)];
    click(kFileRowTexts[row]);
    const int tab = gBankFileTab;
    // A successful load must replace the tab's bank object, so comparing the pointer before and
    // after tells whether anything was loaded.
    LevelBank* before = tab == 0 ? gUserBank1 : gUserBank2;
    click(GuiName::FileDialogOk);
    if (gBankFileState != BankFileState::Idle) return;  // the failed-load message: acknowledged next step
    LevelBank* shown = tab == 0 ? gUserBank1 : gUserBank2;
    if (shown == before) {
        fail("the load of \"" + name + "\" left the bank in place");
        return;
    }
    const std::string path = runner_->game().frontEnd.fileBrowser->folder + name + ".cvl";
    std::unique_ptr<LevelBank> file(loadBankFile(path.c_str()).bank);
    if (!file) {
        fail("the loaded file \"" + name + "\" does not read back");
        return;
    }
    // The file is read separately and compared in file orientation. The editor's bank may hold
    // more levels than the file, so the file's levels only need to match its leading ones.
    const Snapshot expected = snapshot(*file, false);
    const Snapshot bank = snapshot(*shown, true);
    // The size check comes first so std::equal never reads past the end of bank.
    if (bank.size() < expected.size() || !std::equal(expected.begin(), expected.end(), bank.begin()))
        fail("the editor does not show what \"" + name + "\" holds");
    if (std::strcmp((tab == 0 ? gUserBank1File : gUserBank2File).text(), name.c_str()) != 0)
        fail("the loaded bank does not remember its file \"" + name + "\"");
    ++loads;
}

void EditorSession::newBank() {
    if (!click(GuiName::BankNew)) return;
    // Half the time No is pressed; otherwise the third button, shown as Cancel in this prompt.
    if (gBankFileState == BankFileState::AskSaveBeforeLoading) click(pick(2) ? kNo : kOk);
}

void EditorSession::actInEditor() {
    Game& game = runner_->game();
    // One random playfield point per step, used by whichever action is chosen.
    const int x = int(pick(kPlayfieldWidth)), y = int(pick(kPlayfieldHeight));
    // Six outcomes in twenty are plain clicks, and the four from 16 to 19 only move the pointer.
    switch (pick(20)) {
    case 0: case 1: case 2: case 3: case 4: case 5: clickAt(x, y); break;
    case 6: click(GuiName::ToolVariantNextButton, 50); break;
    case 7: click(GuiName::ToolVariantBackButton, 50); break;
    case 8: click(GuiName::ToolTurnForwardButton, 50); break;
    case 9: runner_->typeKey(pick(2) ? kVkNext : kVkPrior); break;
    case 10: case 11:
        runner_->rightPressAt(x, y);
        runner_->runFor(400);
        // The 400 ms wait lets a panel opened by the right press attach before editPanel looks for
        // it.
        editPanel();
        break;
    case 12: case 13: {
        const unsigned held = pick(2) ? HeldKey::Shift : HeldKey::Ctrl;
        game.dragTool = nullptr;  // an empty hand: the press takes what is there
        // The key is held for this one click only and cleared afterwards, so it does not carry
        // into later steps.
        gInput->heldKeys |= held;
        clickAt(x, y);
        gInput->heldKeys &= ~held;
        break;
    }
    case 14: runner_->rightPressAt(x, y); break;  // puts the tool down
    case 15:
        // The 1.5 s settle lets the editor close before the next step looks for the bank screen.
        if (pick(4) == 0) click(GuiName::ToolPanelButtonsB, 1500);  // drop the edits
        else click(GuiName::ToolPanelButtonsA, 1500);               // keep them
        break;
    default: runner_->moveTo(x, y); break;
    }
}

// A panel the right press opened: its buttons pressed, now and then far past their limits,
// then OK or Cancel.
void EditorSession::editPanel() {
    if (runner_->isAttached(GuiName::CarPortDialog)) {
        static constexpr int kButtons[] = {GuiName::SendCountUpButton,      GuiName::SendCountDownButton,
                                           GuiName::IntervalUpButton,       GuiName::IntervalDownButton,
                                           GuiName::CarPortReceiveTab,      GuiName::CarPortSendTab,
                                           GuiName::ReceiveCountUpButton,   GuiName::ReceiveCountDownButton};
        // Up to five rounds, each pressing one of the eight buttons chosen evenly.
        for (int n = int(pick(6)); n > 0; --n) {
            const int button = kButtons[pick(8)];
            // Usually one to four presses, but one round in eight presses 260 times with no settle
            // in between.
            for (int k = pick(8) == 0 ? 260 : int(pick(4)) + 1; k > 0; --k) click(button, 0);
        }
        clickLabelled(GuiName::CarPortDialog, pick(4) ? "OK" : "Cancel");
    } else if (runner_->isAttached(GuiName::SprayShopDialog)) {
        // One of four consecutive element numbers from SprayAFromButton, up to five presses.
        for (int n = int(pick(6)); n > 0; --n) click(GuiName::SprayAFromButton + int(pick(4)), 0);
        clickLabelled(GuiName::SprayShopDialog, pick(4) ? "OK" : "Cancel");
    } else if (runner_->isAttached(GuiName::HintDialog)) {
        static constexpr int kOptions[] = {GuiName::HintCheckTick, GuiName::HintTwoMinutes, GuiName::HintThirtyMinutes};
        // One option is pressed, then OK in three panels of four and Cancel otherwise.
        click(kOptions[pick(3)], 0);
        clickLabelled(GuiName::HintDialog, pick(4) ? "OK" : "Cancel");
    } else if (runner_->isAttached(kOk)) {
        click(kOk);  // a full level's message
    }
}
