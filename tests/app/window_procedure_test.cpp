// The main window's procedure against a fake platform: closing, activation in both modes,
// the minimised-window pause, Alt+Enter and the maximise box, the menu key, the cursor
// strip and power suspension.
#include <gtest/gtest.h>

#include "app/message_loop.h"
#include "app/shell_requests.h"
#include "gui/input_state.h"
#include "fake_shell_platform.h"

namespace {
using namespace ShellMessage;

class WindowProcedureTest : public ShellTest {
protected:
    // Calls the procedure directly rather than through a message queue, so each effect can be
    // checked as soon as the call returns.
    intptr_t send(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        return mainWindowProc(gMainWindow, message, wParam, lParam);
    }
    // The source goes in the high word and the command in the low word of wParam, as a WM_COMMAND
    // from an accelerator arrives.
    static uintptr_t altEnter() { return uintptr_t(kAcceleratorSource) << 16 | kToggleFullScreenCommand; }
};

// The game's canClose answer gates the close: a refusal leaves the window and no quit, an
// agreement quits, pauses and destroys the window.
TEST_F(WindowProcedureTest, CloseAsksTheGameAndEndsOnlyWhenItAgrees) {
    startRunning(false);
    gFakeAnswers.canClose = false;
    send(Close);
    EXPECT_FALSE(gQuitRequested);
    EXPECT_NE(gMainWindow, nullptr);

    gFakeAnswers.canClose = true;
    send(Close);
    EXPECT_TRUE(gQuitRequested);
    EXPECT_TRUE(paused());
    EXPECT_EQ(gMainWindow, nullptr);  // destroyed once, and forgotten so that teardown does not again
    EXPECT_EQ(std::count(gShellLog.begin(), gShellLog.end(), "destroy window"), 1);
}

TEST_F(WindowProcedureTest, DestroyDuringStartUpOrSuspensionDoesNotQuit) {
    const struct {
        int restartRequested, powerSuspended, quit;
    } cases[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    for (const auto& c : cases) {
        startRunning(false);
        gRestartRequested = c.restartRequested;
        gPowerSuspended = c.powerSuspended;
        gQuitRequested = 0;
        send(Destroy);
        EXPECT_EQ(gQuitRequested, c.quit);
        EXPECT_TRUE(paused());
        delete gApplication;
        gApplication = nullptr;
        delete renderer;
        renderer = nullptr;
    }
}

// Losing activation in a window clears the held keys, here Shift, so no key stays marked down
// after the focus returns; the empty log shows no mode or window change either way.
TEST_F(WindowProcedureTest, ActivationInAWindowNeverPauses) {
    startRunning(false);
    gInput = new InputState();
    gInput->heldKeys = HeldKey::Shift;
    send(NcActivate, 0);
    EXPECT_FALSE(isWindowActive());
    EXPECT_FALSE(paused());
    EXPECT_EQ(gInput->heldKeys, 0);
    send(NcActivate, 1);
    EXPECT_TRUE(isWindowActive());
    EXPECT_EQ(gShellLog, std::vector<std::string>{});
    delete gInput;
    gInput = nullptr;
}

// Deactivation in full screen gives the desktop mode back before minimising; activation sets the
// game's mode, then topmost, then maximised, in that order.
TEST_F(WindowProcedureTest, FullScreenDeactivationGivesTheDesktopBackAndActivationTakesItAgain) {
    platform.desktop = mode(640, 480, 32);
    platform.modes = {mode(640, 480, 32)};
    startRunning(true);
    send(NcActivate, 0);
    EXPECT_TRUE(paused());
    EXPECT_EQ(gShellLog, (std::vector<std::string>{"desktop mode", "minimise"}));
    gShellLog.clear();
    send(NcActivate, 0);  // already minimised by the shell: nothing again
    EXPECT_TRUE(gShellLog.empty());
    send(NcActivate, 1);
    EXPECT_FALSE(paused());
    EXPECT_EQ(gShellLog, (std::vector<std::string>{"mode 640x480x32", "topmost", "show maximised"}));
}

// With OpenGL, activation logs nothing: it only sets the recreate request and posts one message,
// and the game stays paused until the loop rebuilds the window.
TEST_F(WindowProcedureTest, FullScreenOpenGlRebuildsTheWindowFromTheLoopNotInsideItsActivation) {
    platform.desktop = mode(640, 480, 32);
    platform.modes = {mode(640, 480, 32)};
    startRunning(true);
    gOpenGlInUse = 1;
    send(NcActivate, 0);
    gShellLog.clear();
    send(NcActivate, 1);
    EXPECT_TRUE(gShellLog.empty());
    EXPECT_TRUE(gRecreateOnActivationRequested);
    EXPECT_EQ(platform.posts, 1);
    EXPECT_TRUE(paused());
}

// For both renderers, a mode refused on return ends windowed with the full-screen setting cleared,
// as Alt+Enter leaves it; resetShellState starts each pass clean.
TEST_F(WindowProcedureTest, AFullScreenModeRefusedOnReturnLeavesFullScreenAsTheToggleDoes) {
    for (const bool openGl : {false, true}) {
        SCOPED_TRACE(openGl ? "OpenGL" : "Direct3D");
        resetShellState();
        platform.desktop = mode(640, 480, 32);
        platform.modes = {mode(640, 480, 32)};
        platform.changesFail = false;
        startRunning(true);
        gOpenGlInUse = openGl;
        send(NcActivate, 0);
        platform.changesFail = true;  // meanwhile the display stopped taking the game's mode
        gShellLog.clear();
        send(NcActivate, 1);
        carryOutRequests();  // the message loop's turn
        EXPECT_FALSE(gFullScreen);
        EXPECT_EQ(gFullScreenSetting, 0);
        EXPECT_FALSE(paused());
        // The windowed window is made exactly once, and nothing of the full-screen path (topmost,
        // maximised, a full-screen window) runs.
        EXPECT_EQ(std::count(gShellLog.begin(), gShellLog.end(), "window windowed 640x480 with maximise box"), 1);
        for (const char* line : {"topmost", "show maximised", "window full screen 640x480"})
            EXPECT_EQ(std::count(gShellLog.begin(), gShellLog.end(), line), 0) << line;
        delete gApplication;
        gApplication = nullptr;
        delete renderer;
        renderer = nullptr;
    }
}

// With no window allowed there is nowhere to fall back to: the game stays full screen, posts
// nothing, is shown maximised once from its minimise and resumes.
TEST_F(WindowProcedureTest, AFullScreenModeRefusedWhereNoWindowIsAllowedStillResumesTheGame) {
    platform.desktop = mode(640, 480, 8);  // a desktop below 16 bits takes no window
    platform.modes = {mode(640, 480, 32)};
    startRunning(true);
    gWindowedAllowed = 0;
    send(NcActivate, 0);
    EXPECT_TRUE(paused());
    platform.changesFail = true;
    gShellLog.clear();
    send(NcActivate, 1);
    carryOutRequests();
    EXPECT_FALSE(paused());
    EXPECT_TRUE(gFullScreen);
    EXPECT_EQ(platform.posts, 0);
    EXPECT_EQ(std::count(gShellLog.begin(), gShellLog.end(), "show maximised"), 1);  // back from the minimise
}

// The first message seen while minimised pauses and sets the countdown. Messages while still
// minimised do not count it down; only non-minimised ones do, so kIconicPauseMessages - 1 of them
// plus a minimised one is one short, and one more arms the pause again.
TEST_F(WindowProcedureTest, AMinimisedWindowPausesOnceThenAgainAfterTwentyMessages) {
    startRunning(false);
    platform.iconic = true;
    send(Paint);
    EXPECT_TRUE(paused());
    EXPECT_EQ(gIconicPauseCountdown, kIconicPauseMessages);
    gApplication->resume();
    send(Paint);
    EXPECT_FALSE(paused());  // still minimised: counted down only by other messages
    platform.iconic = false;
    for (int i = 0; i < kIconicPauseMessages - 1; ++i) send(Paint);
    platform.iconic = true;
    send(Paint);
    EXPECT_FALSE(paused());  // one message short
    platform.iconic = false;
    send(Paint);
    platform.iconic = true;
    send(Paint);
    EXPECT_TRUE(paused());
}

// Leaving full screen runs at once inside the command and returns 0: desktop mode, hide, destroy,
// a new windowed window, show. Entering it again only sets the request for the loop, without a
// post or any log line.
TEST_F(WindowProcedureTest, AltEnterLeavesFullScreenAtOnceAndEntersItFromTheLoop) {
    platform.desktop = mode(640, 480, 32);
    platform.modes = {mode(640, 480, 32)};
    startRunning(true);
    EXPECT_EQ(send(Command, altEnter()), 0);
    EXPECT_FALSE(gFullScreen);
    EXPECT_EQ(gFullScreenSetting, 0);
    EXPECT_FALSE(paused());
    EXPECT_EQ(gShellLog, (std::vector<std::string>{"desktop mode", "hide", "destroy window",
                                                   "window windowed 640x480 with maximise box", "show"}));
    gShellLog.clear();
    send(Command, altEnter());
    EXPECT_FALSE(gFullScreen);
    EXPECT_TRUE(gToggleFullScreenRequested);
    EXPECT_EQ(platform.posts, 0);
    EXPECT_TRUE(gShellLog.empty());
}

TEST_F(WindowProcedureTest, TheMaximiseBoxTogglesAndTheMenuKeyIsSwallowed) {
    startRunning(false);
    // The low bits of a system-command code carry no meaning, so Maximise | 2 is still taken as
    // the maximise box; it toggles and posts one message to wake the loop.
    EXPECT_EQ(send(SysCommand, SysCommandCode::Maximise | 2), 0);
    EXPECT_TRUE(gToggleFullScreenRequested);
    EXPECT_EQ(platform.posts, 1);
    send(SysCommand, SysCommandCode::KeyMenu);
    send(SysCommand, 0xF060);  // closing through the system menu goes on as usual
    // Only the close reaches default processing: the menu key is swallowed and the maximise
    // handled.
    EXPECT_EQ(platform.defaultCalls, std::vector<unsigned>{SysCommand});
}

// Rows 0 to 21 are the caption strip and hide the cursor (no cursor set); from 22 it shows, and a
// y above the client (negative) hides it too.
TEST_F(WindowProcedureTest, TheCursorHidesOverTheCaptionStripEvenWhenYIsAboveTheClient) {
    startRunning(false);
    const struct {
        int y;
        bool hidden;
    } cases[] = {{0, true}, {21, true}, {22, false}, {479, false}, {-5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        // y goes in the high word as a signed 16-bit value and x = 100 in the low word; for y = -5
        // the high word is 0xFFFB, read back as -5.
        const intptr_t lParam = intptr_t(uint16_t(int16_t(c.y))) << 16 | 100;
        send(MouseMove, 0, lParam);
        EXPECT_EQ(platform.cursorSet == nullptr, c.hidden);
    }
}

// Two resume notices after one suspension bring the game back once: unpaused, in a window though
// the full-screen setting stays 1, with the window destroyed a single time.
TEST_F(WindowProcedureTest, AResumeAnnouncedTwiceBringsTheGameBackOnceInAWindow) {
    platform.desktop = mode(640, 480, 32);
    platform.modes = {mode(640, 480, 32)};
    startRunning(true);
    send(PowerBroadcast, PowerEvent::Suspend);
    EXPECT_TRUE(paused());
    send(PowerBroadcast, PowerEvent::ResumeSuspend);
    send(PowerBroadcast, PowerEvent::ResumeAutomatic);
    EXPECT_FALSE(gFullScreen);
    EXPECT_EQ(gFullScreenSetting, 1);
    EXPECT_FALSE(paused());
    EXPECT_EQ(std::count(gShellLog.begin(), gShellLog.end(), "destroy window"), 1);
}
}  // namespace
