// Display modes: the scoring and the best mode of each slot against fake driver lists, the
// slots a desktop can hold, and setting a slot's mode with its fallbacks.
#include <gtest/gtest.h>

#include "app/display_modes.h"
#include "fake_shell_platform.h"

namespace {
class DisplayModesTest : public ShellTest {};

// Scores are for slot 0 with 32 bits preferred; the 32-bit 75 Hz mode scores higher and becomes
// the slot's best, while the 16-bit mode is still kept as best16.
TEST_F(DisplayModesTest, ThirtyTwoBitsAtSeventyFiveHertzBeatSixteenBitsAtSixty) {
    platform.desktop = mode(1024, 768, 32);
    platform.modes = {mode(640, 480, 16, 60), mode(640, 480, 32, 75)};
    EXPECT_EQ(displayModeScore(platform.modes[0], gModeSizeTable[0], 32), 35);
    EXPECT_EQ(displayModeScore(platform.modes[1], gModeSizeTable[0], 32), 45);
    ASSERT_TRUE(enumerateDisplayModes());
    const SlotModes& slot = gSlotModes[0];
    EXPECT_EQ(slot.best.index, 1);
    EXPECT_EQ(slot.best16.index, 0);
    EXPECT_EQ(slot.bestOther.index, 1);
    EXPECT_TRUE(slotHas16BitMode(0));
    EXPECT_TRUE(slotHas32BitMode(0));
}

// Modes 3 and 4 are identical, and the earlier index is kept; the orientation-reporting mode is
// never chosen although it comes first.
TEST_F(DisplayModesTest, TheFirstOfEqualModesWinsAndOddModesNeverQualify) {
    DisplayMode turned = mode(640, 480, 32, 60);
    turned.reportsOrientation = true;
    turned.orientation = 1;
    platform.modes = {turned, mode(640, 480, 8, 60), mode(800, 480, 32, 60), mode(640, 480, 32),
                      mode(640, 480, 32)};
    enumerateDisplayModes();
    EXPECT_EQ(gSlotModes[0].best.index, 3);  // the turned mode is skipped, 8 bits and a wrong width score below 0
    EXPECT_FALSE(slotHas16BitMode(0));
    // None of these 640 x 480 modes serves slot 1.
    EXPECT_FALSE(slotHasFullScreenMode(1));
}

// Every table size is offered as a 32-bit mode, yet with the default 1024 x 768 desktop only the
// slots that fit on it find a full-screen mode.
TEST_F(DisplayModesTest, SlotsLargerThanTheDesktopFindNothing) {
    platform.modes.clear();
    for (const SlotSize& s : gModeSizeTable) platform.modes.push_back(mode(s.width, s.height, 32));
    enumerateDisplayModes();
    for (int slot = 0; slot < kResolutionSlotCount; ++slot) {
        const SlotSize s = gModeSizeTable[slot];
        EXPECT_EQ(slotHasFullScreenMode(slot), s.width <= 1024 && s.height <= 768) << "slot " << slot;
    }
    EXPECT_EQ(largestFittingWindowSlot(), 6);  // tried from 6 down, and 512 x 384 fits

    // A desktop of 600 x 450 still fits slot 6, while 400 x 300 leaves only slot 0.
    platform.desktop = mode(600, 450, 32);
    enumerateDisplayModes();
    EXPECT_EQ(largestFittingWindowSlot(), 6);
    platform.desktop = mode(400, 300, 32);
    enumerateDisplayModes();
    EXPECT_EQ(largestFittingWindowSlot(), 0);
}

TEST_F(DisplayModesTest, QueriesRefuseSlotsOutsideTheTable) {
    enumerateDisplayModes();
    int w = 0, h = 0;
    // Negative, just past the table and far past the table are all refused by every query.
    for (int slot : {-1, 15, 1000}) {
        EXPECT_FALSE(findModesForSlot(slot));
        EXPECT_FALSE(gameSizeOfSlot(slot, &w, &h));
        EXPECT_FALSE(slotHasFullScreenMode(slot));
        EXPECT_FALSE(setSlotDisplayMode(slot, 32));
    }
    EXPECT_TRUE(gameSizeOfSlot(12, &w, &h));
    // Width and height are folded into one number so a single assertion checks both.
    EXPECT_EQ(w * 10000 + h, 1152 * 10000 + 864);
}

TEST_F(DisplayModesTest, SettingASlotFallsBackToItsBestModeAndReportsAFailedChange) {
    platform.desktop = mode(640, 480, 32);
    platform.modes = {mode(640, 480, 32, 60), mode(640, 480, 16, 60)};
    enumerateDisplayModes();
    // With the 16-bit mode refused, asking for 16 bits falls back to the slot's best mode, and
    // that is the one mode set.
    platform.refusedModes = {"640x480x16"};
    EXPECT_TRUE(setSlotDisplayMode(0, 16));
    EXPECT_EQ(gShellLog, std::vector<std::string>{"mode 640x480x32"});
    platform.refusedModes = {"640x480x16", "640x480x32"};
    // With both modes refused there is nothing to fall back to; slot 1 fails because no 640 x 480
    // mode serves it.
    EXPECT_FALSE(setSlotDisplayMode(0, 16));
    EXPECT_FALSE(setSlotDisplayMode(1, 32));
    platform.refusedModes.clear();
    // Modes now pass the test but the driver change fails, so applying a mode and restoring the
    // desktop both report it.
    platform.changesFail = true;
    EXPECT_FALSE(applyDisplayMode(gSlotModes[0].best));
    EXPECT_FALSE(restoreDesktopMode());
}
}  // namespace
