// The tutorial bubble the play code swaps in and out.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"

void Game::hideTutorialBubble() {
    if (!gTutorialBubble) return;
    if (gTutorialBubble->parent) gTutorialBubble->parent->removeChild(gTutorialBubble);
    gTutorialBubble = nullptr;
}

void Game::showTutorialBubble(int tree) {
    hideTutorialBubble();
    GuiElement* bubble = gGuiResources->findElement(tree);
    if (!bubble) return;
    if (!bubble->parent) gGuiRoot->appendChild(bubble);
    gTutorialBubble = bubble;
}
