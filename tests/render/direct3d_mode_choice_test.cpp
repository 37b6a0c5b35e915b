// Display-mode scoring, the windowed formats and the depth formats of the Direct3D renderer.
#include <gtest/gtest.h>

#include "render/direct3d/display_mode_choice.h"

namespace {
using F = SurfaceFormat;

// For a 16-bit request at the exact size, R5G6B5 outscores X8R8G8B8 by 3 points, so the chooser
// returns its index, 1.
TEST(DisplayModeChoice, SixteenBitRequestPrefersR5G6B5OverX8R8G8B8) {
    const DisplayModeDesc modes[] = {{640, 480, 60, F::X8R8G8B8}, {640, 480, 60, F::R5G6B5}};
    const ModeRequest request{640, 480, 16, 0};
    EXPECT_EQ(displayModeScore(modes[0], request), 11);
    EXPECT_EQ(displayModeScore(modes[1], request), 14);
    EXPECT_EQ(chooseFullScreenMode(modes, 2, request), 1);
}

// Modes 1 and 2 both match 640 x 480 at 32 bits, and the larger 800 x 600 mode loses. The expected
// index 1 means a later mode with the same score does not replace an earlier one.
TEST(DisplayModeChoice, FirstOfEqualScoresWins) {
    const DisplayModeDesc modes[] = {{800, 600, 60, F::A8R8G8B8}, {640, 480, 0, F::X8R8G8B8},
                                     {640, 480, 0, F::A8R8G8B8}};
    EXPECT_EQ(chooseFullScreenMode(modes, 3, {640, 480, 32, 0}), 1);
}

TEST(DisplayModeChoice, ScoresByBitsAndRefresh) {
    // Each case pairs a mode and a request with the exact score expected.
    struct Case {
        DisplayModeDesc mode;
        ModeRequest request;
        int score;
    } cases[] = {
        {{640, 480, 60, F::R8G8B8}, {640, 480, 24, 0}, 14},
        {{640, 480, 60, F::A8R8G8B8}, {640, 480, 24, 0}, 13},
        {{640, 480, 60, F::A4R4G4B4}, {640, 480, 16, 0}, 12},
        {{640, 480, 60, F::X1R5G5B5}, {640, 480, 16, 0}, 13},
        {{1024, 768, 60, F::R5G6B5}, {640, 480, 32, 0}, 2},
        {{640, 480, 60, F::X8R8G8B8}, {640, 480, 32, 75}, 12},
        {{640, 480, 60, F::D16}, {640, 480, 16, 0}, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(displayModeScore(c.mode, c.request), c.score);
}

TEST(DisplayModeChoice, NoModesOrNoScoreGivesNone) {
    // With no modes the chooser returns -1.
    EXPECT_EQ(chooseFullScreenMode(nullptr, 0, {640, 480, 16, 0}), -1);
    const DisplayModeDesc slow[] = {{800, 600, 50, F::X8R8G8B8}};
    EXPECT_EQ(chooseFullScreenMode(slow, 1, {640, 480, 16, 60}), 0);  // 1 point of format bonus
    // A mode that earns no points, such as a depth format at the wrong size, is never chosen, so
    // this also gives -1.
    const DisplayModeDesc none[] = {{800, 600, 50, F::D16}};
    EXPECT_EQ(chooseFullScreenMode(none, 1, {640, 480, 16, 60}), -1);
}

TEST(DisplayModeChoice, DepthFormatAndStencilFollowTheBackBuffer) {
    // 32- and 24-bit back buffers take the 24-bit depth format with stencil, and 16-bit ones take
    // D16. Of the three depth formats checked, only D24S8 reports a stencil.
    EXPECT_EQ(depthFormatForBackBuffer(F::X8R8G8B8), F::D24S8);
    EXPECT_EQ(depthFormatForBackBuffer(F::A8R8G8B8), F::D24S8);
    EXPECT_EQ(depthFormatForBackBuffer(F::R8G8B8), F::D24S8);
    EXPECT_EQ(depthFormatForBackBuffer(F::R5G6B5), F::D16);
    EXPECT_EQ(depthFormatForBackBuffer(F::X1R5G5B5), F::D16);
    EXPECT_TRUE(depthFormatHasStencil(F::D24S8));
    EXPECT_FALSE(depthFormatHasStencil(F::D16));
    EXPECT_FALSE(depthFormatHasStencil(F::D32));
}

TEST(DisplayModeChoice, WindowedTakesOnlyColourFormats) {
    // 32-bit and 16-bit colour formats are accepted for a windowed back buffer; Unknown and depth
    // formats are refused.
    EXPECT_TRUE(isWindowedBackBufferFormat(F::X8R8G8B8));
    EXPECT_TRUE(isWindowedBackBufferFormat(F::X4R4G4B4));
    EXPECT_FALSE(isWindowedBackBufferFormat(F::Unknown));
    EXPECT_FALSE(isWindowedBackBufferFormat(F::D16));
}
}  // namespace
