// What the game's widgets take from the rest of the game: sounds, the drawing of board
// objects and level thumbnails, the game-wide pulse, the emergency colour and the keeping of
// the settings. The game installs them at init; a hook left null does nothing, so widgets run
// alone in tests.
#pragma once

#include "render/render_types.h"

class Renderer;
struct CarPort;
struct Level;
struct SprayShop;

struct WidgetHooks {
    void (*playSound)(int archiveEntry) = nullptr;  // once, not looping
    void (*drawCarPortBody)(Renderer& r, const CarPort& port, int x, int y, float depth) = nullptr;
    // The shop's body and then its overlay.
    void (*drawSprayShop)(Renderer& r, const SprayShop& shop, int x, int y, float depth) = nullptr;
    void (*drawLevelThumbnail)(Renderer& r, const Level& level, int x, int y, int cellW, int cellH) = nullptr;
    const float* pulse = nullptr;           // 0 to 1 and back over a second
    ArgbColour* emergencyColour = nullptr;  // the colour table's emergency entry
    void (*keepSettings)() = nullptr;       // the game settings written to the registry
};

extern WidgetHooks gWidgetHooks;

// Archive entries of the widgets' sounds.
inline constexpr int kClickSound = 400;
inline constexpr int kTypingSoundA = 405;
inline constexpr int kTypingSoundB = 406;

void playWidgetSound(int archiveEntry);
void playClickSound();
void playTypingSound();  // one of the two typing sounds, chosen at random
float widgetPulse();
// A setting the player chose in a widget, kept at once: the game may end with nothing else kept.
void keepChosenSetting();
