// The option codes, acted on in every state: full screen, colour depth, hints, drive side,
// mute and the link.
#include <vector>

#include "audio/sound_mixer.h"
#include "game/core/game.h"
#include "game/core/game_command.h"
#include "game/core/game_platform.h"
#include "game/data/game_data.h"
#include "game/front_end/front_end_flow.h"
#include "game/game_settings.h"
#include "model/board.h"
#include "model/level_bank.h"

namespace {
constexpr int kThirdLink = 3;

void addLevels(std::vector<Level*>& levels, const LevelBank* bank) {
    if (!bank) return;
    for (int i = 0; i < bank->levelCount; ++i) levels.push_back(bank->levels[i]);
}

// Every level in memory, in bank order, turns with the board.
void switchDriveSide(bool left) {
    std::vector<Level*> levels;
    for (int b = 0; b < gBuiltInBankCount; ++b) addLevels(levels, gBuiltInBanks[b]);
    for (const LevelBank* bank : {gTimedModeBank, gUserBank1, gUserBank2, gCustomBank}) addLevels(levels, bank);
    setDriveSide(left, levels.data(), static_cast<int>(levels.size()));
}

// An option the player chooses is kept at once: nothing else may be kept before the game ends.
bool keptOption() {
    FrontEndFlow::keepSettings();
    return true;
}
}  // namespace

bool Game::handleOptionCommand(int code) {
    GamePlatform& shell = gamePlatform();
    switch (static_cast<GameCommand>(code)) {
    case GameCommand::ToggleFullScreen: shell.requestFullScreenToggle(); return true;
    case GameCommand::Use16BitColour:
        if (shell.bitDepth() != 16) shell.requestBitDepth(16);
        return true;
    case GameCommand::Use32BitColour:
        if (shell.bitDepth() != 32) shell.requestBitDepth(32);
        return true;
    case GameCommand::ToggleHints: gHintsEnabled = !gHintsEnabled; return keptOption();
    case GameCommand::DriveOnLeft:
        if (!gDriveOnLeft) switchDriveSide(true);
        return keptOption();
    case GameCommand::DriveOnRight:
        if (gDriveOnLeft) switchDriveSide(false);
        return keptOption();
    case GameCommand::ToggleMute: {
        const bool muted = !shell.isMuted();
        shell.setMuted(muted);
        setSoundMuted(muted);
        return true;
    }
    case GameCommand::OpenLink3: shell.requestOpenLink(kThirdLink); return true;
    default: return false;
    }
}
