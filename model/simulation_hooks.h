// What the simulation asks of the game above it: scoring, sounds, particles, the arrow toolbar.
#pragma once

struct ArrowPiece;
struct Car;
struct CarPort;
class GuiElement;

enum class GameSound { CarDelivered = 401, WrongDelivery = 402, SprayShopRepaint = 403 };

// Every call is made on the game thread inside the fixed update. The defaults do nothing,
// which is what a headless board needs.
class SimulationHooks {
public:
    virtual ~SimulationHooks() = default;
    // Called before the car is released, while its fields are valid.
    virtual void carDelivered(Car& car, CarPort& port) {}
    virtual void wrongDelivery(Car& car, CarPort& port) {}
    virtual void playSound(GameSound sound) {}
    virtual void particleBurst(int x, int y, int size, int count, int oddTint, int evenTint) {}
    virtual void particleSparkle(int x, int y, int size, int row, int tint) {}
    // Toolbar slot 0..15 shows the arrow: the hook makes the slot and its image visible, sets
    // the image's source cell for the arrow's direction and colour set, and stores the image
    // in arrow.spriteElement.
    virtual void showToolbarArrow(int slot, ArrowPiece& arrow) {}
    virtual void hideToolbarSlot(int slot) {}
    virtual void destroyToolbarElement(GuiElement* element) {}
};

// Never null; installing null restores the silent defaults.
SimulationHooks& simulationHooks();
void setSimulationHooks(SimulationHooks* hooks);
