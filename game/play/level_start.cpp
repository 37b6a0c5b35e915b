// Starting a level with every per-level state reset, and making it current again after an edit.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/play/board_placement.h"
#include "game/play/level_backdrops.h"
#include "game/play/play_songs.h"
#include "game/play/puzzle_globals.h"
#include "game/timed/timed_state.h"
#include "game/tutorial/tutorial_steps.h"
#include "gui/counter_element.h"
#include "gui/gui_element.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/play_session.h"
#include "core/frame_clock.h"

namespace {
constexpr int kPuzzleClockStartMs = -2000;  // the clock shows 0 for the first two seconds
constexpr int kTimedLevelRotation = 8;

void clearRequests(CarPort& port) {
    port.sendColours = port.receiveColours = 0;
    port.sendLength = port.receiveLength = 0;
    port.receiveCount = 0;
    port.carsLeftToSend = 0;
    port.receiveRequestMs = port.sendRequestMs = 0;
}
}  // namespace

void Game::startLevel(bool returnArrows, bool playMusic) {
    if (!bank || bank->levelCount <= 0) return;
    gGridlockTimer = 0;
    gTitleBannerTimer = 0;
    if (returnArrows && playMusic) playLoopingSong(PlaySong::Planning);
    // However the last level was left, none of its cars drives on this one.
    releaseAllCars();
    if (gTimedMode) {
        gShakeMode = 0;
        for (int i = 0; i < bank->levelCount; ++i)
            for (int p = 0; p < bank->levels[i]->carPortCount; ++p) clearRequests(*bank->levels[i]->carPorts[p]);
        gPlaySession.beginLevel(gTimedLevelCounter, gPlaySession.difficulty, gInTimedTutorial, gFrameTime);
        levelIndex = gInTimedTutorial ? kTimedTutorialLevel : gTimedLevelCounter % kTimedLevelRotation;
        if (levelIndex >= bank->levelCount) levelIndex = 0;
        Level& level = *bank->levels[levelIndex];
        for (int p = 0; p < level.carPortCount; ++p) level.carPorts[p]->carSpeed = gPlaySession.baseSpeed;
    }
    if (levelIndex < 0 || levelIndex >= bank->levelCount) levelIndex = 0;
    setCurrentLevel(bank->levels[levelIndex], returnArrows);
    placeBoardForPlay(bank, gTimedMode && gInTimedTutorial);
    // Whoever comes here by Next after the tutorial's finale or a bank's completion plays a
    // level of their own: what is left of the tutorial ends (its levels start their steps
    // when they have zoomed in).
    if (!gTimedMode && (gTutorialStep != 0 || gTutorialBubble) && !tutorialTeachesCurrentLevel()) endTutorial();
    if (gTimedMode) beginTimedLevel();
    gLevelClockMs = gTimedMode ? gPlaySession.timeBudgetMs : kPuzzleClockStartMs;
    clockCounter->value = 0;
    gStartCompletedMask = bank->completedMask;
    pickLevelBackdrop(gEditorMode ? 0 : gCurrentLevel->backdropThemes());
    // Arrows are placed from the toolbar in puzzle play and for the editor's test runs.
    if (gTimedMode) elements.arrowToolbar->flags &= ~ElementFlag::Visible;
    else elements.arrowToolbar->flags |= ElementFlag::Visible;
}

void Game::restartLevel(bool returnArrows) {
    if (!bank || levelIndex < 0 || levelIndex >= bank->levelCount) return;
    setCurrentLevel(bank->levels[levelIndex], returnArrows);
    placeBoardForPlay(bank, gTimedMode && gInTimedTutorial);
}
