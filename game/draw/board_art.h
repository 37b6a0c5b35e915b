// The textures and GUI data the board is drawn from, handed to every drawing pass.
#pragma once

#include "game/data/game_data.h"
#include "render/render_types.h"

class GuiLookup;

struct BoardArt {
    Texture* tileSheet = nullptr;   // road tiles in 64 x 48 cells, and the body lamps
    Texture* tileShadow = nullptr;  // tile shadows in 32 x 24 cells, laid out like the tiles
    Texture* sceneryImages[kSceneryImageCount] = {};
    Texture* gameTextures[kGameTextureCount] = {};
    GuiLookup* gui = nullptr;       // the numbered images and rectangles

    Texture* image(int index) const;
    // Null when the GUI data lack the rectangle.
    const Rect* rect(int index) const;
};

// The art as the game data loaded it.
BoardArt loadedBoardArt();
