// A tutorial step shown: its transition, its bubble and its number; and the drive-side
// pictures some bubbles carry.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/board.h"

void Game::showTutorialStep(int transition, int bubble, int step) {
    if (Transition* t = gGuiResources->transition(transition)) transitionPlayer->startNow(t);
    showTutorialBubble(bubble);
    gTutorialStep = step;
}

void Game::showDriveSidePicture(int left, int right) {
    GuiElement* shown = gGuiResources->findElement(gDriveOnLeft ? left : right);
    GuiElement* hidden = gGuiResources->findElement(gDriveOnLeft ? right : left);
    if (shown) shown->flags |= ElementFlag::Visible;
    if (hidden) hidden->flags &= ~ElementFlag::Visible;
}
