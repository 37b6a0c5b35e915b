// Where the board's pieces are drawn, in board pixels (the board offsets turn them into
// screen pixels): a car-port's and a spray-shop's sprite, a tile, and the tile a car-port
// opens onto.
#pragma once

#include <algorithm>

#include "model/board.h"
#include "model/car_port.h"
#include "model/spray_shop.h"

namespace board_boxes {

inline constexpr int kPieceTopOverhang = 9;  // a piece's sprite starts this far above its tile
inline constexpr int kCarPortHeight = 58;
inline constexpr int kShopLeftOverhang = 10;  // the spray-shop's strip is wider than its tile
inline constexpr int kShopWidth = 83;
inline constexpr int kSoftEdge = 3;  // the transparent rim of a sprite

struct Box {
    int left, top, right, bottom;
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    // Overlapping by more than a sprite's soft edge both ways.
    bool covers(const Box& o) const {
        return std::min(right, o.right) - std::max(left, o.left) > kSoftEdge &&
               std::min(bottom, o.bottom) - std::max(top, o.top) > kSoftEdge;
    }
    bool inside(const Box& o) const { return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom; }
    Box moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

inline Box tileBox(int x, int y) {
    return {x * kTileUnits, y * kTileScreenHeight, (x + 1) * kTileUnits, (y + 1) * kTileScreenHeight};
}

inline Box carPortBox(const CarPort& p) {
    const int top = p.tileY * kTileScreenHeight - kPieceTopOverhang;
    return {p.tileX * kTileUnits, top, (p.tileX + 1) * kTileUnits, top + kCarPortHeight};
}

// The road tile in front of the car-port, where its cars come out and go in.
inline Box gateBox(const CarPort& p) {
    switch (p.direction) {
    case Direction::East: return tileBox(p.tileX + 1, p.tileY);
    case Direction::West: return tileBox(p.tileX - 1, p.tileY);
    case Direction::South: return tileBox(p.tileX, p.tileY + 1);
    default: return tileBox(p.tileX, p.tileY - 1);
    }
}

inline Box sprayShopBox(const SprayShop& s) {
    const int left = s.tileX * kTileUnits - kShopLeftOverhang;
    const int y = s.tileY * kTileScreenHeight - kPieceTopOverhang;
    const bool eastWestRoad = s.direction == Direction::North || s.direction == Direction::South;
    return eastWestRoad ? Box{left, y - 8, left + kShopWidth, y + 55} : Box{left, y + 6, left + kShopWidth, y + 61};
}

}  // namespace board_boxes
