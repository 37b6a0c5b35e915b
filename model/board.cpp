// The board globals, their allocation at start-up and release at shutdown, and the lane table.
#include "model/board.h"

#include <algorithm>
#include <cstring>

#include "model/car.h"
#include "model/simulation_hooks.h"

// Every array starts null and every count starts at zero until allocateBoard runs.
LaneMask* gLaneTable = nullptr;
LaneMask* gLaneMap = nullptr;
Level* gCurrentLevel = nullptr;
TileCode* gTileCodes = nullptr;
LevelObjectHeader** gObjectGrid = nullptr;
uint8_t* gJunctionToggles = nullptr;
Car** gCarGrid = nullptr;
int32_t gCarPortCount = 0;
CarPort** gCarPorts = nullptr;
int32_t gSprayShopCount = 0;
SprayShop** gSprayShops = nullptr;
int32_t gArrowCount = 0;
ArrowPiece** gArrows = nullptr;
GuiElement** gArrowToolbar = nullptr;
int32_t gCarsDelivered = 0;
int32_t gCarsMisdelivered = 0;
int32_t gCarsToSend = 0;
int32_t gBoardOffsetX = 0;
int32_t gBoardOffsetY = 0;
int32_t gPlayfieldWidth = 0;
int32_t gPlayfieldHeight = 0;
// 1 is the stored orientation: a lane table installed while this is 1 is copied unmirrored.
uint8_t gDriveOnLeft = 1;
int32_t gDriveOnLeftSetting = 1;

void resetPlayfieldGlobals() {
    // The playfield is 512 x 432 pixels, 8 x 9 tiles drawn 64 x 48 each.
    gPlayfieldWidth = kPlayfieldWidth;
    gPlayfieldHeight = kPlayfieldHeight;
}

void clearCurrentLevelPointers() {
    gCurrentLevel = nullptr;
    gTileCodes = nullptr;
    gCarPortCount = gSprayShopCount = gArrowCount = 0;
    gCarPorts = nullptr;
    gSprayShops = nullptr;
    gArrows = nullptr;
}

void allocateBoard() {
    // The lane table is not allocated here: installLaneTable allocates it on its first call.
    gLaneTable = nullptr;
    // The trailing () zero-initialises each array, so lane masks start empty and grid cells null.
    gLaneMap = new LaneMask[kLaneCellCount]();
    gJunctionToggles = new uint8_t[kTileCount]();
    gCarGrid = new Car*[kLaneCellCount]();
    gObjectGrid = new LevelObjectHeader*[kTileCount]();
    gArrowToolbar = new GuiElement*[kArrowToolbarSlots]();
    clearCurrentLevelPointers();
}

void freeBoard() {
    // The toolbar elements belong to the GUI, so they are destroyed through the hooks before the
    // array holding them is deleted.
    if (gArrowToolbar)
        for (int i = 0; i < kArrowToolbarSlots; ++i)
            if (gArrowToolbar[i]) simulationHooks().destroyToolbarElement(gArrowToolbar[i]);
    delete[] gLaneTable;
    delete[] gLaneMap;
    delete[] gJunctionToggles;
    delete[] gCarGrid;
    delete[] gObjectGrid;
    delete[] gArrowToolbar;
    // Nulling the pointers means a second freeBoard deletes nothing twice, and the next
    // installLaneTable allocates a new table.
    gLaneTable = gLaneMap = nullptr;
    gJunctionToggles = nullptr;
    gCarGrid = nullptr;
    gObjectGrid = nullptr;
    gArrowToolbar = nullptr;
    clearCurrentLevelPointers();
    gCarsDelivered = gCarsMisdelivered = gCarsToSend = 0;
    gBoardOffsetX = gBoardOffsetY = 0;
    gDriveOnLeft = 1;
}

void installLaneTable(const uint8_t* bytes) {
    // The table is allocated once and reused on later calls. Since LaneMask is one byte,
    // kLaneTableSize (384) masks are 384 bytes.
    if (!gLaneTable) gLaneTable = new LaneMask[kLaneTableSize];
    std::memcpy(gLaneTable, bytes, kLaneTableSize);
    // The bytes arrive in stored (left-drive) orientation, so in right drive the table is mirrored
    // after the copy.
    if (!gDriveOnLeft) mirrorLaneTable(gLaneTable);
}

bool isDriveOnLeft() { return gDriveOnLeft != 0; }
