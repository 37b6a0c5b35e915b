// The board of the current level: lane table and lane map, grids, object lists and counters.
#pragma once

#include <cstdint>

#include "model/board_types.h"
#include "model/level_object.h"

struct ArrowPiece;
struct Car;
struct CarPort;
struct Level;
struct SprayShop;
class GuiElement;

inline constexpr int kArrowToolbarSlots = 16;
inline constexpr uint8_t kJunctionToggleReset = 10;

extern LaneMask* gLaneTable;      // kLaneTableSize bytes in the orientation of gDriveOnLeft
extern LaneMask* gLaneMap;        // kLaneCellCount masks of the current level
extern Level* gCurrentLevel;
extern TileCode* gTileCodes;      // the current level's tiles
extern LevelObjectHeader** gObjectGrid;  // kTileCount entries
extern uint8_t* gJunctionToggles;  // kTileCount entries
extern Car** gCarGrid;            // kLaneCellCount entries
extern int32_t gCarPortCount;
extern CarPort** gCarPorts;
extern int32_t gSprayShopCount;
extern SprayShop** gSprayShops;
extern int32_t gArrowCount;
extern ArrowPiece** gArrows;
extern GuiElement** gArrowToolbar;  // kArrowToolbarSlots elements, owned by the game's GUI
extern int32_t gCarsDelivered;
extern int32_t gCarsMisdelivered;
extern int32_t gCarsToSend;
extern int32_t gBoardOffsetX;
extern int32_t gBoardOffsetY;
extern int32_t gPlayfieldWidth;
extern int32_t gPlayfieldHeight;
extern uint8_t gDriveOnLeft;        // 1 while everything in memory is laid out for left drive
extern int32_t gDriveOnLeftSetting;  // the player's option

void resetPlayfieldGlobals();
void allocateBoard();
void freeBoard();
// The board holds no level: no current level, tile codes, car-ports, spray-shops or arrows.
void clearCurrentLevelPointers();
// Copies the 384 bytes of the lane table (stored orientation) in, mirrored when in right drive.
void installLaneTable(const uint8_t* bytes);

// Clears the grids and counters and places the current level's objects; the caller has
// released every car first.
void resetBoard(bool returnArrows);
void setCurrentLevel(Level* level, bool returnArrows);
// A level being freed stops being the current one: the board keeps no pointer into it.
void releaseCurrentLevel(const Level* level);
void countCarsToSend();

bool isDriveOnLeft();
LaneMask mirrorLaneMask(LaneMask mask);
void mirrorLaneTable(LaneMask* table);
void mirrorLiveBoard();
// Mirrors the given levels (every loaded level, in bank order) and the live board when the
// side changes, then validates the levels again. The option pictures are the caller's.
void setDriveSide(bool left, Level* const* levels, int levelCount);

inline bool laneCellInGrid(int col, int row) {
    return col >= 0 && col < kLaneColumns && row >= 0 && row < kLaneRows;
}
inline int laneCellIndex(int col, int row) { return row * kLaneColumns + col; }
// The screen point of a simulation position.
inline int screenX(int x) { return gBoardOffsetX + x; }
inline int screenY(int y) { return gBoardOffsetY + y * kTileScreenHeight / kTileUnits; }
