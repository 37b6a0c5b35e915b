// Resolution slots and display modes.
#include "app/display_modes.h"

// The two tables pair by slot: this mode size is set on the display and gGameSizeTable gives the
// game's size inside it. Slots 0 to 6 match; later slots put a smaller game in a wider mode, e.g.
// slot 9 runs 800x600 in 1280x720.
const SlotSize gModeSizeTable[kResolutionSlotCount] = {
    {640, 480},   {800, 600},   {1024, 768},  {1152, 864},  {1280, 1024}, {1600, 1200}, {512, 384},  {720, 480},
    {720, 576},   {1280, 720},  {1280, 768},  {1280, 960},  {1360, 768},  {1360, 1024}, {1440, 900},
};
const SlotSize gGameSizeTable[kResolutionSlotCount] = {
    {640, 480},   {800, 600},   {1024, 768},  {1152, 864},  {1280, 1024}, {1600, 1200}, {512, 384},  {640, 480},
    {640, 480},   {800, 600},   {1024, 768},  {1152, 864},  {1152, 864},  {1280, 1024}, {1152, 864},
};

DisplayMode gDesktopMode;
SlotModes gSlotModes[kResolutionSlotCount];

namespace {
bool validSlot(int slot) { return slot >= 0 && slot < kResolutionSlotCount; }
bool isOtherDepth(int bits) { return bits == 24 || bits == 32; }
}  // namespace

// Worked example: a 1280x720, 32-bit, 60 Hz mode for slot 1280x720 on a 32-bit desktop scores
// 20+10+10+10 = 50. A mode matching only one dimension has at most -90+10+10+10 = -60.
int displayModeScore(const DisplayMode& mode, const SlotSize& slot, int desktopBits) {
    const bool sameWidth = mode.width == slot.width;
    const bool sameHeight = mode.height == slot.height;
    int score = sameWidth && sameHeight ? 20 : (sameWidth || sameHeight ? -90 : -200);
    if (mode.bitsPerPixel == desktopBits) score += 10;
    if (mode.bitsPerPixel == 16) score += 5;
    else if (isOtherDepth(mode.bitsPerPixel)) score += 10;
    else score -= 100;
    if (mode.refreshRate == 60) score += 10;
    else if (mode.refreshRate > 60) score += 5;
    return score;
}

bool enumerateDisplayModes() {
    gDesktopMode = DisplayMode{};
    shellPlatform()->currentDisplayMode(&gDesktopMode);
    // An index of -1 marks the desktop's own settings; list entries are numbered from 0.
    gDesktopMode.index = -1;
    bool any = false;
    // The search comes before the ||, so every slot is searched even after one has succeeded.
    for (int slot = 0; slot < kResolutionSlotCount; ++slot) any = findModesForSlot(slot) || any;
    return any;
}

bool findModesForSlot(int slot) {
    if (!validSlot(slot)) return false;
    SlotModes& found = gSlotModes[slot];
    found = SlotModes{};
    const SlotSize size = gModeSizeTable[slot];
    // A slot whose mode is larger than the desktop in either dimension is left empty.
    if (size.width > gDesktopMode.width || size.height > gDesktopMode.height) return false;

    // Replaced only by a strictly higher score, so the first of equal modes wins.
    int bestScore = -1, best16Score = -1, bestOtherScore = -1;
    DisplayMode mode;
    for (int index = 0; shellPlatform()->displayModeAt(index, &mode); ++index) {
        mode.index = index;
        // A mode that reports no orientation is kept; one that reports an orientation other than
        // the desktop's is skipped.
        if (mode.reportsOrientation && mode.orientation != gDesktopMode.orientation) continue;
        const int score = displayModeScore(mode, size, gDesktopMode.bitsPerPixel);
        if (score > bestScore) {
            bestScore = score;
            found.best = mode;
            found.hasBest = true;
        }
        if (mode.bitsPerPixel == 16) {
            if (score > best16Score) {
                best16Score = score;
                found.best16 = mode;
                found.has16 = true;
            }
        } else if (score > bestOtherScore) {
            bestOtherScore = score;
            found.bestOther = mode;
            found.hasOther = true;
        }
    }
    return found.hasBest;
}

int desktopBitDepth() { return gDesktopMode.bitsPerPixel; }
int desktopWidth() { return gDesktopMode.width; }
int desktopHeight() { return gDesktopMode.height; }

bool gameSizeOfSlot(int slot, int* width, int* height) {
    if (!validSlot(slot)) return false;
    *width = gGameSizeTable[slot].width;
    *height = gGameSizeTable[slot].height;
    return true;
}

bool slotHas16BitMode(int slot) { return validSlot(slot) && gSlotModes[slot].has16; }

// The best of the other depths may be an 8-bit mode; only 24 and 32 bits count here.
bool slotHas32BitMode(int slot) {
    return validSlot(slot) && gSlotModes[slot].hasOther && isOtherDepth(gSlotModes[slot].bestOther.bitsPerPixel);
}

bool slotHasFullScreenMode(int slot) { return slotHas16BitMode(slot) || slotHas32BitMode(slot); }

bool anySlotHas16BitMode() {
    for (int slot = 0; slot < kResolutionSlotCount; ++slot) {
        if (slotHas16BitMode(slot)) return true;
    }
    return false;
}

bool anySlotHas32BitMode() {
    for (int slot = 0; slot < kResolutionSlotCount; ++slot) {
        if (slotHas32BitMode(slot)) return true;
    }
    return false;
}

// Checks slots 6 down to 0, those whose game and mode sizes agree, and returns the first whose
// game size fits the desktop, or 0 when none fits.
int largestFittingWindowSlot() {
    for (int slot = 6; slot >= 0; --slot) {
        if (gGameSizeTable[slot].width <= desktopWidth() && gGameSizeTable[slot].height <= desktopHeight()) {
            return slot;
        }
    }
    return 0;
}

bool applyDisplayMode(const DisplayMode& mode) {
    ShellPlatform* p = shellPlatform();
    // The mode is set only when the test accepts it.
    return p->testDisplayMode(mode) && p->setDisplayMode(mode);
}

bool restoreDesktopMode() { return applyDisplayMode(gDesktopMode); }

// The requested depth's mode is tried first, then the slot's overall best. For example, depth 32
// on a slot with only 16-bit modes, or any depth other than 16 or 32, goes straight to best.
bool setSlotDisplayMode(int slot, int depth) {
    if (!validSlot(slot)) return false;
    const SlotModes& modes = gSlotModes[slot];
    if (depth == 16 && modes.has16 && applyDisplayMode(modes.best16)) return true;
    if (depth == 32 && slotHas32BitMode(slot) && applyDisplayMode(modes.bestOther)) return true;
    return modes.hasBest && applyDisplayMode(modes.best);
}
