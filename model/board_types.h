// Plain types and constants of the board: geometry, directions, headings, colours, tile codes.
#pragma once

#include <cstdint>

// Board geometry: 8 x 9 tiles of 64 x 64 simulation units, each cut into 4 x 4 lane sub-cells.
inline constexpr int kBoardColumns = 8;
inline constexpr int kBoardRows = 9;
inline constexpr int kTileCount = kBoardColumns * kBoardRows;
inline constexpr int kTileUnits = 64;
inline constexpr int kTileScreenHeight = 48;  // a tile is drawn 64 x 48 pixels
inline constexpr int kBoardUnitsWide = kBoardColumns * kTileUnits;  // 512
inline constexpr int kBoardUnitsHigh = kBoardRows * kTileUnits;     // 576
inline constexpr int kPlayfieldWidth = kBoardColumns * kTileUnits;          // 512 pixels
inline constexpr int kPlayfieldHeight = kBoardRows * kTileScreenHeight;     // 432 pixels
inline constexpr int kSubCellsPerTile = 4;
inline constexpr int kSubCellUnits = 16;
inline constexpr int kLaneColumns = kBoardColumns * kSubCellsPerTile;  // 32
inline constexpr int kLaneRows = kBoardRows * kSubCellsPerTile;        // 36
inline constexpr int kLaneCellCount = kLaneColumns * kLaneRows;        // 1152

// Tile codes: 0 empty .. 23; the editor produces 0..20.
using TileCode = uint8_t;
inline constexpr int kTileCodeCount = 24;
inline constexpr int kHighestTileCode = kTileCodeCount - 1;
inline constexpr int kEditorTileCodeCount = 21;
inline constexpr TileCode kTileEmpty = 0;
inline constexpr TileCode kTileStraightNorthSouth = 1;
inline constexpr TileCode kTileStraightEastWest = 2;
inline constexpr TileCode kTileFirstTJunction = 7;
inline constexpr TileCode kTileLastTJunction = 10;
inline constexpr TileCode kTileCrossroads = 11;
inline constexpr TileCode kTileCarPortNorth = 12;  // 12..15 open north, east, south, west (stored orientation)

// A lane mask: bit h set when a car at the sub-cell's centre may leave it in heading h.
using LaneMask = uint8_t;
inline constexpr int kLaneTableSize = kTileCodeCount * kSubCellsPerTile * kSubCellsPerTile;  // 384

// Directions of board objects.
namespace Direction {
inline constexpr int East = 0;
inline constexpr int South = 1;
inline constexpr int West = 2;
inline constexpr int North = 3;
}  // namespace Direction

// Headings of cars: 0 north, clockwise in steps of 45 degrees; kNoHeading has no delta.
inline constexpr int kHeadingNorth = 0;
inline constexpr int kHeadingEast = 2;
inline constexpr int kHeadingSouth = 4;
inline constexpr int kHeadingWest = 6;
inline constexpr int kNoHeading = -2;
inline constexpr int kHeadingDeltaColumn[8] = {0, 1, 1, 1, 0, -1, -1, -1};
inline constexpr int kHeadingDeltaRow[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
inline constexpr int gMirrorHeading[8] = {0, 7, 6, 5, 4, 3, 2, 1};

inline constexpr bool isHeading(int h) { return h >= 0 && h < 8; }
// The lane-mask bit of a heading; a heading outside 0..7 has none.
inline constexpr unsigned headingBit(int h) { return isHeading(h) ? 1u << h : 0u; }
inline constexpr int mirrorHeading(int h) { return isHeading(h) ? gMirrorHeading[h] : h; }

// Car colours: bits red 1, green 2, blue 4 combine; 0 grey; 8 the timed mode's emergency cars.
namespace CarColour {
inline constexpr int Grey = 0;
inline constexpr int Red = 1;
inline constexpr int Green = 2;
inline constexpr int Yellow = 3;
inline constexpr int Blue = 4;
inline constexpr int Magenta = 5;
inline constexpr int Cyan = 6;
inline constexpr int White = 7;
inline constexpr int Emergency = 8;
inline constexpr int Highest = Emergency;
}  // namespace CarColour
inline constexpr int kCarColourSlots = 11;  // per-colour counts have room for 0..10

// Up to 8 colours packed 4 bits each, element i in bits 4i..4i+3.
using ColourSequence = uint32_t;
inline constexpr int kMaxSequenceLength = 8;
inline constexpr int sequenceElement(ColourSequence s, int i) {
    return i >= 0 && i < kMaxSequenceLength ? static_cast<int>((s >> (4 * i)) & 15u) : 0;
}

struct IntPoint {
    int32_t x = 0;  // simulation units
    int32_t y = 0;
    bool operator==(const IntPoint&) const = default;
};
