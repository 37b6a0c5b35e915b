// A completed level: recording it in the progress list, and going on to the next level.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/play/career_order.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/level.h"
#include "model/level_bank.h"

void Game::recordLevelCompleted() {
    // This is set before any check, so every finished level celebrates, even one that records
    // nothing.
    celebrating = true;
    if (!bank || levelIndex < 0 || levelIndex >= bank->levelCount) return;
    if (gPlayContext == PlayContext::CustomLevel) {
        // Custom levels keep no progress from one loading to the next; the win marks the slot.
        bank->completedMask |= 1u << levelIndex;
        if (frontEnd.slotGrid) frontEnd.slotGrid->refreshGrid();
        return;
    }
    if (gPlayContext != PlayContext::CareerLevel) return;
    // Career wins update the bank masks and store the level's identity in the progress list. add
    // skips an identity already there. Settings are saved and the bank locks are recomputed.
    bank->completedMask |= 1u << levelIndex;
    bank->updateLevelMasks();
    gCompletedLevels.add(static_cast<int>(completionIdentity(*bank->levels[levelIndex])));
    saveGameSettings(static_cast<unsigned char>(gGameConstants[GameConstant::ScoreScrambleSeed]));
    updateBankLocks(gBuiltInBanks, gBuiltInBankCount);
}

void Game::gotoNextLevel() {
    gGameState = GameState::LeavingToNextLevel;
    transitionPlayer->startNow(gGuiResources->transition(GuiName::NextLevelOut));
    celebrating = false;
    if (!bank) return;
    if (gPlayContext == PlayContext::BankLevel || bank == gCustomBank) {
        // The search runs circularly from the level after the current one; step = levelCount
        // reaches the current level last. If no level qualifies, levelIndex stays unchanged.
        for (int step = 1; step <= bank->levelCount; ++step) {
            const int i = (levelIndex + step) % bank->levelCount;
            // In the custom bank, levels already won are skipped.
            const bool won = bank == gCustomBank && (bank->completedMask & (1u << i));
            if ((bank->unlockedMask & (1u << i)) && bank->levels[i]->valid && !won) {
                levelIndex = i;
                return;
            }
        }
        return;
    }
    // Career play follows the level-select pair, which stays unchanged when no other level is
    // unlocked.
    if (!stepToNextUnlocked(&levelSelectBank, &levelSelectLevel)) return;
    bank = gBuiltInBanks[levelSelectBank];
    levelIndex = levelSelectLevel;
}

bool customLevelsAllWon(const LevelBank& bank, uint32_t won) {
    // Invalid levels are ignored, so an empty bank counts as all won.
    for (int i = 0; i < bank.levelCount; ++i)
        if (bank.levels[i]->valid && !(won & (1u << i))) return false;
    return true;
}

void Game::loadNextLevel() {
    transitionPlayer->startNow(gGuiResources->transition(GuiName::NextLevelIn));
    // Arrows go back to the toolbar, and the planning song plays since both flags are true.
    startLevel(true, true);
    updateLevelCaption();
}
