// A shell platform that records what the shell asks of it, as short lines, and plays back
// a scripted driver: display modes, window creation that can fail, a message queue.
// Installs itself, fresh shell state and an in-memory registry for one test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/application.h"
#include "app/game_application.h"
#include "app/display_modes.h"
#include "app/display_settings.h"
#include "app/main_window.h"
#include "app/memory_registry_store.h"
#include "app/shell_messages.h"
#include "app/shell_platform.h"
#include "app/shell_state.h"
#include "fake_time_source.h"
#include "gui/mouse_capture_request.h"
#include "render/recording/recording_renderer.h"

// An inline variable, so every translation unit of the test program shares one log;
// resetShellState and startRunning clear it.
inline std::vector<std::string> gShellLog;  // what the shell did, in order

inline void logShell(const std::string& line) { gShellLog.push_back(line); }

// The state the test application runs; its answers are set by the tests.
struct FakeStateAnswers {
    bool init = true;
    bool canClose = true;
};
// Set back to init and canClose both true by resetShellState.
inline FakeStateAnswers gFakeAnswers;

// Only stop and shutdown leave lines in the shell log; init and canClose answer from gFakeAnswers.
class LoggingState final : public AppState {
public:
    void handleCommand(int) override {}
    bool init() override { return gFakeAnswers.init; }
    void update(int, bool) override {}
    void render(Renderer*) override {}
    void postRender(Renderer*) override {}
    void stop() override { logShell("state stop"); }
    void shutdown() override { logShell("state shutdown"); }
    void pausedFrame() override {}
    bool canClose() override { return gFakeAnswers.canClose; }
};

// A refresh rate of 0 is the default; every other field keeps DisplayMode's own default.
inline DisplayMode mode(int w, int h, int bits, int hz = 0) {
    DisplayMode m;
    m.width = w;
    m.height = h;
    m.bitsPerPixel = bits;
    m.refreshRate = hz;
    return m;
}

class FakeShellPlatform final : public ShellPlatform {
public:
    // The driver.
    DisplayMode desktop = mode(1024, 768, 32);
    // The default driver offers one 32-bit and one 16-bit mode, both at the desktop size.
    std::vector<DisplayMode> modes = {mode(1024, 768, 32), mode(1024, 768, 16)};
    // Keys are made by modeName, such as "640x480x16"; the refresh rate is not part of them.
    std::set<std::string> refusedModes;  // "WxHxB" that fail the test
    bool changesFail = false;            // modes pass the test but the change itself fails
    // Decremented on each refusal it causes; failFullScreenWindows refuses full-screen windows
    // without any count.
    int windowCreationsToFail = 0;       // the next so many window creations fail
    bool failFullScreenWindows = false;
    bool iconic = false;
    bool direct3DStarts = true;
    bool direct3DDeviceStarts = true;
    // Compared with gBitDepth in describeDisplay, so the default 0 applies only when gBitDepth is
    // 0.
    int deviceFailDepth = 0;  // no device can be made at this colour depth
    std::vector<PlatformMessage> queue;  // message 0 stands for an idle moment
    // With an empty queue getMessage returns this value, and the default 0 reads as the quit
    // message.
    int getMessageFailure = 0;           // returned when the queue is empty (0 is the quit message)

    WindowHandle lastWindow = nullptr;
    std::vector<std::string> errors;  // caption: first line

    // Modes that differ only in refresh rate share a name: 640 x 480 x 32 at 60 and at 75 Hz both
    // give "640x480x32".
    static std::string modeName(const DisplayMode& m) {
        return std::to_string(m.width) + "x" + std::to_string(m.height) + "x" + std::to_string(m.bitsPerPixel);
    }

    void desktopSize(int* w, int* h) override {
        *w = desktop.width;
        *h = desktop.height;
    }
    int mouseSpeed() override { return 10; }
    void setMouseSpeed(int) override {}
    void releaseCursorClip() override {}

    // The current mode is always the scripted desktop.
    bool currentDisplayMode(DisplayMode* m) override {
        *m = desktop;
        return true;
    }
    bool displayModeAt(int index, DisplayMode* m) override {
        // An index beyond the list reports false, which marks the end of the driver's list.
        if (index < 0 || index >= int(modes.size())) return false;
        *m = modes[size_t(index)];
        return true;
    }
    bool testDisplayMode(const DisplayMode& m) override { return !refusedModes.count(modeName(m)); }
    // A mode with a negative index is logged as the desktop mode; changesFail makes both kinds of
    // change fail.
    bool setDisplayMode(const DisplayMode& m) override {
        logShell(m.index < 0 ? "desktop mode" : "mode " + modeName(m));
        return !changesFail;
    }

