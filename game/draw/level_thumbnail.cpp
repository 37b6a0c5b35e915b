// A level drawn small: its tiles, car-ports and spray-shops scaled into cells of any size.
#include <utility>

#include "game/draw/board_art.h"
#include "game/draw/level_drawing.h"
#include "game/draw/object_drawing.h"
#include "model/board.h"
#include "model/level.h"
#include "render/renderer.h"
#include "render/texture.h"

namespace {
void setSmoothing(const BoardArt& art, int on) {
    Texture* scaled[] = {art.tileSheet, art.gameTextures[GameTexture::CarPortSprites],
                         art.gameTextures[GameTexture::SprayShopSprites]};
    for (Texture* t : scaled)
        if (t) t->linearFilter = on;
}
}  // namespace

void drawLevelThumbnail(Renderer& r, const Level& level, const BoardArt& art, float x, float y, float cw, float ch) {
    setSmoothing(art, 1);
    const float ox = x + float(static_cast<int>(float(level.offsetX) * cw / kTileUnits));
    const float oy = y + float(static_cast<int>(float(level.offsetY) * ch / kTileScreenHeight));
    if (art.tileSheet)
        for (int row = 0; row < kBoardRows; ++row)
            for (int col = 0; col < kBoardColumns; ++col) {
                const TileCode c = level.tiles[row * kBoardColumns + col];
                if (c == kTileEmpty || c > kHighestTileCode) continue;
                const float cx = float(((c - 1) & 3) * kTileUnits), cy = float(((c - 1) >> 2) * kTileScreenHeight);
                // Mirrored as on the full board, within the cell's own texels on every renderer: a
                // cell reaching one texel into its neighbour shows that neighbour's kerb as a seam
                // once smoothed and scaled down.
                float u1 = cx, u2 = cx + kTileUnits;
                if (!gDriveOnLeft) std::swap(u1, u2);
                const float X = ox + float(col) * cw, Y = oy + float(row) * ch;
                r.drawSprite(art.tileSheet, X, Y, X + cw, Y + ch, u1, cy, u2, cy + kTileScreenHeight);
            }
    for (int i = 0; i < level.carPortCount; ++i) drawCarPortThumbnail(r, *level.carPorts[i], art, ox, oy, cw, ch);
    for (int i = 0; i < level.sprayShopCount; ++i)
        drawSprayShopThumbnail(r, *level.sprayShops[i], art, ox, oy, cw, ch);
    setSmoothing(art, 0);
}
