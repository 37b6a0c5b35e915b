// The commands of a level being shown: leaving it, the run and its outcome, pause, hints,
// the board, the shake, the timed mode's carry-on codes and the return to the front end.
#include "audio/music_player.h"
#include "game/core/game.h"
#include "game/core/game_command.h"
#include "game/core/game_globals.h"
#include "game/core/game_particles.h"
#include "game/data/game_data.h"
#include "game/editor/editor_tool.h"
#include "game/effects/particle_system.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_files.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/front_end/results_panel_element.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/play/play_songs.h"
#include "game/play/puzzle_globals.h"
#include "game/timed/spotlight.h"
#include "game/timed/timed_state.h"
#include "game/tutorial/tutorial_steps.h"
#include "gui/action_runner.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/gui_system.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/play_session.h"
#include "model/spray_shop.h"

namespace {
constexpr int kTutorialHintStep = 31;
constexpr int kTutorialHintsShownStep = 32;
constexpr int kTutorialFastForwardStep = 44;
constexpr int kHintDisplayMs = 3000;
constexpr float kGridlockMeterCost = 0.5f;

bool isTutorialCue(int code) {
    for (int cue : kTutorialCues)
        if (cue == code) return true;
    return false;
}

void detach(GuiElement* e) {
    if (e && e->parent) e->parent->removeChild(e);
}

void clearAllRequests() {
    for (int i = 0; i < gCarPortCount; ++i) {
        CarPort& port = *gCarPorts[i];
        port.receiveRequestMs = port.sendRequestMs = 0;
        port.sendColours = port.receiveColours = 0;
        port.sendLength = port.receiveLength = 0;
        port.carsToReceive = port.carsLeftToSend = 0;
    }
    for (int i = 0; i < gSprayShopCount; ++i)
        for (SpraySide& side : gSprayShops[i]->sides) side.fromColour = side.toColour = 0;
}
}  // namespace

