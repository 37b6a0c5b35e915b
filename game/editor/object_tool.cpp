// The object tool: car-ports or spray-shops with a direction, and its icon.
#include "game/data/game_data.h"
#include "game/draw/board_art.h"
#include "game/draw/object_drawing.h"
#include "game/editor/editor_tool.h"
#include "model/board.h"
#include "render/renderer.h"

namespace {
// Spray-shops stand either east-west or north-south: each turn flips between the two.
uint8_t turnedSprayShop(uint8_t d) {
    return d == Direction::East || d == Direction::West ? Direction::North : Direction::West;
}
}  // namespace

void ObjectTool::rotateBack() {
    if (!carPortMode) {
        direction = turnedSprayShop(direction);
        return;
    }
    direction = (direction + 1) % 4;
    carPortTemplate.direction = direction;
}

void ObjectTool::rotateForward() {
    if (!carPortMode) {
        direction = turnedSprayShop(direction);
        return;
    }
    direction = (direction + 3) % 4;
    carPortTemplate.direction = direction;
}

void ObjectTool::draw(Renderer& r, const Rect& box) const {
    if (!gTileSheet) return;
    // Car-ports sit on the dead end that opens their way; spray-shops on a straight road.
    // A shop facing north or south stands on an east-west road.
    const bool eastWestRoad = direction == Direction::North || direction == Direction::South;
    const int code = carPortMode     ? kTileCarPortNorth + (direction + 1) % 4
                     : eastWestRoad ? kTileStraightEastWest
                                    : kTileStraightNorthSouth;
    const float cx = float(((code - 1) & 3) * kTileUnits), cy = float(((code - 1) >> 2) * kTileScreenHeight);
    const Rect d = fitRectKeepAspect(box, kTileUnits, kTileScreenHeight);
    r.drawSprite(gTileSheet, d.x, d.y, d.x + d.w, d.y + d.h, cx, cy, cx + kTileUnits, cy + kTileScreenHeight);
    BoardArt art;
    art.tileSheet = gTileSheet;
    for (int i = 0; i < kGameTextureCount; ++i) art.gameTextures[i] = gGameTextures[i];
    if (carPortMode) {
        CarPort port;
        port.direction = direction;
        port.tileX = port.tileY = 0;
        drawCarPortThumbnail(r, port, art, d.x, d.y, d.w, d.h);
    } else {
        SprayShop shop;
        shop.direction = direction;
        shop.tileX = shop.tileY = 0;
        drawSprayShopThumbnail(r, shop, art, d.x, d.y, d.w, d.h);
    }
}
