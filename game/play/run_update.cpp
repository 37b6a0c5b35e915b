// One simulation step of a puzzle run: shake, spotlight, ticks, the cars, and the outcome
// (gridlock, win, or loss by wrong deliveries).
#include "core/crt_random.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "game/play/play_songs.h"
#include "game/play/puzzle_globals.h"
#include "game/timed/spotlight.h"
#include "game/tutorial/tutorial_steps.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/spray_shop.h"

namespace {
// Compared with the level's rating; in the editor a strict level still waits for every car before
// it loses.
constexpr int kStrictRating = 7;  // from this rating the first wrong delivery loses, after the spotlight
// These two values together mark the tutorial's last win; winRun then moves the tutorial to
// kTutorialAfterFinaleStep, and a bank completed at that step gets only the banner, without the
// bubble.
constexpr int kTutorialFinaleStep = 62;
constexpr int kTutorialFinaleLevel = 5;
constexpr int kTutorialAfterFinaleStep = 63;
constexpr int kTutorialBankCompletedStep = 71;
constexpr const char* kCustomLevelsWonText = "Every level in it is won.";

// For a crtRand value r this is 8 - r/32768*16, truncated toward zero: r = 0 gives 8, r = 16384
// gives 0, r = 24576 gives -4.
int shakeJitter() { return static_cast<int>(8.0f - float(crtRand()) / 32768.0f * 16.0f); }

// The career bank's place among the built-in banks (the completion texts go by it).
int builtInBankIndex(const LevelBank* bank) {
    // Bounded by both counts so the result always indexes gBankCompletionTexts; a bank that is not
    // found gets text 0.
    for (int b = 0; b < gBuiltInBankCount && b < kBankCompletionTextCount; ++b)
        if (gBuiltInBanks[b] == bank) return b;
    return 0;
}

bool allBuiltInBanksCompleted() {
    for (int b = 0; b < gBuiltInBankCount; ++b)
        if (gBuiltInBanks[b]->unlockedMask == 0 || !gBuiltInBanks[b]->isCompleted()) return false;
    return true;
}
}  // namespace

void Game::updateRun(int ms) {
    // In shake mode 2 each update puts the board at a fresh random offset around gShakeOrigin, one
    // draw per axis.
    if (gShakeMode == 2) {
        gBoardOffsetX = gShakeOrigin[0] - shakeJitter();
        gBoardOffsetY = gShakeOrigin[1] - shakeJitter();
    }
    // Its result is kept for the strict-loss check further down.
    const bool spotlightDone = updateSpotlight(ms, fastForward);
    for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->tick(ms, true);
    for (int i = 0; i < gSprayShopCount; ++i) gSprayShops[i]->tick(ms);
    // Once the run is won or lost, ports and shops keep ticking, but cars stop moving and no
    // outcome is checked again, so each ending transition and song starts once.
    if (runResult != 0) return;
    // The tutorial's stop step waits for its reader: the run ends only by Stop.
    const bool waitsForStop = gTutorialStep == TutorialStep::Stop;

    const bool moved = stepCarsOldestFirst(ms);
    // The gridlock timer adds up only over consecutive updates where cars exist and none moves.
    // Any movement, or an empty board, resets it. With 20 ms updates the run is lost after
    // kGridlockMs / 20 such updates in a row.
    if (gActiveCars && !moved && !waitsForStop) {
        if (gGridlockTimer < kGridlockMs) {
            gGridlockTimer += ms;
            if (gGridlockTimer >= kGridlockMs) {
                runResult = -1;
                transitionPlayer->startNow(gGuiResources->transition(GuiName::GridlockIn));
                playSongOnce(PlaySong::LevelFailed);
                return;
            }
        }
    } else {
        gGridlockTimer = 0;
    }

    // The win is checked before the wrong deliveries, so a run whose delivered count reaches the
    // number to send always wins.
    if (gCarsDelivered == gCarsToSend) {
        winRun();
        return;
    }
    if (gCarsMisdelivered == 0 || waitsForStop) return;
    const bool strict = gCurrentLevel && gCurrentLevel->rating >= kStrictRating;
    const bool allArrived = gCarsDelivered + gCarsMisdelivered == gCarsToSend;
    // Example with 10 cars to send, 3 delivered and 1 misdelivered. At rating 5 this returns and
    // waits for 9 + 1 arrivals. At rating 7 outside the editor it goes on to the spotlight at
    // once.
    if ((!strict || gEditorMode) && !allArrived) return;
    // Strict case: this update starts the spotlight and returns. The loss comes on an update where
    // updateSpotlight reports it done.
    if (strict && !spotlightDone) {
        startSpotlight();
        return;
    }
    playSongOnce(PlaySong::LevelFailed);
    runResult = -1;
    transitionPlayer->startNow(gGuiResources->transition(gEditorMode ? GuiName::EditorTestFailedIn : GuiName::LevelFailedIn));
}