void Game::handlePlayCommand(int code) {
    if (isTutorialCue(code)) {
        handleTutorialCue(code);
        return;
    }
    TransitionPlayer& player = *transitionPlayer;
    auto start = [&](int transition) { player.startNow(gGuiResources->transition(transition)); };
    switch (static_cast<GameCommand>(code)) {
    case GameCommand::DiscardLevelEdits:
        fadeMusicTo(0.0f);
        restoreEditorBackup();
        gGameState = GameState::LeavingLevel;
        break;
    case GameCommand::ExitLevel:
        // The editor's way out is its Drop, whose transition leads back to the bank screen.
        if (gEditorMode) {
            if (gGameState == GameState::Running) stopRun();
            actionRunner->runAction(GuiName::EditorDiscardForClose);
            break;
        }
        nameEntry = NameEntry::None;  // stored, or never ranked
        // A timed game left from its results sheet leaves the sheet's bonus unpaid.
        if (gTimedMode && frontEnd.resultsPanel) frontEnd.resultsPanel->dropBonus();
        clearSpotlight();
        rememberUserBankLevel();
        start(gTimedMode ? GuiName::TimedExitOut : GuiName::ExitLevelOut);
        fadeMusicTo(0.0f);
        gGameState = GameState::LeavingLevel;
        hideTutorialBubble();
        break;
    case GameCommand::NextLevel:
        if (gTutorialStep != 0) gTutorialStep = -1;
        // Custom levels all won: there is no next one, and Next goes back to them.
        if (gPlayContext == PlayContext::CustomLevel && bank == gCustomBank && customLevelsAllWon(*bank, bank->completedMask)) {
            handlePlayCommand(static_cast<int>(GameCommand::ExitLevel));
            break;
        }
        gotoNextLevel();
        break;
    case GameCommand::RecordLevelCompleted: recordLevelCompleted(); break;
    case GameCommand::ResetRunOutcome:
        runResult = 0;
        celebrating = false;
        // Replay: the finale's or a completed bank's bubble goes with the popup it came with.
        if (gTutorialStep == TutorialStep::Finale || gTutorialStep == TutorialStep::BankCompleted ||
            gTutorialBubble == gGuiResources->findElement(GuiName::AllBanksCompletedBubble))
            endTutorial();
        break;
    case GameCommand::CloseTutorial:
        if (gTutorialBubble) {
            hideTutorialBubble();
            gTutorialStep = 0;
        }
        break;
    case GameCommand::ResetRunResult: runResult = 0; break;
    case GameCommand::StartRun:
        // A second start while the cars run would count them again mid-run.
        if (gGameState == GameState::Planning) startRun();
        break;
    case GameCommand::StopRun:
    case GameCommand::StopRunToo: stopRun(); break;
    case GameCommand::ToggleFastForward:
    case GameCommand::ToggleFastForwardToo:
        if (gTutorialStep == kTutorialFastForwardStep) {
            detach(gGuiResources->findElement(GuiName::TutorialFastForwardBubble));
            hideTutorialBubble();
        }
        toggleFastForward();
        break;
    case GameCommand::ResetBoard:
        // Only while planning: a reset under running cars would leave them on a cleared grid.
        if (gGameState == GameState::Planning) resetBoard(true);
        break;
    case GameCommand::HideTimedBanners: hideTimedBanners(); break;
    case GameCommand::ShowHints:
        if (gTutorialStep == kTutorialHintStep) {
            gHintsRevealed = false;
            gHintDisplayTimer = 2147483647;
            start(GuiName::TutorialHintsShown);
            gTutorialStep = kTutorialHintsShownStep;
        } else if (gTutorialStep != kTutorialHintsShownStep) {
            gHintsRevealed = false;
            gHintDisplayTimer = kHintDisplayMs;
            if (bank != gBuiltInBanks[0] && gTitleBannerTimer <= 0) startTitleBanner();
        }
        break;
    case GameCommand::Pause:
        if (gTimedMode) hideTimedBanners();
        backdropBeforePause = gCurrentBackdrop;
        gCurrentBackdrop = gPauseBackdrop;
        gPaused = true;
        break;
    case GameCommand::Resume:
        if (gGameState == GameState::Running)
            if (GuiElement* reset = gGuiResources->findElement(GuiName::ResetButton)) reset->flags &= ~ElementFlag::Enabled;
        gPaused = false;
        if (gCurrentBackdrop == gPauseBackdrop) gCurrentBackdrop = backdropBeforePause;
        break;
    case GameCommand::KeepLevelEdits:
        // Kept without a change, the level leaves the bank as it was, saved or not.
        if (bank && !(gLevelBackup && keptUnchanged(*gLevelBackup))) bank->modified = 1;
        delete gLevelBackup;
        gLevelBackup = nullptr;
        if (frontEnd.slotGrid) frontEnd.slotGrid->refreshGrid();
        gGameState = GameState::LeavingLevel;
        break;
    case GameCommand::EnableBoard: elements.boardPanel->flags |= ElementFlag::Enabled; break;
    case GameCommand::GoToFirstCareerBank:
        levelSelectBank = 1;
        levelSelectLevel = 0;
        actionRunner->runAction(GuiName::GoToFirstCareerBankList);
        break;
    case GameCommand::NextTimedLevel:
        // A player who goes on before the sheet's last row keeps the rank's bonus; the game
        // proper after the tutorial starts from nothing.
        if (frontEnd.resultsPanel) frontEnd.resultsPanel->settleBonus();
        if (gInTimedTutorial) {
            gInTimedTutorial = false;
            gPlaySession.totals.reset();
        } else {
            ++gTimedLevelCounter;
        }
        gGameState = GameState::LeavingToNextLevel;
        celebrating = false;
        if (gParticles) gParticles->clear();
        break;
    case GameCommand::CheckHighScore: checkHighScore(); break;
    case GameCommand::FocusHighScoreName: focusHighScoreName(); break;
    case GameCommand::StoreHighScore: storeHighScore(); break;
    case GameCommand::StartScreenShake:
        gShakeOrigin[0] = gBoardOffsetX;
        gShakeOrigin[1] = gBoardOffsetY;
        gShakeMode = 2;
        break;
    case GameCommand::StopScreenShake:
        gBoardOffsetX = gShakeOrigin[0];
        gBoardOffsetY = gShakeOrigin[1];
        gShakeMode = 1;
        break;
    case GameCommand::ClearGridlock: clearGridlock(); break;
    case GameCommand::ReturnToMenu: actionRunner->sendCommand(static_cast<int>(GameCommand::ExitLevel)); break;
    case GameCommand::LeaveResults: leaveResults(); break;
    default: break;
    }
}

