// The textures and GUI data the board is drawn from, handed to every drawing pass.
#pragma once

#include "game/data/game_data.h"  // kSceneryImageCount, kGameTextureCount

class GuiLookup;
class Texture;

// Game texture slots the board reads besides the car sheets 0..8 (one per car colour).
namespace GameTextureSlot {
inline constexpr int CarPortSheet = 12;
inline constexpr int SprayShopSheet = 13;
inline constexpr int Cursor = 15;
}  // namespace GameTextureSlot

// GUI images drawn by number.
namespace BoardImage {
inline constexpr int GlowPrimer = 0;
inline constexpr int ArrowIcons = 11;
inline constexpr int BoardOverlay = 12;
inline constexpr int Particles = 21;
inline constexpr int Glows = 30;
inline constexpr int BonusCars = 34;
}  // namespace BoardImage

struct BoardArt {
    Texture* tileSheet = nullptr;   // road tiles in 64 x 48 cells, and the body lamps
    Texture* tileShadow = nullptr;  // tile shadows in 32 x 24 cells, laid out like the tiles
    Texture* sceneryImages[kSceneryImageCount] = {};
    Texture* gameTextures[kGameTextureCount] = {};
    GuiLookup* gui = nullptr;       // the numbered images and rectangles

    Texture* image(int index) const;
    // Null when the GUI data lack the rectangle.
    const struct Rect* rect(int index) const;
};
