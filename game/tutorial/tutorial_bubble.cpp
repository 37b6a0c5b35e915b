// The tutorial bubble on the screen: one at a time, swapped in and out.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"

// Does nothing when no bubble is shown.
void Game::hideTutorialBubble() {
    if (!gTutorialBubble) return;
    if (gTutorialBubble->parent) gTutorialBubble->parent->removeChild(gTutorialBubble);
    gTutorialBubble = nullptr;
}

// The current bubble always goes first, so a tree that is not found leaves no bubble at all. An
// attached bubble is not appended again.
void Game::showTutorialBubble(int tree) {
    hideTutorialBubble();
    GuiElement* bubble = gGuiResources->findElement(tree);
    if (!bubble) return;
    if (!bubble->parent) gGuiRoot->appendChild(bubble);
    gTutorialBubble = bubble;
}

void Game::showTutorialStep(int transition, int bubble, int step) {
    if (Transition* t = gGuiResources->transition(transition)) transitionPlayer->startNow(t);
    showTutorialBubble(bubble);
    gTutorialStep = step;
}
