// The tutorials' first steps, once their level has zoomed in.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "game/timed/timed_requests.h"
#include "game/timed/timed_state.h"
#include "game/tutorial/tutorial_steps.h"
#include "gui/action_runner.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {
// The transition, bubble and step one career level's tutorial opens with, handed together to
// showTutorialStep.
struct CareerStart {
    int transition;
    int bubble;
    int step;
};

// By level of the first bank.
constexpr CareerStart kCareerStarts[] = {
    {GuiName::TutorialWelcomeIn, GuiName::TutorialWelcomeBubble, TutorialStep::Welcome},
    {GuiName::TutorialGoIn, GuiName::TutorialGoBubble, TutorialStep::Go},
    {GuiName::TutorialHintIn, GuiName::TutorialHintBubble, TutorialStep::HintButton},
    {GuiName::TutorialCarPortIn, GuiName::TutorialCarPortBubble, TutorialStep::CarPorts},
    {GuiName::TutorialMixedColoursIn, GuiName::TutorialMixedColoursBubble, TutorialStep::MixedColours},
    {GuiName::TutorialPaintShopIn, GuiName::TutorialPaintShopBubble, TutorialStep::PaintShop},
};
// Indices into kCareerStarts of the levels that need more than their opening step.
constexpr int kGoLevel = 1;
constexpr int kHintLevel = 2;
constexpr int kMixedColoursLevel = 4;
// Bits 0 and 1 of a level's revealed-hint mask, that is, its first two hints.
constexpr unsigned kFirstTwoHints = 3;

// Finds the current level by pointer among the first built-in bank's levels. Returns -1 when there
// is no bank list, no first bank or no current level, or when the level belongs to another bank.
int firstBankLevelIndex() {
    const LevelBank* first = gBuiltInBanks ? gBuiltInBanks[0] : nullptr;
    if (!first || !gCurrentLevel) return -1;
    for (int i = 0; i < first->levelCount; ++i)
        if (first->levels[i] == gCurrentLevel) return i;
    return -1;
}
}  // namespace

// True only in career play, outside the editor, for the first bank's levels that kCareerStarts
// covers (indices 0 to 5).
bool Game::tutorialTeachesCurrentLevel() const {
    const int level = firstBankLevelIndex();
    return !gTimedMode && !gEditorMode && level >= 0 && level < static_cast<int>(std::size(kCareerStarts));
}

void Game::startTutorial() {
    if (gTimedMode) {
        // Only one level of the timed bank has a tutorial; the others start without one.
        if (levelIndex != kTimedTutorialLevel) return;
        showTutorialStep(GuiName::TimedTutorialWelcomeIn, GuiName::TimedTutorialStartBubble, TutorialStep::TimedWelcome);
        gTutorialDeliveriesLeft = kTimedTutorialDeliveries;
        // Clears every bubble-shown flag, so each timed bubble can be shown once in this run.
        for (bool& shown : gTimedTutorialFlags) shown = false;
        gInTimedTutorial = true;
        // Sets the request timer to the largest 32-bit value.
        gRequestTimerMs = 2147483647;
        return;
    }
    const int level = firstBankLevelIndex();
    // Levels past the table, or outside the first bank, get no tutorial.
    if (level < 0 || level >= static_cast<int>(std::size(kCareerStarts))) return;
    const CareerStart& start = kCareerStarts[level];
    showTutorialStep(start.transition, start.bubble, start.step);
    if (level == kGoLevel) showDriveSidePicture(GuiName::TutorialGoPictureLeft, GuiName::TutorialGoPictureRight);
    if (level == kHintLevel) {
        // The hint count caps the mask. With 3 hints, (1<<3)-1 is 7 and 3&7 reveals hints 0 and 1.
        // With 1 hint, the mask is 1 and only hint 0 is revealed. With 0 hints, nothing is
        // revealed.
        gCurrentLevel->revealedHints |= kFirstTwoHints & ((1u << gCurrentLevel->hintCount) - 1);
        gHintsRevealed = true;
    }
    // The mixed-colours level starts with fast forward off if it was on.
    if (level == kMixedColoursLevel && fastForward) actionRunner->runAction(GuiName::TutorialFastForwardOff);
}
