// Making a level current: the board state points at it, its lanes fill the lane map, it is centred.
#include <algorithm>

#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_centring.h"
#include "model/scenery_catalogue.h"
#include "model/spray_shop.h"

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
    int highestPiece = kBoardRows * kTileScreenHeight;
    for (int i = 0; i < level.carPortCount; ++i)
        highestPiece = std::min(highestPiece, level.carPorts[i]->tileY * kTileScreenHeight);
    for (int i = 0; i < level.sprayShopCount; ++i)
        highestPiece = std::min(highestPiece, level.sprayShops[i]->tileY * kTileScreenHeight);
    const int pieceTop = level.offsetY + highestPiece - kPieceRise;
    if (pieceTop < 0) level.offsetY = std::max(level.offsetY, std::min(level.offsetY - pieceTop, kPieceRise));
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
