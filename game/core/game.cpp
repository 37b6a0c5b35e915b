// The game's construction, command routing and stop.
#include "game/core/game.h"

#include "audio/music_player.h"
#include "audio/sound_mixer.h"
#include "game/core/game_command.h"
#include "game/core/game_globals.h"
#include "game/front_end/front_end_command.h"
#include "game/gui_names.h"
#include "gui/action_runner.h"

Game::Game(Application* owner) : owner(owner) { gRandomCarColours = true; }

Game::~Game() = default;

void Game::handleCommand(int code) {
    if (code < kFirstGameCommand || code > kLastGameCommand) return;
    if (handleOptionCommand(code) || handleQuestionCommand(code)) return;
    if (gGameState == GameState::FrontEnd) {
        handleFrontEndCommand(code);
        return;
    }
    // In a level the message box only tells (the editor's limits): its OK puts it away, or it
    // would stay in front and take every press.
    if (code == FrontEndCommand::PromptAcknowledge) {
        actionRunner->runAction(GuiName::MessageBoxLeaves);
        return;
    }
    // Without a backdrop the level's zoom-in does not advance: the picture holds still.
    if (code == static_cast<int>(GameCommand::HideBackdrop)) {
        gCurrentBackdrop = nullptr;
        return;
    }
    if (handleEditorCommand(code)) return;
    handlePlayCommand(code);
}

void Game::stop() {
    shutdownSound();
    closeMusicDevice();
}
