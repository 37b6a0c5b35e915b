// Start-up decisions: the colour depth from its setting, the renderer from the command
// line, and full screen or windowed with the slot, against fake displays.
#include <gtest/gtest.h>

#include "app/startup_choice.h"
#include "fake_shell_platform.h"

namespace {
// Adds nothing to ShellTest: each test sets the fake platform's displays and the shell's globals
// itself before calling the start-up function it checks.
class StartupChoiceTest : public ShellTest {};

TEST_F(StartupChoiceTest, BitDepthFromTheSetting) {
    // Pairs of setting and expected depth: only 0 and 16 give 16; every other value here, 1, 24
    // and the negative one included, gives 32.
    const int cases[][2] = {{0, 16}, {16, 16}, {32, 32}, {1, 32}, {24, 32}, {-5, 32}};
    for (const auto& c : cases) EXPECT_EQ(bitDepthFromSetting(c[0]), c[1]) << c[0];
}

TEST_F(StartupChoiceTest, RendererByCommandLine) {
    const struct {
        const char* commandLine;
        bool direct3DStarts;
        // The lines the creation logs, each followed by "|", then "kept" and the kind returned, or
        // "none" for null. The flag matches whatever its case, but "-opengl x" starts Direct3D; a
        // failed Direct3D falls back to OpenGL with an empty line, yet "-DX" with the same failure
        // returns none.
        const char* expected;  // the renderers made, in order, and the one kept
    } cases[] = {
        {"-OPENGL", true, "OpenGL renderer|kept OpenGL"},
        {"-ForceGL", true, "OpenGL renderer|kept OpenGL"},
        {"-opengl x", true, "Direct3D renderer|kept Direct3D"},
        {"", true, "Direct3D renderer|kept Direct3D"},
        {"", false, "Direct3D renderer|OpenGL renderer|kept OpenGL"},
        {"-DX", false, "Direct3D renderer|none"},
        {"-forcedx", true, "Direct3D renderer|kept Direct3D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        // The log and gOpenGlInUse outlive each pass, so they are cleared first; otherwise one
        // case's lines would run into the next one's string.
        gShellLog.clear();
        gOpenGlInUse = 0;
        platform.direct3DStarts = c.direct3DStarts;
        Renderer* r = createStartRenderer(c.commandLine);
        std::string made;
        for (const std::string& line : gShellLog) made += line + "|";
        made += !r ? "none" : (r->kind() == RendererKind::OpenGL ? "kept OpenGL" : "kept Direct3D");
        EXPECT_EQ(made, c.expected);
        // gOpenGlInUse follows the renderer kept: set in the fallback case, clear for "-DX" where
        // Direct3D was tried and nothing kept.
        EXPECT_EQ(gOpenGlInUse, r && r->kind() == RendererKind::OpenGL);
        delete r;
    }
}

TEST_F(StartupChoiceTest, FullScreenOrWindowedAndTheSlot) {
    const struct {
        const char* name;
        DisplayMode desktop;
        std::vector<DisplayMode> modes;
        int fullScreen, bitDepth;
        // The inputs are the settings before the call, the expect fields the globals after it. A
        // 600 x 450 desktop with no modes, asked for a window, ends on slot 6 and width 512; an
        // 8-bit desktop turns full screen on and windows off and takes its one 16-bit mode.
        int expectFullScreen, expectWindowedAllowed, expectSlot, expectBitDepth, expectWidth;
    } cases[] = {
        {"full screen where slot 0 has a mode", mode(1024, 768, 32), {mode(640, 480, 32)}, 1, 32, 1, 1, 0, 32, 640},
        {"a missing depth is swapped", mode(1024, 768, 32), {mode(640, 480, 32)}, 1, 16, 1, 1, 0, 32, 640},
        {"slot 1 when slot 0 has none", mode(1024, 768, 32), {mode(800, 600, 16)}, 1, 32, 1, 1, 1, 32, 800},
        {"windowed when no slot has a mode", mode(1024, 768, 32), {mode(1024, 768, 32)}, 1, 32, 0, 1, 0, 32, 640},
        {"an 8-bit desktop forces full screen", mode(1024, 768, 8), {mode(640, 480, 16)}, 0, 32, 1, 0, 0, 16, 640},
        {"a small desktop takes a smaller window", mode(600, 450, 32), {}, 0, 32, 0, 1, 6, 32, 512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.desktop = c.desktop;
        platform.modes = c.modes;
        gFullScreen = c.fullScreen;
        gBitDepth = c.bitDepth;
        // Reset for every case, since the 8-bit case clears gWindowedAllowed and a later case
        // would otherwise start from that.
        gResolutionSlot = 0;
        gWindowedAllowed = 1;
        chooseStartDisplay();
        EXPECT_EQ(gFullScreen, c.expectFullScreen);
        EXPECT_EQ(gWindowedAllowed, c.expectWindowedAllowed);
        EXPECT_EQ(gResolutionSlot, c.expectSlot);
        EXPECT_EQ(gBitDepth, c.expectBitDepth);
        EXPECT_EQ(gGameWidth, c.expectWidth);
    }
}
}  // namespace
