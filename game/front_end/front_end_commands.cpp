// The front end's commands: the level starts, the level select, the timed menu, the gauge,
// the ticker, quitting, going back and resetting the progress. The bank screen's commands and
// the bank-file workflow have files of their own.
#include "audio/music_player.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/game_platform.h"
#include "game/core/game_particles.h"
#include "game/data/game_data.h"
#include "game/effects/particle_system.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/front_end_command.h"
#include "game/front_end/front_end_flow.h"
#include "game/front_end/high_score_panel_element.h"
#include "game/front_end/level_select_element.h"
#include "game/game_settings.h"
#include "game/play/puzzle_globals.h"
#include "game/timed/timed_state.h"
#include "game/tutorial/tutorial_steps.h"
#include "game/widgets/ticker_element.h"
#include "game/widgets/widget_helpers.h"
#include "gui/gui_element.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/play_session.h"

namespace {
using namespace FrontEndCommand;
using FrontEndFlow::runActionList;
using FrontEndFlow::startTransition;

// Turns front-end command codes into game actions. Every level start goes through
// requestLevelStart, which fades the music and raises gLevelStartRequested. Each start then sets
// bank, levelIndex, gPlayContext and the tutorial step. A career start also records its bank and
// level, so updateFrontEndWidgets can reselect them in the level select once no start is pending
// and the context is still the career. Codes without a case go to the bank-screen handler, then to
// the bank-file handler.
constexpr int kFirstTutorialStep = 11, kTutorialStepPerLevel = 10, kTutorialLevels = 6;
constexpr int kFirstTimedTutorialStep = 101;
constexpr int kMenuTransition = 7;
constexpr int kGoBackBoth[] = {115, 65};
constexpr int kGoBackProbe = 41;
constexpr int kGoBackBothList = 100, kGoBackFirstList = 155, kGoBackSecondList = 97;
constexpr int kTimedTutorialTick = 1147, kTicker = 1383;

// What every level start does; the front-end tick then zooms out and starts the level.
void requestLevelStart(bool editor, bool timed, bool keepParticles) {
    fadeMusicTo(0.0f);
    gLevelStartRequested = true;
    gPaused = false;
    gTitleBannerTimer = 0;
    gEditorMode = editor;
    gTimedMode = timed;
    if (!keepParticles && gParticles) gParticles->clear();
}

bool attached(int id) {
    // An element counts as attached only when it is found and has a parent.
    const GuiElement* e = findGuiElement(id);
    return e && e->parent;
}

void setVisible(int id, bool visible) {
    if (GuiElement* e = findGuiElement(id)) {
        if (visible) e->flags |= ElementFlag::Visible;
        else e->flags &= ~ElementFlag::Visible;
    }
}
}  // namespace

void Game::startGridLevel(bool custom, bool edit) {
    BankSlotGridElement* grid = frontEnd.slotGrid;
    LevelBank* shown = grid->shownBank();
    const int slot = grid->shownSlot();
    // Nothing starts when the grid shows no bank or its slot is outside that bank's levels.
    if (!shown || slot < 0 || slot >= shown->levelCount) return;
    // keepParticles follows edit, so entering the editor keeps the particles while playing clears
    // them.
    requestLevelStart(edit, false, edit);
    gPlayContext = custom ? PlayContext::CustomLevel : PlayContext::BankLevel;
    bank = shown;
    levelIndex = slot;
    gTutorialStep = 0;
    if (edit) {
        delete gLevelBackup;
        // The editor keeps a copy of the slot's level as the backup, and the previous backup is
        // deleted first.
        gLevelBackup = shown->levels[slot]->clone();
        if (!gDriveOnLeft) gLevelBackup->mirror();  // kept in the stored orientation
    }
}

void Game::startCareerLevel() {
    LevelSelectElement* select = frontEnd.levelSelect;
    // Both the bank index and the level are range-checked before anything changes.
    if (select->bankIndex < 0 || select->bankIndex >= gBuiltInBankCount) return;
    LevelBank* career = gBuiltInBanks[select->bankIndex];
    if (select->selectedLevel < 0 || select->selectedLevel >= career->levelCount) return;
    requestLevelStart(false, false, false);
    bank = career;
    levelIndex = select->selectedLevel;
    gTutorialBubble = nullptr;
    // Only the first six levels of bank 0 have tutorial steps: level n starts at step 11 + 10n, so
    // level 2 starts at step 31, and later levels get 0.
    gTutorialStep = select->bankIndex == 0 && levelIndex < kTutorialLevels
                        ? kFirstTutorialStep + kTutorialStepPerLevel * levelIndex
                        : 0;
    gPlayContext = PlayContext::CareerLevel;
    // The career goes on from here; its next levels are chosen by these.
    levelSelectBank = select->bankIndex;
    levelSelectLevel = levelIndex;
    careerReselectPending = true;
}

