// Making a level current: the board state points at it, its lanes fill the lane map, it is centred.
#include <algorithm>

#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_centring.h"
#include "model/scenery_catalogue.h"
#include "model/spray_shop.h"

namespace {
// How far the pictures of the pieces reach past their tiles, in board pixels: a car-port's
// body rises above its tile and its front edge ends a row below it; a spray-shop's
// strip is wider than its tile, and its height depends on the road it stands on.
struct Reach {
    int left, up, right, down;
};
constexpr Reach kCarPortReach{0, 8, 0, 1};
constexpr Reach kEastWestShopReach{16, 17, 15, 0}, kNorthSouthShopReach{16, 5, 15, 4};

// The board pixels the pieces cover, from the first to one past the last.
struct Span {
    int x0 = kBoardColumns * kTileUnits, y0 = kBoardRows * kTileScreenHeight, x1 = 0, y1 = 0;
    void add(int tileX, int tileY, const Reach& r) {
        x0 = std::min(x0, tileX * kTileUnits - r.left);
        x1 = std::max(x1, (tileX + 1) * kTileUnits + r.right);
        y0 = std::min(y0, tileY * kTileScreenHeight - r.up);
        y1 = std::max(y1, (tileY + 1) * kTileScreenHeight + r.down);
    }
};

Span piecesSpan(const Level& level) {
    Span s;
    for (int i = 0; i < level.carPortCount; ++i) s.add(level.carPorts[i]->tileX, level.carPorts[i]->tileY, kCarPortReach);
    for (int i = 0; i < level.sprayShopCount; ++i) {
        const SprayShop& shop = *level.sprayShops[i];
        const bool eastWestRoad = shop.direction == Direction::North || shop.direction == Direction::South;
        s.add(shop.tileX, shop.tileY, eastWestRoad ? kEastWestShopReach : kNorthSouthShopReach);
    }
    return s;
}

int clampedBetween(int wanted, int lowest, int highest) {
    return lowest > highest ? wanted : std::clamp(wanted, lowest, highest);
}
}  // namespace

int offsetXShowingPieces(const Level& level, int wantedX) {
    const Span s = piecesSpan(level);
    return s.x1 == 0 ? wantedX : clampedBetween(wantedX, -s.x0, kPlayfieldWidth - s.x1);
}

int offsetYShowingPieces(const Level& level, int wantedY) {
    const Span s = piecesSpan(level);
    return s.y1 == 0 ? wantedY : clampedBetween(wantedY, -s.y0, kArrowBarTop - s.y1);
}

void centreLevel(Level& level, int extraY) {
    constexpr int kNoBound = 100;
    int minX = kNoBound * kTileUnits, minY = kNoBound * kTileScreenHeight;
    int maxX = -kNoBound * kTileUnits, maxY = -kNoBound * kTileScreenHeight;
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            if (level.tiles[r * kBoardColumns + c] == kTileEmpty) continue;
            minX = std::min(minX, c * kTileUnits);
            maxX = std::max(maxX, c * kTileUnits + kTileUnits);
            minY = std::min(minY, r * kTileScreenHeight);
            maxY = std::max(maxY, r * kTileScreenHeight + kTileScreenHeight);
        }
    for (int g = 0; g < level.sceneryGroupCount; ++g) {
        const SceneryGroup& group = *level.sceneryGroups[g];
        const SceneryType& type = gSceneryTypes[group.type];
        for (int i = 0; i < group.count; ++i) {
            const int x = std::abs(static_cast<int>(group.points[i].x));
            const int y = group.points[i].y;
            const int halfW = static_cast<int>(type.w) / 2;
            minX = std::min(minX, x - halfW);
            maxX = std::max(maxX, x + halfW);
            minY = std::min(minY, y - static_cast<int>(type.h));
            maxY = std::max(maxY, y);
        }
    }
    level.offsetX = ((minX - maxX + kPlayfieldWidth) >> 1) - minX;
    level.offsetY = ((minY - maxY + kPlayfieldHeight) >> 1) - minY + extraY;
    level.offsetX = offsetXShowingPieces(level, level.offsetX);
    level.offsetY = offsetYShowingPieces(level, level.offsetY);
    gBoardOffsetX = level.offsetX;
    gBoardOffsetY = level.offsetY;
}

void setCurrentLevel(Level* level, bool returnArrows) {
    // Arrows of another level must not stay in the grid (they may be freed with their level);
    // the new level's own placed arrows take their tiles.
    if (level != gCurrentLevel) {
        for (int i = 0; i < kTileCount; ++i) gObjectGrid[i] = nullptr;
        for (int i = 0; i < level->arrowCount; ++i) {
            ArrowPiece& arrow = *level->arrows[i];
            if (arrow.tileX < kBoardColumns && arrow.tileY < kBoardRows)
                gObjectGrid[arrow.tileY * kBoardColumns + arrow.tileX] = &arrow;
        }
    }
    gCurrentLevel = level;
    gTileCodes = level->tiles;
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            const LaneMask* block = gLaneTable + 16 * level->tiles[r * kBoardColumns + c];
            for (int i = 0; i < kSubCellsPerTile; ++i)
                for (int j = 0; j < kSubCellsPerTile; ++j)
                    gLaneMap[laneCellIndex(4 * c + j, 4 * r + i)] = block[4 * i + j];
        }
    centreLevel(*level, kCurrentLevelExtraOffsetY);
    gCarPortCount = level->carPortCount;
    gCarPorts = level->carPorts;
    gSprayShopCount = level->sprayShopCount;
    gSprayShops = level->sprayShops;
    gArrowCount = level->arrowCount;
    gArrows = level->arrows;
    level->revealedHints = 0;
    resetBoard(returnArrows);
}

void releaseCurrentLevel(const Level* level) {
    if (!level || level != gCurrentLevel) return;
    if (gObjectGrid)
        for (int i = 0; i < kTileCount; ++i) gObjectGrid[i] = nullptr;
    clearCurrentLevelPointers();
}
