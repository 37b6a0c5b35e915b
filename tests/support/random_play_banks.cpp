// The random player's bank files, saved as the game saves them (laid out for left drive).
#include "random_play_banks.h"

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

void writeRandomPlayBanks(const std::string& folder) {
    save(*gBuiltInBanks[0], folder + "Maple Street.cvl");
    save(*gBuiltInBanks[gBuiltInBankCount - 1], folder + "city-pack.cvl");
}
