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

// The third delivery, once the arrows' bubble has started the requests, opens a bubble of its
// own through a transition and at a step of its own (the step no other rule reaches), so that
// neither the start's bubble nor the first wrong delivery's transition and step (110, 151) is
// taken for it: each timed tutorial bubble is shown at one moment only.
void Game::onTimedTutorialDelivery() {
    if (!gInTimedTutorial || gTutorialDeliveriesLeft <= 0) return;
    if (--gTutorialDeliveriesLeft > 0 || gTimedTutorialFlags[kDeliveriesStepFlag]) return;
    gTimedTutorialFlags[kDeliveriesStepFlag] = true;
    showTutorialStep(GuiName::TimedTutorialDeliveredIn, GuiName::TimedTutorialDeliveredBubble, TutorialStep::TimedDelivered);
}
