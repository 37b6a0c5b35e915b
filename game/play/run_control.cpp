// Starting and stopping a run, and fast-forward.
#include "audio/midi_song.h"
#include "audio/music_player.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "game/play/play_songs.h"
#include "game/play/puzzle_globals.h"
#include "game/timed/spotlight.h"
#include "gui/action_runner.h"
#include "gui/counter_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/car.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {
constexpr int kMostAttemptsShown = 999;
constexpr int kTutorialPickStep = 14;
constexpr int kTutorialRunStep = 21;
constexpr int kTutorialRunningStep = 22;
constexpr int kTutorialStoppedStep = 23;
constexpr int kTutorialTimerStep = 43;
constexpr int kTutorialTimerMs = 5000;
constexpr int kFastCarSpeed = 2;

// Fast forward uses three quarters of the running song's tempo value, so 500000 becomes 375000;
// with no running song loaded, kDefaultMidiTempo is scaled instead.
uint32_t runningTempo(bool fast) {
    const MidiSong* song = gSongs[PlaySong::CarsRunning];
    const uint32_t tempo = song ? song->tempo : kDefaultMidiTempo;
    return fast ? tempo * 3 / 4 : tempo;
}
}  // namespace

// Handles the tutorial step first, then starts the running song at the tempo for the current
// fast-forward flag, counts the attempt, clears the result and counts the cars to send before the
// state becomes Running.
void Game::startRun() {
    if (gTutorialStep == kTutorialPickStep) {
        hideTutorialBubble();
    } else if (gTutorialStep == kTutorialRunStep) {
        transitionPlayer->startNow(gGuiResources->transition(GuiName::TutorialRunStarted));
        showTutorialBubble(GuiName::TutorialRunningBubble);
        gTutorialStep = kTutorialRunningStep;
    } else if (gTutorialStep == kTutorialTimerStep && gCurrentLevel) {
        // The hint comes once the player has tried one of the arrows that matter.
        for (int i : {0, 2})
            if (i < gCurrentLevel->arrowCount && gCurrentLevel->arrows[i]->isPlaced()) gTutorialTimer = kTutorialTimerMs;
    }
    playLoopingSong(PlaySong::CarsRunning);
    setMusicTempo(runningTempo(fastForward));
    if (gEditorMode) actionRunner->runAction(GuiName::EditorRunStarted);
    ++attempts;
    // The counter shows at most 999, while attempts itself keeps counting.
    attemptsCounter->value = attempts < kMostAttemptsShown ? attempts : kMostAttemptsShown;
    runResult = 0;
    // A win is judged against the bank as this run found it: a replayed level that completed
    // its bank does not complete it again.
    if (bank) gStartCompletedMask = bank->completedMask;
    countCarsToSend();
    gGameState = GameState::Running;
}

void Game::stopRun() {
    clearSpotlight();
    gTutorialTimer = 0;
    // Only the tutorial's running step moves on to the stopped step, with its transition and
    // bubble.
    if (gTutorialStep == kTutorialRunningStep) {
        transitionPlayer->startNow(gGuiResources->transition(GuiName::TutorialRunStopped));
        showTutorialBubble(GuiName::TutorialStoppedBubble);
        gTutorialStep = kTutorialStoppedStep;
    }
    // The planning song restarts only when a run was going, so a stop while planning leaves the
    // music as it is.
    if (gGameState == GameState::Running) playLoopingSong(PlaySong::Planning);
    gHintDisplayTimer = 0;
    if (gEditorMode) actionRunner->runAction(GuiName::EditorRunStopped);
    gGameState = GameState::Planning;
    releaseAllCars();
    resetBoard(false);
}

void Game::toggleFastForward() {
    fastForward = !fastForward;
    // Outside a run only the flag flips for the music; startRun reads it later to pick the running
    // tempo.
    if (gGameState == GameState::Running) rampMusicTempo(runningTempo(fastForward));
    wakeAllCars();
    for (Car* car = gActiveCars; car; car = car->next) car->speed = kFastCarSpeed;
    gDefaultCarSpeed = kFastCarSpeed;
}
