// The front end's shared steps.
#include "game/front_end/front_end_flow.h"

#include "game/core/game.h"
#include "game/core/message_box.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_file_state.h"
#include "game/game_settings.h"
#include "game/widgets/level_preview_element.h"
#include "game/widgets/widget_helpers.h"
#include "gui/action_runner.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {
// Holds the small steps the command handlers reuse, working on the Game they are given and on the
// game's globals. Transitions and action lists are started by index through the game's transition
// player and action runner. Tab 0 maps to gUserBank1 and its file name, and any other tab number
// to gUserBank2. Clearing a tab's bank also resets its grid selection and forgets its file name,
// which writes the settings.
constexpr int kMessageTransition = 17;
constexpr int kClipboardTexts[] = {1327, 1328};
constexpr int kBankScreenTitle = 1410;
}  // namespace

namespace FrontEndFlow {

void startTransition(Game& game, int index) {
    // No transition starts when the resources are not loaded or have no transition at that index.
    if (Transition* t = gGuiResources ? gGuiResources->transition(index) : nullptr) game.transitionPlayer->startNow(t);
}

void startConstantTransition(Game& game, int constantIndex) { startTransition(game, gameConstant(constantIndex)); }

void runActionList(Game& game, int index) { game.actionRunner->runAction(index); }

void message(Game& game, int buttons, const char* title, const char* line1, const char* line2) {
    showMessageBox(game.elements, buttons, title, line1, line2);
    startTransition(game, kMessageTransition);
}

void titleBankScreen(bool customLevels) {
    if (TextElement* title = findTextElement(kBankScreenTitle))
        title->setText(customLevels ? "Custom Levels" : "Level Editor", true);
}

LevelBank*& tabBank(Game&, int tab) { return tab == 0 ? gUserBank1 : gUserBank2; }

// Grid mode 1 is tab 1, and every other mode, such as the 0 the custom levels set, counts as tab
// 0.
int selectedTab(const Game& game) { return game.frontEnd.slotGrid->mode == 1 ? 1 : 0; }

void rememberFile(int tab, const char* name) {
    (tab == 0 ? gUserBank1File : gUserBank2File).assign(name);
    keepSettings();
}

// The scramble-seed constant is narrowed to one byte for the save.
void keepSettings() { saveGameSettings(static_cast<unsigned char>(gameConstant(GameConstant::ScoreScrambleSeed))); }

void clearBank(Game& game, int tab) {
    LevelBank* bank = tabBank(game, tab);
    // Levels up to levelCount are deleted, then every slot of levels is nulled, including those
    // past the count, before fillToCapacity runs.
    for (int i = 0; i < bank->levelCount; ++i) delete bank->levels[i];
    for (Level*& level : bank->levels) level = nullptr;
    bank->levelCount = 0;
    bank->modified = 0;
    bank->setName("");
    bank->setTitle("");
    bank->fillToCapacity();
    // The game's level index and the tab's grid selection go back to 0 before the grid is
    // refreshed.
    game.levelIndex = 0;
    BankSlotGridElement* grid = game.frontEnd.slotGrid;
    grid->selected[tab] = 0;
    grid->refreshSelection();
    grid->refreshGrid();
    rememberFile(tab, "");
}

void emptyClipboard(Game& game) {
    delete gClipboardLevel;
    gClipboardLevel = nullptr;
    // The preview no longer refers to a level, and both source indices become -1.
    if (game.clipboardPreview) game.clipboardPreview->level = nullptr;
    gClipboardSourceLevel = gClipboardSourceBank = -1;
    for (int id : kClipboardTexts)
        if (TextElement* text = findTextElement(id)) text->setText("", true);
}

}  // namespace FrontEndFlow
