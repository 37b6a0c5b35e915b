// The 15 resolution slots, the best full-screen mode of each chosen by score, and setting
// and restoring display modes.
#pragma once

#include "app/shell_platform.h"

inline constexpr int kResolutionSlotCount = 15;

struct SlotSize {
    int width;
    int height;
};

extern const SlotSize gModeSizeTable[kResolutionSlotCount];  // the full-screen mode of each slot
extern const SlotSize gGameSizeTable[kResolutionSlotCount];  // the game size used with it

// The best modes of one slot: overall, among 16-bit modes and among all other depths.
struct SlotModes {
    DisplayMode best;
    DisplayMode best16;
    DisplayMode bestOther;
    bool hasBest = false;
    bool has16 = false;
    bool hasOther = false;
};

extern DisplayMode gDesktopMode;  // the settings current when the modes were enumerated
extern SlotModes gSlotModes[kResolutionSlotCount];

// A mode's score for a slot of the given size on a desktop of the given depth; only modes
// of exactly the slot's size can reach 0.
int displayModeScore(const DisplayMode& mode, const SlotSize& slot, int desktopBits);

bool enumerateDisplayModes();
bool findModesForSlot(int slot);
int desktopBitDepth();
int desktopWidth();
int desktopHeight();
bool gameSizeOfSlot(int slot, int* width, int* height);
bool slotHas16BitMode(int slot);
bool slotHas32BitMode(int slot);
bool slotHasFullScreenMode(int slot);
bool anySlotHas16BitMode();
bool anySlotHas32BitMode();
int largestFittingWindowSlot();

bool applyDisplayMode(const DisplayMode& mode);  // test, then set; true when it took effect
bool restoreDesktopMode();
bool setSlotDisplayMode(int slot, int depth);
