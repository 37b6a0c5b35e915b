// The tutorial bubble the play code swaps in and out.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/tutorial/tutorial_steps.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/transition.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/board_types.h"

void Game::hideTutorialBubble() {
    if (!gTutorialBubble) return;
    // A bubble still sliding in would be put back on the screen by its transition, untracked.
    for (int i = 0; i < gGuiResources->transitions.count(); ++i) {
        Transition* t = gGuiResources->transitions.at(i);
        if (!t || !transitionPlayer->isPlaying(t)) continue;
        for (const auto& track : t->tracks)
            if (track->element == gTutorialBubble) {
                transitionPlayer->stop(t);
                break;
            }
    }
    if (gTutorialBubble->parent) gTutorialBubble->parent->removeChild(gTutorialBubble);
    gTutorialBubble = nullptr;
}

void Game::showTutorialBubble(int tree) {
    GuiElement* bubble = gGuiResources->findElement(tree);
    if (bubble && bubble == gTutorialBubble) return;  // its transition is already on the way
    hideTutorialBubble();
    if (!bubble) return;
    if (!bubble->parent) gGuiRoot->appendChild(bubble);
    gTutorialBubble = bubble;
}

// The interface data place each tutorial bubble on the board as it lies for cars keeping left,
// clear of the pieces; when the cars keep right the board is mirrored, and so is the bubble.
// The bank-completion bubbles belong with the popup and stay where they are.
void Game::placeTutorialBubble() {
    if (!gTutorialBubble || isDriveOnLeft() || gTutorialStep <= 0 || gTutorialStep == TutorialStep::BankCompleted)
        return;
    GuiElement& bubble = *gTutorialBubble;
    if (&bubble == mirroredBubble && bubble.rect.x == mirroredBubbleX) return;
    bubble.rect.x = static_cast<float>(kPlayfieldWidth) - bubble.rect.x - bubble.rect.w;
    mirroredBubble = &bubble;
    mirroredBubbleX = bubble.rect.x;
}
