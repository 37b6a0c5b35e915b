// The bank files remembered from the last run, loaded at start: the custom levels and the
// editor's two user banks. A file that is gone or unreadable is forgotten without a message.
#include <algorithm>
#include <string>

#include "core/string.h"
#include "game/core/game.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_files.h"
#include "game/front_end/file_browser_element.h"
#include "game/game_settings.h"
#include "model/level_bank.h"

namespace {

// The remembered bank, or null with the name and index forgotten.
LevelBank* loadRemembered(const std::string& folder, String& file, int& index) {
    if (!*file.text()) {
        index = 0;
        return nullptr;
    }
    BankLoadResult result;
    const std::string path = bankFilePath(folder, file.text());
    LevelBank* bank = path.empty() ? nullptr : readUserBankFile(path, file.text(), &result);
    if (!bank) {
        file.assign("");
        index = 0;
        return nullptr;
    }
    bank->validateLevels();
    index = std::clamp(index, 0, bank->levelCount - 1);
    return bank;
}

void replace(LevelBank*& slot, LevelBank* loaded) {
    delete slot;
    slot = loaded;
}

}  // namespace

void Game::loadRememberedBanks() {
    const std::string& folder = frontEnd.fileBrowser->folder;
    BankSlotGridElement* grid = frontEnd.slotGrid;
    if (LevelBank* custom = loadRemembered(folder, gCustomLevelsFile, gCustomLevelIndex)) {
        replace(gCustomBank, custom);
        grid->setBanks(gCustomBank, gCustomBank);
        grid->selected[0] = grid->selected[1] = gCustomLevelIndex;
    }
    LevelBank* first = loadRemembered(folder, gUserBank1File, gUserBank1Level);
    LevelBank* second = loadRemembered(folder, gUserBank2File, gUserBank2Level);
    if (first) replace(gUserBank1, first);
    if (second) replace(gUserBank2, second);
    if (first || second) {
        grid->setBanks(gUserBank1, gUserBank2);
        grid->selected[0] = gUserBank1Level;
        grid->selected[1] = gUserBank2Level;
    }
    grid->refreshGrid();
}
