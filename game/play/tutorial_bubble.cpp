// The tutorial bubble the play code swaps in and out.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/transition.h"
#include "gui/transition_player.h"
#include "game/timed/timed_state.h"
#include "model/board.h"
#include "model/board_types.h"

namespace {
// The timed tutorial's bubbles stand at the top right, away from the car-ports its first steps
// name, which stand at the left edge while cars keep left; mirrored, they go to the top left.
constexpr float kTimedBubbleX = 254.0f;
}  // namespace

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

void Game::placeTimedTutorialBubble() {
    if (!gInTimedTutorial || !gTutorialBubble || isDriveOnLeft()) return;
    GuiElement& bubble = *gTutorialBubble;
    if (bubble.rect.x == kTimedBubbleX) bubble.rect.x = static_cast<float>(kPlayfieldWidth) - kTimedBubbleX - bubble.rect.w;
}
