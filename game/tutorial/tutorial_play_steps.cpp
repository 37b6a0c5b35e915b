// The tutorial steps that play moves on: the coloured-arrow timer, and the timed tutorial's
// third delivery.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "game/timed/timed_state.h"
#include "game/tutorial/tutorial_steps.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"

void Game::updateTutorialTimer(int ms) {
    if (gTutorialStep != TutorialStep::ColourArrows) return;
    if (gGameState != GameState::Planning && gGameState != GameState::Running) return;
    if (gTutorialTimer <= 0) return;
    gTutorialTimer -= ms;
    if (gTutorialTimer >= 1) return;
    showTutorialStep(GuiName::TutorialFastForwardIn, GuiName::TutorialFastForwardBubble, TutorialStep::FastForward);
}

// The third delivery of the hand-primed request opens the bubble whose button starts the
// tutorial's own requests. It has a transition, bubble and step of its own, so that the first
// wrong delivery (which opens its own bubble at step 151) can never be taken for it.
void Game::onTimedTutorialDelivery() {
    if (!gInTimedTutorial || gTutorialDeliveriesLeft <= 0) return;
    if (--gTutorialDeliveriesLeft > 0 || gTimedTutorialFlags[kDeliveriesStepFlag]) return;
    gTimedTutorialFlags[kDeliveriesStepFlag] = true;
    showTutorialStep(GuiName::TimedTutorialDeliveredIn, GuiName::TimedTutorialDeliveredBubble, TutorialStep::TimedDelivered);
}
