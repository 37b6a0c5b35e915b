// TiledImage: dirty marking and area-weighted resampling into tiles.
#include "render/tiled_image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "render/texture.h"

void TiledImage::markDirty() {
    // Null tiles are skipped, as is the whole loop when the tile array is null.
    for (int i = 0; i < tileCount; ++i)
        if (tiles && tiles[i]) tiles[i]->dirty = 1;
}

namespace {
// Weighted average of the source pixels under [x0, x1) x [y0, y1), truncated per byte.
RgbaPixel averageArea(const unsigned char* rgba, size_t pitchBytes, int width, int height, double x0, double x1,
                      double y0, double y1) {
    // A box filter in which each source pixel counts by how much of it lies inside the rectangle:
    // for x over [0.5, 2) within one row, pixel 0 weighs 0.5 and pixel 1 weighs 1, giving (0.5 *
    // p0 + p1) / 1.5.
    double sum[4] = {0, 0, 0, 0};
    double total = 0;
    // The far ends are clamped to the source size, and the start is the truncated near edge.
    const int xEnd = std::min(width, int(std::ceil(x1)));
    const int yEnd = std::min(height, int(std::ceil(y1)));
    for (int sy = int(y0); sy < yEnd; ++sy) {
        const double wy = std::min(y1, sy + 1.0) - std::max(y0, double(sy));
        for (int sx = int(x0); sx < xEnd; ++sx) {
            const double w = wy * (std::min(x1, sx + 1.0) - std::max(x0, double(sx)));
            const unsigned char* p = rgba + size_t(sy) * pitchBytes + size_t(sx) * 4;
            for (int k = 0; k < 4; ++k) sum[k] += w * p[k];
            total += w;
        }
    }
    // An area with no overlap gives transparent black rather than dividing by zero.
    if (total <= 0) return {0, 0, 0, 0};
    return {uint8_t(sum[0] / total), uint8_t(sum[1] / total), uint8_t(sum[2] / total), uint8_t(sum[3] / total)};
}
}  // namespace

void resampleIntoTiles(const unsigned char* rgba, int width, int height, TiledImage* tiled, int sourcePitch,
                       int targetPitch) {
    if (!rgba || !tiled || !tiled->tiles || width <= 0 || height <= 0 || tiled->tileWidth <= 0 ||
        tiled->tileHeight <= 0 || tiled->tilesPerRow <= 0)
        return;
    // A source pitch of 0 means rows are packed at the image width, 4 bytes per pixel.
    const size_t pitchBytes = size_t(sourcePitch ? sourcePitch : width) * 4;
    const int targetWidth = targetPitch ? targetPitch : tiled->width;
    // The sign of the tiled height only selects the row order; the magnitude is the number of
    // target rows.
    const int targetHeight = std::abs(tiled->height);
    if (targetWidth <= 0 || targetHeight <= 0) return;
    for (int i = 0; i < targetHeight; ++i) {
        // Target row i covers source rows [i * height / targetHeight, (i + 1) * height /
        // targetHeight); shrinking 960 rows to 480, row 1 takes [2, 4).
        const double y0 = double(i) * height / targetHeight, y1 = double(i + 1) * height / targetHeight;
        // Bottom-up storage flips rows: with a height of -480, target row 0 is written to row 479.
        const int row = tiled->height < 0 ? targetHeight - 1 - i : i;
        for (int j = 0; j < targetWidth; ++j) {
            // With tiles of 256 x 256 and 3 per row, pixel (600, 300) falls in tile column 2 and
            // tile row 1, so it goes to tile 5.
            const int tile = (row / tiled->tileHeight) * tiled->tilesPerRow + j / tiled->tileWidth;
            // Columns beyond the tile grid, indices beyond tileCount and missing tiles are skipped
            // rather than written.
            if (j / tiled->tileWidth >= tiled->tilesPerRow || tile >= tiled->tileCount || !tiled->tiles[tile])
                continue;
            const double x0 = double(j) * width / targetWidth, x1 = double(j + 1) * width / targetWidth;
            Texture* target = tiled->tiles[tile];
            // The position within the tile is the remainder after the tile grid division.
            target->setPixel(j % tiled->tileWidth, row % tiled->tileHeight,
                             averageArea(rgba, pitchBytes, width, height, x0, x1, y0, y1));
            target->dirty = 1;
        }
    }
}
