// The game's answers to the board: sounds, particles, the spotlight's car-port, and the arrow
// toolbar, whose slot k shows arrow k in its cell of the arrow sheet (32 x direction,
// 32 x (colour set - 1)).
#include "game/play/play_simulation_hooks.h"

#include "game/core/game.h"
#include "game/core/game_particles.h"
#include "game/effects/particle_system.h"
#include "game/play/play_sounds.h"
#include "game/play/puzzle_globals.h"
#include "game/timed/spotlight.h"
#include "gui/gui_element.h"
#include "gui/image_element.h"
#include "model/arrow_piece.h"
#include "model/board.h"

PlaySimulationHooks gPlaySimulationHooks;

namespace {
constexpr float kArrowCell = 32.0f;

void setShown(GuiElement* e, bool shown) {
    if (shown) e->flags |= ElementFlag::Visible;
    else e->flags &= ~ElementFlag::Visible;
}
}  // namespace

ImageElement* toolbarImage(GuiElement* slot) {
    if (!slot) return nullptr;
    if (auto* image = dynamic_cast<ImageElement*>(slot)) return image;
    for (GuiElement* c = slot->firstChild; c; c = c->nextSibling)
        if (auto* image = dynamic_cast<ImageElement*>(c)) return image;
    return nullptr;
}

void setToolbarSpriteShown(const ArrowPiece& arrow, bool shown) {
    if (arrow.spriteElement) setShown(arrow.spriteElement, shown);
}

void PlaySimulationHooks::carDelivered(Car& car, CarPort& port) {
    if (game) game->onCarDelivered(car, port);
}

void PlaySimulationHooks::wrongDelivery(Car& car, CarPort& port) {
    gSpotlightPort = &port;
    if (game) game->onWrongDelivery(car, port);
}

void PlaySimulationHooks::playSound(GameSound sound) { playBoardSound(static_cast<int>(sound)); }

void PlaySimulationHooks::particleBurst(int x, int y, int size, int count, int oddTint, int evenTint) {
    if (gParticles) gParticles->burst(x, y, size, count, oddTint, evenTint);
}

void PlaySimulationHooks::particleSparkle(int x, int y, int size, int row, int tint) {
    if (gParticles) gParticles->emitSparkle(x, y, size, row, tint);
}

// The slot is shown; its sprite only while the arrow lies neither on the board nor on the
// cursor (the slot may be the sprite itself, so the sprite is set after it): a drive-side
// switch with arrows placed keeps them out of the toolbar.
void PlaySimulationHooks::showToolbarArrow(int slot, ArrowPiece& arrow) {
    if (slot < 0 || slot >= kArrowToolbarSlots || !gArrowToolbar) return;
    GuiElement* element = gArrowToolbar[slot];
    ImageElement* image = toolbarImage(element);
    if (!element || !image) return;
    setShown(element, true);
    setShown(image, !arrow.isPlaced() && &arrow != gCarriedArrow);
    image->sourceRect = Rect{kArrowCell * float(arrow.direction & 3), kArrowCell * float(arrow.colourSet - 1),
                             kArrowCell, kArrowCell};
    arrow.spriteElement = image;
}

void PlaySimulationHooks::hideToolbarSlot(int slot) {
    if (slot < 0 || slot >= kArrowToolbarSlots || !gArrowToolbar || !gArrowToolbar[slot]) return;
    setShown(gArrowToolbar[slot], false);
}

void PlaySimulationHooks::destroyToolbarElement(GuiElement* element) {
    if (element->parent) element->parent->removeChild(element);
    delete element;
}