void Game::updateFrontEndWidgets(int) {
    // Back from the career, the level select shows the level the career reached.
    if (!careerReselectPending || gLevelStartRequested || gPlayContext != PlayContext::CareerLevel) return;
    careerReselectPending = false;
    frontEnd.levelSelect->select(levelSelectBank, levelSelectLevel);
}

void Game::startTimedGame(bool restart) {
    // Without the timed bank nothing starts.
    if (!gTimedModeBank) return;
    requestLevelStart(false, true, false);
    bank = gTimedModeBank;
    gPlayContext = PlayContext::Timed;
    gShakeMode = 0;
    // A restart only sets level 0 and tutorial step 0; it calls neither startLevel nor sets the
    // difficulty here.
    if (restart) {
        levelIndex = 0;
        gTutorialStep = 0;
    } else {
        gPlaySession.difficulty = gTimedDifficulty;
        // The tutorial level is used only when the tutorial is on and the bank has more levels
        // than its index.
        levelIndex = gTimedTutorialEnabled && gTimedModeBank->levelCount > kTimedTutorialLevel ? kTimedTutorialLevel : 0;
        // The level start picks the tutorial's level by this flag.
        gInTimedTutorial = levelIndex == kTimedTutorialLevel;
        startLevel(true, false);
        gTimedLevelCounter = 0;
        gTutorialStep = gInTimedTutorial ? kFirstTimedTutorialStep : 0;
    }
    // Both paths end by setting timed mode and resetting the session and the placement.
    gTimedMode = true;
    gPlaySession.reset();
    resetPlacement();
}

void Game::handleFrontEndCommand(int code) {
    // Before start-up has made the front end's widgets nothing here can act.
    if (code < First || code > Last || !frontEnd.slotGrid) return;
    switch (code) {
    case PlayBankLevel: startGridLevel(false, false); break;
    case PlayCustomLevel: startGridLevel(true, false); break;
    case EditLevel: startGridLevel(false, true); break;
    case PlayCareerLevel: startCareerLevel(); break;
    case StartTimedMode: startTimedGame(false); break;
    case RestartTimedMode: startTimedGame(true); break;
    case OpenLink1: gamePlatform().requestOpenLink(1); break;
    case OpenLink2: gamePlatform().requestOpenLink(2); break;
    case SetGaugeHalf: gGaugeTarget = 0.5f; break;
    case SetGaugeFull: gGaugeTarget = 1.0f; break;
    case StartMenuTransition: startTransition(*this, kMenuTransition); break;
    case ResetTicker:
        // Each TickerElement among the host's direct children restarts; other children fail the
        // dynamic_cast and are skipped.
        if (GuiElement* host = findGuiElement(kTicker))
            for (GuiElement* c = host->firstChild; c; c = c->nextSibling)
                if (auto* ticker = dynamic_cast<TickerElement*>(c)) ticker->restart();
        break;
    case ShowHighScores: frontEnd.highScorePanel->setDifficulty(gTimedDifficulty); break;
    case Quit:
        gQuitPending = true;
        fadeMusicTo(0.0f);
        break;
    case ResetLevelSelect: frontEnd.levelSelect->select(0, 0); break;
    case SelectNextUncompletedLevel: frontEnd.levelSelect->stepToNextUnfinished(); break;
    case ToggleTimedTutorial:
        gTimedTutorialEnabled = !gTimedTutorialEnabled;
        // The tick mark's visibility follows the flag, and the flag is saved with the settings.
        setVisible(kTimedTutorialTick, gTimedTutorialEnabled != 0);
        FrontEndFlow::keepSettings();
        break;
    case GoBack:
        // With elements 115 and 65 both attached, list 100 runs; otherwise, with element 41
        // attached, lists 155 and then 97 run; with neither, nothing happens.
        if (attached(kGoBackBoth[0]) && attached(kGoBackBoth[1])) {
            runActionList(*this, kGoBackBothList);
        } else if (attached(kGoBackProbe)) {
            runActionList(*this, kGoBackFirstList);
            runActionList(*this, kGoBackSecondList);
        }
        break;
    case ResetProgress:
        // Completion is cleared in the saved settings and in each built-in bank's mask, and the
        // locks are recomputed from the banks afterwards.
        gCompletedLevels.reset();
        FrontEndFlow::keepSettings();
        for (int b = 0; b < gBuiltInBankCount; ++b) {
            gBuiltInBanks[b]->completedMask = 0;
            gBuiltInBanks[b]->updateLevelMasks();
        }
        updateBankLocks(gBuiltInBanks, gBuiltInBankCount);
        break;
    default:
        // The bank-file handler gets the code only when handleBankScreenCommand returns false.
        if (!handleBankScreenCommand(code)) handleBankFileCommand(code);
        break;
    }
}
