// Looking up the numbered GUI images and rectangles of the board art.
#include "game/draw/board_art.h"

#include "gui/gui_lookup.h"
#include "gui/resource_set.h"

// Both lookups answer null when no GUI data is held, as in a default BoardArt.
Texture* BoardArt::image(int index) const { return gui ? gui->image(index) : nullptr; }

const Rect* BoardArt::rect(int index) const { return gui ? gui->rect(index) : nullptr; }

// Copies the holders' pointers as they stand at the call, so art taken before loading holds nulls;
// the holders keep ownership.
BoardArt loadedBoardArt() {
    BoardArt art;
    art.tileSheet = gTileSheet;
    art.tileShadow = gTileShadowTexture;
    for (int i = 0; i < kSceneryImageCount; ++i) art.sceneryImages[i] = gSceneryImages[i];
    for (int i = 0; i < kGameTextureCount; ++i) art.gameTextures[i] = gGameTextures[i];
    art.gui = gGuiResources;
    return art;
}
