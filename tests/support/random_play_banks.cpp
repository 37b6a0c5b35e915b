// The random player's bank files, saved as the game saves them (laid out for left drive).
#include "random_play_banks.h"

#include <utility>

#include "game/data/game_data.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_storage.h"

namespace {
void save(LevelBank& bank, const std::string& path) {
    if (!gDriveOnLeft) bank.mirrorLevels();
    saveBankFile(bank, path.c_str());
    if (!gDriveOnLeft) bank.mirrorLevels();
}
}  // namespace

void saveForeignBank(const std::string& path) {
    LevelBank foreign;
    foreign.setName("Elsewhere");
    const Level* model = gBuiltInBanks[1]->levels[0];
    Level* stray = model->clone();
    for (const auto [direction, colourSet] : {std::pair{40, 7}, std::pair{2, 200}}) {
        if (stray->arrowCount == kMaxArrows) break;
        auto* arrow = new ArrowPiece();
        arrow->direction = uint8_t(direction);
        arrow->colourSet = colourSet;
        stray->arrows[stray->arrowCount++] = arrow;
    }
    foreign.appendLevel(stray);
    Level* counts = model->clone();
    for (int i = 0; i < counts->carPortCount; ++i) counts->carPorts[i]->sendCount = counts->carPorts[i]->receiveCount = 255;
    foreign.appendLevel(counts);
    foreign.appendLevel(new Level());
    save(foreign, path);
}

void writeRandomPlayBanks(const std::string& folder) {
    save(*gBuiltInBanks[0], folder + "Maple Street.cvl");
    save(*gBuiltInBanks[gBuiltInBankCount - 1], folder + "city-pack.cvl");
    saveForeignBank(folder + "elsewhere.cvl");
}
