// Custom levels: the load dialog, loading a bank file as the custom bank, and its screen.
#include <string>

#include "game/core/game.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_files.h"
#include "game/front_end/file_browser_element.h"
#include "game/front_end/front_end_command.h"
#include "game/front_end/front_end_flow.h"
#include "game/game_settings.h"
#include "game/widgets/edit_box_element.h"
#include "game/widgets/widget_helpers.h"
#include "gui/text_element.h"
#include "model/level_bank.h"

namespace {
using namespace FrontEndCommand;
using namespace FrontEndFlow;

// Handles the custom-levels commands. It opens the load dialog, or goes straight to the custom
// levels when a custom bank is already loaded. It loads a typed file name from the browser's
// folder into gCustomBank and shows that bank on the slot grid. gBankFileState records what is
// waiting: CustomDialogOpen while the load dialog is up, CustomLoadFailed after a refused file,
// and Idle otherwise. handleCustomLevelsCommand returns false for any code it has no case for.
constexpr int kCaptionText = 909;
constexpr int kTabs[] = {1178, 1186};
constexpr int kContinueList = 117, kCustomLoadedList = 135, kCancelList = 137, kClosedEmptyList = 140;

void openCustomDialog(Game& game) {
    // A missing caption element is skipped. The browser opens in load mode (false), so focus is
    // cleared and the name box and its frame stay disabled.
    if (TextElement* caption = findTextElement(kCaptionText)) caption->setText("Load Custom Levels", true);
    game.frontEnd.fileBrowser->open(false);
}
}  // namespace

// The custom bank goes into both of the grid's banks and both selections, with mode 0 (tab 0), so
// either side the grid shows is the custom bank at selection.
void Game::showCustomBank(LevelBank* custom, int selection) {
    BankSlotGridElement* grid = frontEnd.slotGrid;
    grid->setBanks(custom, custom);
    grid->mode = 0;
    grid->selected[0] = grid->selected[1] = selection;
    refreshBankGrid();
}

bool Game::handleCustomLevelsCommand(int code) {
    switch (code) {
    case OpenCustomLevels:
        // With a bank already loaded, the dialog is skipped and the transition to the custom
        // levels runs instead.
        if (gCustomBank) {
            startConstantTransition(*this, GameConstant::ShowCustomLevelsTransition);
        } else {
            openCustomDialog(*this);
            startConstantTransition(*this, GameConstant::CustomLevelsDialogTransition);
            gBankFileState = BankFileState::CustomDialogOpen;
        }
        return true;
    case CancelCustomLevelsDialog:
        gBankFileState = BankFileState::Idle;  // no dialog is left open to answer
        runActionList(*this, kCancelList);
        return true;
    case LoadCustomLevelsFile: {
        gFocusedEditBox = nullptr;
        const std::string name = typedBankName();
        // An empty path skips the read and is handled like a refused file.
        const std::string path = bankFilePath(frontEnd.fileBrowser->folder, name.c_str());
        BankLoadResult result;
        LevelBank* loaded = path.empty() ? nullptr : readUserBankFile(path, name.c_str(), &result);
        if (!loaded) {
            // On failure the state becomes CustomLoadFailed and list 117 runs, while the existing
            // custom bank stays as it was.
            gRefusedBankVersion = refusedVersion(result);
            gBankFileState = BankFileState::CustomLoadFailed;
            runActionList(*this, kContinueList);
            return true;
        }
        // If the game's current bank is the old custom bank, it is moved to the new one first,
        // because the old one is deleted next and bank would be left pointing at freed memory.
        if (bank == gCustomBank) bank = loaded;
        delete gCustomBank;
        gCustomBank = loaded;
        showCustomBank(gCustomBank, 0);
        // The file name and index 0 are stored before keepSettings writes the settings, and index
        // 0 matches the selection given to showCustomBank.
        gCustomLevelsFile.assign(name.c_str());
        gCustomLevelIndex = 0;
        keepSettings();
        runActionList(*this, kCustomLoadedList);
        gBankFileState = BankFileState::Idle;
        return true;
    }
    case CloseCustomLevelsDialog:
        // With a custom bank loaded, closing runs the same list as a successful load and leaves
        // gBankFileState unchanged. With none, the state is reset and list 140 runs.
        if (gCustomBank) {
            runActionList(*this, kCustomLoadedList);
        } else {
            gBankFileState = BankFileState::Idle;
            runActionList(*this, kClosedEmptyList);
        }
        return true;
    case ShowCustomLevels:
        // The bank screen gets the custom-levels title and tabs 1178 and 1186 are hidden. The grid
        // then shows the last remembered custom level, if a bank is loaded.
        titleBankScreen(true);
        for (int id : kTabs)
            if (GuiElement* tab = findGuiElement(id)) tab->flags &= ~ElementFlag::Visible;
        if (gCustomBank) showCustomBank(gCustomBank, gCustomLevelIndex);
        return true;
    // Only sets the caption and opens the browser, with no transition and no change of state.
    case PrepareCustomLevelsDialog: openCustomDialog(*this); return true;
    default: return false;
    }
}
