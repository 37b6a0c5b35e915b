// Starting and stopping a run, and fast-forward.
#include "audio/midi_song.h"
#include "audio/music_player.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "game/play/play_songs.h"
#include "game/timed/spotlight.h"
#include "gui/action_runner.h"
#include "gui/counter_element.h"
#include "model/board.h"
#include "model/car.h"

namespace {
constexpr int kMostAttemptsShown = 999;
constexpr int kFastCarSpeed = 2;

uint32_t runningTempo(bool fast) {
    const MidiSong* song = gSongs[PlaySong::CarsRunning];
    const uint32_t tempo = song ? song->tempo : kDefaultMidiTempo;
    return fast ? tempo * 3 / 4 : tempo;
}
}  // namespace

void Game::startRun() {
    playLoopingSong(PlaySong::CarsRunning);
    setMusicTempo(runningTempo(fastForward));
    if (gEditorMode) actionRunner->runAction(GuiName::EditorRunStarted);
    ++attempts;
    attemptsCounter->value = attempts < kMostAttemptsShown ? attempts : kMostAttemptsShown;
    runResult = 0;
    countCarsToSend();
    gGameState = GameState::Running;
}

void Game::stopRun() {
    clearSpotlight();
    gTutorialTimer = 0;
    if (gGameState == GameState::Running) playLoopingSong(PlaySong::Planning);
    gHintDisplayTimer = 0;
    if (gEditorMode) actionRunner->runAction(GuiName::EditorRunStopped);
    gGameState = GameState::Planning;
    releaseAllCars();
    resetBoard(false);
}

void Game::toggleFastForward() {
    fastForward = !fastForward;
    if (gGameState == GameState::Running) rampMusicTempo(runningTempo(fastForward));
    for (Car* car = gActiveCars; car; car = car->next) car->speed = kFastCarSpeed;
    gDefaultCarSpeed = kFastCarSpeed;
}
