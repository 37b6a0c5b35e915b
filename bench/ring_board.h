// The benchmarks' busy board: three rings one inside the other round the board (8 x 9, 6 x 7
// and 4 x 5 tiles), the 2 x 3 tiles in the middle left to the caller, and cars set going on
// their lanes so that they drive round for ever.
//
// A car holds two lane cells, the one it stands in and the one it drives into (or came from),
// so a lane loop of n cells jams once it carries n / 2 cars; the rings' six loops keep about
// 240 cars moving.
#pragma once

#include <algorithm>
#include <vector>

#include "model/board.h"
#include "model/board_types.h"
#include "model/car.h"

inline constexpr int kRingCount = 3;

// Straight roads (codes 1, 2) and bends (3 to 6) in the stored orientation.
inline void layRings(TileCode* tiles) {
    for (int k = 0; k < kRingCount; ++k) {
        const int left = k, right = kBoardColumns - 1 - k, top = k, bottom = kBoardRows - 1 - k;
        for (int x = left + 1; x < right; ++x) tiles[top * kBoardColumns + x] = tiles[bottom * kBoardColumns + x] = 2;
        for (int y = top + 1; y < bottom; ++y) tiles[y * kBoardColumns + left] = tiles[y * kBoardColumns + right] = 1;
        tiles[top * kBoardColumns + left] = 5;
        tiles[top * kBoardColumns + right] = 6;
        tiles[bottom * kBoardColumns + left] = 3;
        tiles[bottom * kBoardColumns + right] = 4;
    }
}

// The heading a car leaves a one-way lane cell in, or -1.
inline int onlyHeading(int cell) {
    const LaneMask mask = gLaneMap[cell];
    if (mask == 0 || (mask & (mask - 1)) != 0) return -1;
    int heading = 0;
    while (!(mask & (1u << heading))) ++heading;
    return heading;
}

// The closed loops of one-way lane cells of the current board, each in driving order.
inline std::vector<std::vector<int>> ringLoops() {
    std::vector<std::vector<int>> loops;
    std::vector<bool> seen(kLaneCellCount, false);
    for (int start = 0; start < kLaneCellCount; ++start) {
        if (seen[start] || onlyHeading(start) < 0) continue;
        std::vector<int> loop;
        int cell = start;
        while (cell >= 0 && !seen[cell] && onlyHeading(cell) >= 0) {
            seen[cell] = true;
            loop.push_back(cell);
            const int h = onlyHeading(cell);
            const int col = cell % kLaneColumns + kHeadingDeltaColumn[h], row = cell / kLaneColumns + kHeadingDeltaRow[h];
            cell = col >= 0 && col < kLaneColumns && row >= 0 && row < kLaneRows ? row * kLaneColumns + col : -1;
        }
        if (cell == start) loops.push_back(std::move(loop));
    }
    return loops;
}

// Up to count cars, car i of colour colourOf(i), set going evenly spaced round the loops, each
// loop given its share of the cars that keep moving in it; the number placed.
template <class ColourOf>
int placeCarsOnRings(int count, ColourOf colourOf) {
    const std::vector<std::vector<int>> loops = ringLoops();
    std::vector<int> shares;
    int room = 0;
    for (const auto& loop : loops) room += static_cast<int>(loop.size() - 1) / 2;
    int shared = 0;
    for (const auto& loop : loops) {
        const int fits = static_cast<int>(loop.size() - 1) / 2;
        shares.push_back(count >= room ? fits : fits * count / room);
        shared += shares.back();
    }
    for (size_t l = 0; shared < count && shared < room; l = (l + 1) % loops.size())
        if (shares[l] < static_cast<int>(loops[l].size() - 1) / 2) ++shares[l], ++shared;
    int placed = 0;
    for (size_t l = 0; l < loops.size(); ++l) {
        const std::vector<int>& loop = loops[l];
        for (int i = 0; i < shares[l]; ++i) {
            const int cell = loop[static_cast<size_t>(i) * loop.size() / static_cast<size_t>(shares[l])];
            Car* car = gCarGrid[cell] ? nullptr : spawnCar(colourOf(placed));
            if (!car) continue;
            car->position = {16 * (cell % kLaneColumns) + 8, 16 * (cell / kLaneColumns) + 8};
            car->active = 1;
            car->targetCol = -1;
            car->setHeading(onlyHeading(cell));
            car->occupy(car->blocked ? cell : car->targetCell);
            ++placed;
        }
    }
    return placed;
}
