// The passes that draw a level: board and shadows, decorations in both layers, car-port and
// spray-shop bodies, lamp glows, thumbnails and the editor's outlines. Except the board and
// the thumbnail, every pass draws in board pixels: the caller translates by the board offset.
#pragma once

#include "model/scenery_group.h"

class Backdrop;
class Renderer;
struct BoardArt;
struct Level;

// The groups the decoration pass leaves to the later passes of the same frame.
struct SceneryFrameLists {
    const Level* level = nullptr;
    const SceneryGroup* upper[kSceneryTypeCount] = {};
    int upperCount = 0;
    const SceneryGroup* lamps[kSceneryTypeCount] = {};  // room for every group, so no data overflows it
    int lampCount = 0;
};

// The backdrop (when there is one) over the playfield, then at the board offset the tile
// shadows, decoration and object shadows and the road tiles, mirrored in right drive.
void drawLevelBoard(Renderer& r, const Level& level, const BoardArt& art, Backdrop* backdrop);
// Ground decorations (the caller has the deferred queue on and depth writes off); fills lists.
void drawLevelScenery(Renderer& r, const Level& level, const BoardArt& art, SceneryFrameLists& lists);
// Upper decorations into the deferred queue, to be sorted with the cars.
void drawLevelUpperScenery(Renderer& r, const BoardArt& art, const SceneryFrameLists& lists);
// Car-port and spray-shop bodies at their tiles.
void drawLevelObjects(Renderer& r, const Level& level, const BoardArt& art);
// Additive glows of the lamp decorations; phase cycles the coloured signal lamps (0 to 7).
void drawLevelLampGlows(Renderer& r, const BoardArt& art, const SceneryFrameLists& lists, float phase);
// The level scaled to cells of cw x ch pixels with its board corner at (x, y).
void drawLevelThumbnail(Renderer& r, const Level& level, const BoardArt& art, float x, float y, float cw, float ch);
// A black and red frame around the rectangle; a negative w means one 64 x 48 tile.
void drawTileOutline(Renderer& r, int x, int y, int w, int h);
void drawLevelSceneryOutlines(Renderer& r, const Level& level);