    bool createSplash() override { return true; }
    // Only showing the splash is logged; hiding it just clears the flag.
    void placeSplash(int, int, bool show) override {
        if (show) logShell("splash shown");
        splashShown_ = show;
    }
    void hideSplash() override { splashShown_ = false; }
    bool splashVisible() override { return splashShown_; }
    void destroySplash() override {}

    bool registerWindowClasses() override { return true; }
    WindowHandle createWindow(bool fullScreen, int w, int h, bool maximiseBox) override {
        // The countdown is checked first, so it is spent even on a full-screen request that
        // failFullScreenWindows would refuse anyway.
        if (windowCreationsToFail > 0 || (fullScreen && failFullScreenWindows)) {
            if (windowCreationsToFail > 0) --windowCreationsToFail;
            logShell(std::string("window refused ") + (fullScreen ? "full screen" : "windowed"));
            return nullptr;
        }
        // Handles are a counter cast to a pointer, 1, 2 and so on, so none is null; they are only
        // compared and passed back, never dereferenced.
        lastWindow = reinterpret_cast<WindowHandle>(++windowsMade_);
        logShell(std::string("window ") + (fullScreen ? "full screen " : "windowed ") + std::to_string(w) + "x" +
                 std::to_string(h) + (maximiseBox ? " with maximise box" : ""));
        return lastWindow;
    }
    void destroyWindow(WindowHandle w) override {
        logShell("destroy window");
        // Sends Destroy to the shell's window procedure the way a real window would, so the
        // shell's destroy handling runs.
        mainWindowProc(w, ShellMessage::Destroy, 0, 0);
    }
    void showWindow(WindowHandle, WindowShow how) override {
        // Indexed by the enum value, so this order has to match WindowShow's enumerators; the same
        // holds for WindowPlacement below.
        static const char* const kNames[] = {"show", "show normal", "show maximised", "minimise"};
        logShell(kNames[int(how)]);
    }
    void placeWindow(WindowHandle, WindowPlacement placement, int, int) override {
        static const char* const kNames[] = {"hide", "show in place", "topmost", "not topmost", "top"};
        logShell(kNames[int(placement)]);
    }
    void updateWindow(WindowHandle) override {}
    bool isIconic(WindowHandle) override { return iconic; }
    int captionStripHeight() override { return 22; }
    void paintNothing(WindowHandle) override {}
    intptr_t defaultWindowProc(const PlatformMessage& m) override {
        defaultCalls.push_back(m.message);
        // Records every message that reaches default handling; a Close then destroys the window,
        // as default handling does.
        if (m.message == ShellMessage::Close) destroyWindow(m.window);
        return 0;
    }

    CursorHandle loadCustomCursor() override { return &cursor_; }
    void destroyCursor(CursorHandle) override {}
    void setCursor(CursorHandle c) override { cursorSet = c; }
    void setCapture(WindowHandle) override { logShell("capture"); }
    void releaseCapture() override { logShell("release capture"); }

    void showError(const char* caption, const char* text) override {
        const std::string t(text);
        errors.push_back(std::string(caption) + ": " + t.substr(0, t.find('\n')));
        logShell("error " + errors.back());
    }
    void openLink(WindowHandle, const char* link) override { logShell(std::string("open ") + link); }

    void postRequestPending() override { ++posts; }
    bool messageWaiting() override {
        // A message 0 at the head is taken off and reports nothing waiting once; every other case,
        // an empty queue included, reports a message waiting.
        if (!queue.empty() && queue.front().message == 0) {
            queue.erase(queue.begin());
            return false;
        }
        return true;
    }
    int getMessage(PlatformMessage* m) override {
        if (queue.empty()) return getMessageFailure;
        *m = queue.front();
        queue.erase(queue.begin());
        // A message taken from the queue always returns 1.
        return 1;
    }
    void loadAccelerators() override {}
    bool translateAccelerator(const PlatformMessage&) override { return false; }
    void dispatchMessage(const PlatformMessage& m) override {
        // A message without a window goes to the last window created.
        mainWindowProc(m.window ? m.window : lastWindow, m.message, m.wParam, m.lParam);
    }