// The level as it was before the editor opened it takes its slot back (the backup is kept in
// the stored orientation, so it is turned for cars keeping right when the levels are).
bool Game::keptUnchanged(const Level& backup) const {
    if (!bank || levelIndex < 0 || levelIndex >= bank->levelCount) return false;
    const auto edited = storedLevelBytes(*bank->levels[levelIndex], LevelOrientation::DriveSide);
    const auto stored = storedLevelBytes(backup, LevelOrientation::Stored);
    return edited && stored && *edited == *stored;  // one that cannot be written counts as changed
}

void Game::restoreEditorBackup() {
    if (!gLevelBackup || !bank || levelIndex < 0 || levelIndex >= bank->levelCount) return;
    delete bank->levels[levelIndex];
    if (!gDriveOnLeft) gLevelBackup->mirror();
    bank->levels[levelIndex] = gLevelBackup;
    gLevelBackup = nullptr;
    restartLevel(true);
    if (frontEnd.slotGrid) frontEnd.slotGrid->refreshGrid();
}

// Leaving a level of a user or custom bank: the bank screen comes back with the level the
// player reached selected (Next may have gone on past the one started).
void Game::rememberUserBankLevel() {
    if (!bank) return;
    if (bank == gCustomBank) gCustomLevelIndex = levelIndex;
    else if (bank == gUserBank1) gUserBank1Level = levelIndex;
    else if (bank == gUserBank2) gUserBank2Level = levelIndex;
    else return;
    BankSlotGridElement* grid = frontEnd.slotGrid;
    if (!grid) return;
    for (int m = 0; m < 2; ++m)
        if (grid->banks[m] == bank) grid->selected[m] = levelIndex;
    grid->refreshSelection();
}

void Game::hideTimedBanners() {
    if (!gTimedMode) return;
    transitionPlayer->stop(gGuiResources->transition(GuiName::TimedBannerIn));
    transitionPlayer->stop(gGuiResources->transition(GuiName::TimedLevelIntro));
    detach(gGuiResources->findElement(GuiName::TimedBannerA));
    detach(gGuiResources->findElement(GuiName::TimedBannerB));
}

void Game::clearGridlock() {
    if (!gTimedMode) {
        // The editor's stop puts its own test button back; the puzzle's list puts back Go.
        if (gEditorMode) stopRun();
        else actionRunner->runAction(GuiName::PuzzleGridlockCleared);
        gShakeMode = 0;
        return;
    }
    gPlaySession.meter -= kGridlockMeterCost;
    if (gPlaySession.meter < -1.0f) {
        gPlaySession.meter = -1.0f;
        gShakeMode = 0;
        return;
    }
    restartLevel(false);
    playLoopingSong(PlaySong::Planning);
    clearAllRequests();
    releaseAllCars();
    gShakeMode = 0;
}

void Game::leaveResults() {
    int list = -1;
    switch (gPlayContext) {
    case PlayContext::None: return;
    case PlayContext::CareerLevel: list = GuiName::BackToLevelSelectB; break;
    case PlayContext::CustomLevel: list = GuiName::BackToCustomLevels; break;
    case PlayContext::Timed: list = GuiName::BackToTimedMenu; break;
    case PlayContext::BankLevel: list = GuiName::BackToBankScreen; break;
    }
    releaseAllCars();  // a run left on the way: its cars go with the level
    setMusicLevel(0.0f);
    fadeMusicTo(1.0f);
    playLoopingSong(PlaySong::Menu);
    actionRunner->runAction(list);
    if (gPlayContext == PlayContext::CareerLevel) actionRunner->runAction(GuiName::BackToLevelSelectA);
    gGameState = GameState::FrontEnd;
    gQuitPending = gLevelStartRequested = false;
    restoreGuiRoot();
}
