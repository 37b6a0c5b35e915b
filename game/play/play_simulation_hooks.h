// What the board asks of the game in play: sounds, particles, the wrong-delivery car-port
// and the arrow toolbar's sprites.
#pragma once

#include "model/simulation_hooks.h"

class Game;

class PlaySimulationHooks : public SimulationHooks {
public:
    void carDelivered(Car& car, CarPort& port) override;
    void wrongDelivery(Car& car, CarPort& port) override;
    void playSound(GameSound sound) override;
    void particleBurst(int x, int y, int size, int count, int oddTint, int evenTint) override;
    void particleSparkle(int x, int y, int size, int row, int tint) override;
    void showToolbarArrow(int slot, ArrowPiece& arrow) override;
    void hideToolbarSlot(int slot) override;
    void destroyToolbarElement(GuiElement* element) override;

    Game* game = nullptr;  // told of every delivery, for the timed mode's counts
};

// The slot's arrow image: the slot itself when it is an image, else its first image child.
class ImageElement;
ImageElement* toolbarImage(GuiElement* slot);
// Shows or hides the toolbar sprite of a level arrow (by its index in the level).
void setToolbarSpriteShown(const ArrowPiece& arrow, bool shown);

extern PlaySimulationHooks gPlaySimulationHooks;