    Renderer* createDirect3DRenderer(int w, int h) override {
        // Creation of the Direct3D renderer fails when direct3DStarts is false; the OpenGL
        // renderer always starts.
        auto* r = new RecordingRenderer(w, h, RendererKind::Direct3D);
        r->failCreate = !direct3DStarts;
        logShell("Direct3D renderer");
        return r;
    }
    Renderer* createOpenGlRenderer(int w, int h) override {
        logShell("OpenGL renderer");
        return new RecordingRenderer(w, h, RendererKind::OpenGL);
    }
    void describeDisplay(Renderer* r) override {
        // Re-decided on every call, so the device fails when Direct3D devices are off or the
        // current colour depth is the one set to fail.
        static_cast<RecordingRenderer*>(r)->failCreate =
            (r->kind() == RendererKind::Direct3D && !direct3DDeviceStarts) || gBitDepth == deviceFailDepth;
    }

    std::vector<unsigned> defaultCalls;
    CursorHandle cursorSet = nullptr;
    int posts = 0;

private:
    bool splashShown_ = false;
    intptr_t windowsMade_ = 0;
    int cursor_ = 0;
};

// Puts every piece of shell state back to what a program starts with.
inline void resetShellState() {
    gFullScreen = 0;
    gBitDepth = 32;
    gMuted = 0;
    gWindowedAllowed = 1;
    gHas16BitModes = gHas32BitModes = 0;
    gOpenGlInUse = 0;
    gDisplayFailed = 0;
    // A program starts with a restart pending and the next activation skipped; startRunning clears
    // both flags for a game already running.
    gRestartRequested = 1;
    gGameStarted = false;
    gWindowBusy = 0;
    gGameWidth = 640;
    gGameHeight = 480;
    gResolutionSlot = 0;
    gToggleFullScreenRequested = gSwitchBitDepthRequested = gQuitRequested = gMuteChanged = 0;
    gRecreateOnActivationRequested = 0;
    gCaptureRequested = 0;
    gUrlToOpen.assign("");
    gCustomCursor = nullptr;
    gCaptionStripHeight = 0;
    gWindowActive = 1;
    gRunning = 1;
    gSkipNextActivation = 1;
    gMinimisedByShell = 0;
    gIconicPauseCountdown = 0;
    gPowerSuspended = 0;
    gMainWindow = nullptr;
    gApplicationPaused = 0;
    gFullScreenSetting = 1;
    gBitDepthSetting = 1;
    gMuteAllSetting = 0;
    gDesktopMode = DisplayMode{};
    // Each slot's chosen modes are cleared, so tests that never enumerate find none.
    for (SlotModes& s : gSlotModes) s = SlotModes{};
    gFakeAnswers = FakeStateAnswers{};
    gShellLog.clear();
}

class ShellTest : public ::testing::Test {
protected:
    // The fakes are installed after the reset and removed in the reverse order in TearDown.
    void SetUp() override {
        resetShellState();
        setShellPlatform(&platform);
        setRegistryStore(&registry);
        setTimeSource(&time);
    }
    void TearDown() override {
        // The application is deleted before the renderer it was given.
        delete gApplication;
        gApplication = nullptr;
        delete renderer;
        setTimeSource(nullptr);
        setRegistryStore(nullptr);
        setShellPlatform(nullptr);
        resetShellState();
    }

    // A running game in a window made by the shell, as after start-up.
    void startRunning(bool fullScreen) {
        // The 16-bit and 32-bit flags depend on the slots, so modes are enumerated first.
        enumerateDisplayModes();
        gHas16BitModes = anySlotHas16BitMode();
        gHas32BitModes = anySlotHas32BitMode();
        gFullScreen = fullScreen;
        renderer = new RecordingRenderer(640, 480, RendererKind::Direct3D);
        gApplication = new GameApplication(renderer, new LoggingState);
        // A failed fatal assertion leaves only this helper; the calling test goes on, so it must
        // check for failure itself.
        ASSERT_TRUE(createMainWindow());
        gRestartRequested = 0;
        gGameStarted = true;
        gSkipNextActivation = 0;
        // Clearing the log last leaves only what the test itself causes.
        gShellLog.clear();
    }

    bool paused() const { return gApplicationPaused != 0; }

    FakeShellPlatform platform;
    MemoryRegistryStore registry;
    FakeTimeSource time;
    RecordingRenderer* renderer = nullptr;
};