// The bank-completion banner and bubble, with the bank's name and the text given.
void Game::showBankCompleted(const char* text) {
    transitionPlayer->startNow(gGuiResources->transition(GuiName::BankCompletedIn));
    transitionPlayer->startNow(gGuiResources->transition(GuiName::BankCompletedBubbleIn));
    showTutorialBubble(GuiName::BankCompletedBubble);
    // A missing element, or one that is not a text element, is skipped.
    if (auto* name = dynamic_cast<TextElement*>(gGuiResources->findElement(GuiName::BankCompletedName)))
        name->setText(bank->name.text(), true);
    if (auto* line = dynamic_cast<TextElement*>(gGuiResources->findElement(GuiName::BankCompletedText)))
        line->setText(text, false);
    // Whatever tutorial step was running is replaced by the bank-completed step.
    gTutorialStep = kTutorialBankCompletedStep;
}

void Game::winRun() {
    playSongOnce(PlaySong::LevelCompleted);
    runResult = 1;
    // Hidden first, so the finale bubble or a completion bubble shown below replaces any running
    // one.
    hideTutorialBubble();
    if (gTutorialStep == kTutorialFinaleStep && levelIndex == kTutorialFinaleLevel) {
        transitionPlayer->startNow(gGuiResources->transition(GuiName::TutorialFinaleIn));
        showTutorialBubble(GuiName::TutorialFinaleBubble);
        gTutorialStep = kTutorialAfterFinaleStep;
    }
    int closing = GuiName::LevelCompleteIn;
    const uint32_t bit = 1u << levelIndex;
    // The completion set as it will be after this win.
    const uint32_t mask = gStartCompletedMask | bit;
    // For example, levelCount 3 gives 0b111. With a start mask of 0b011 and levelIndex 2, mask is
    // 0b111 and this is the first completion. Replaying level 0 from 0b111 also gives a full mask,
    // but the bit was already set, so it is not.
    const uint32_t fullMask = bank ? (1u << bank->levelCount) - 1 : 0;
    if (gEditorMode) {
        closing = gGameConstants[GameConstant::EditorTestWonTransition];
    } else if (gPlayContext == PlayContext::CareerLevel && bank && mask == fullMask &&
               !(gStartCompletedMask & bit)) {
        // This win completes a career bank for the first time.
        const uint32_t before = bank->completedMask;
        // Set so that allBuiltInBanksCompleted sees this bank as done. On the all-banks path it
        // keeps this value, and no closing transition starts.
        bank->completedMask = mask;
        if (allBuiltInBanksCompleted()) {
            transitionPlayer->startNow(gGuiResources->transition(GuiName::BankCompletedIn));
            transitionPlayer->startNow(gGuiResources->transition(GuiName::AllBanksCompletedIn));
            showTutorialBubble(GuiName::AllBanksCompletedBubble);
            return;
        }
        bank->completedMask = before;
        // At the after-finale step the finale bubble stays, so only the banner plays.
        if (gTutorialStep != kTutorialAfterFinaleStep) showBankCompleted(gBankCompletionTexts[builtInBankIndex(bank)]);
        else transitionPlayer->startNow(gGuiResources->transition(GuiName::BankCompletedIn));
        closing = GuiName::BankCompletedClose;
    } else if (gPlayContext == PlayContext::CustomLevel && bank == gCustomBank &&
               !customLevelsAllWon(*bank, gStartCompletedMask) && customLevelsAllWon(*bank, mask)) {
        showBankCompleted(kCustomLevelsWonText);
        closing = GuiName::BankCompletedClose;
    }
    transitionPlayer->startNow(gGuiResources->transition(closing));
}
