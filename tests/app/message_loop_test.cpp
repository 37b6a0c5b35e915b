// The message loop and the start-up pass against a fake platform: the order in which the
// requests are carried out, which links are opened, the loop's end, and what each start-up
// failure shows, restores and saves.
#include <gtest/gtest.h>

#include "app/app_main.h"
#include "app/display_switch.h"
#include "app/message_loop.h"
#include "app/registry_key.h"
#include "app/shell_requests.h"
#include "app/shell_texts.h"
#include "gui/input_state.h"
#include "fake_shell_platform.h"

namespace {
using namespace ShellMessage;

class MessageLoopTest : public ShellTest {
protected:
    // Whether "sfxVolume", stored as binary before the run, was written back as a DWORD,
    // which only a save does.
    bool settingsSaved() {
        long error = 0;
        RegistryHandle key = registry.openKey(RegistryRoot::LocalMachine, kSettingsKeyPath, false, &error);
        if (!key) return false;
        unsigned char bytes[8];
        int size = sizeof bytes;
        RegistryValueType type = RegistryValueType::Binary;
        const bool read = registry.readValue(key, "sfxVolume", bytes, &size, &type) == RegistryReadStatus::Ok;
        registry.closeKey(key);
        return read && type == RegistryValueType::Dword && size == 4 && bytes[0] == 77;
    }
    void storeSfxVolumeAsText() {
        RegistryKey key(kSettingsKeyPath, true, RegistryRoot::LocalMachine);
        key.setBinary("sfxVolume", "\x4d\0\0", 4);  // read as 77, written back as a DWORD only by a save
    }
};

TEST_F(MessageLoopTest, RequestsAreCarriedOutInOrderAfterADispatchedMessage) {
    platform.desktop = mode(640, 480, 32);
    platform.modes = {mode(640, 480, 32), mode(640, 480, 16)};
    startRunning(true);
    requestOpenUrl("https://example.org/levels");
    requestQuit();
    requestMouseCapture(true);
    toggleMute();
    requestBitDepthSwitch();
    requestFullScreenToggle();
    EXPECT_EQ(platform.posts, 3);

    EXPECT_FALSE(carryOutRequests());
    const std::vector<std::string> expected = {
        // the toggle: full screen to a window
        "desktop mode", "hide", "destroy window", "window windowed 640x480 with maximise box", "show",
        // the bit-depth switch, in the window
        "splash shown", "hide", "destroy window", "window windowed 640x480 with maximise box", "show",
        // capture, then the link
        "capture", "open https://example.org/levels"};
    EXPECT_EQ(gShellLog, expected);
    EXPECT_EQ(gFullScreenSetting, 0);
    EXPECT_EQ(gBitDepthSetting, 0);
    EXPECT_EQ(gMuteAllSetting, 1);
    EXPECT_FALSE(gToggleFullScreenRequested || gSwitchBitDepthRequested || gMuteChanged || gCaptureRequested ||
                 gQuitRequested);
}

TEST_F(MessageLoopTest, OnlyWebLinksAreOpenedAndFullScreenIsLeftFirst) {
    const struct {
        const char* link;
        bool opened;
    } cases[] = {{"http://example.org", true},        {"HTTPS://example.org/a?b=c", true},
                 {"file:///c:/windows/notepad.exe", false}, {"c:\\windows\\system32\\calc.exe", false},
                 {"\\\\server\\share\\x.exe", false},       {"https://", false},
                 {"https://example.org/\n/x", false},       {"javascript:alert(1)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(isOpenableLink(c.link), c.opened);
    }
    platform.desktop = mode(640, 480, 32);
    platform.modes = {mode(640, 480, 32)};
    startRunning(true);
    requestOpenUrl("file:///c:/windows/notepad.exe");
    EXPECT_TRUE(carryOutRequests());
    EXPECT_TRUE(gShellLog.empty());
    EXPECT_TRUE(gFullScreen);
    requestOpenUrl("http://example.org");
    carryOutRequests();
    EXPECT_FALSE(gFullScreen);
    EXPECT_EQ(gShellLog.back(), "open http://example.org");
    EXPECT_EQ(gUrlToOpen.length(), 0);
}

TEST_F(MessageLoopTest, TheLoopTicksWhenIdleAndEndsOnQuitOrAFailedRead) {
    startRunning(false);
    for (int failure : {0, -1}) {
        SCOPED_TRACE(failure);
        platform.getMessageFailure = failure;
        platform.queue = {{nullptr, 0, 0, 0}, {nullptr, RequestPending, 0, 0}};
        gApplication->resume();
        time.sleeps.clear();
        runMessageLoop();  // returns: the quit message, or a queue that cannot be read
        EXPECT_EQ(time.sleeps.size(), 1u);  // one tick in the idle moment
    }
}

TEST_F(MessageLoopTest, ANewWindowThatCannotBeMadeFallsBackAndNoWindowAtAllEndsTheGame) {
    platform.desktop = mode(640, 480, 32);
    platform.modes = {mode(640, 480, 32)};
    startRunning(false);
    platform.failFullScreenWindows = true;
    EXPECT_FALSE(recreateMainWindow(true));
    EXPECT_FALSE(gFullScreen);
    EXPECT_NE(gMainWindow, nullptr);
    EXPECT_TRUE(platform.errors.empty());

    platform.windowCreationsToFail = 2;
    EXPECT_FALSE(recreateMainWindow(false));
    EXPECT_EQ(gMainWindow, nullptr);
    EXPECT_EQ(platform.errors, std::vector<std::string>{"Video Error: Failed to initialise display!"});
    EXPECT_TRUE(gQuitRequested);
}

TEST_F(MessageLoopTest, ABitDepthSwitchWithoutADeviceGoesBackToTheOldDepth) {
    platform.desktop = mode(640, 480, 32);
    platform.modes = {mode(640, 480, 32), mode(640, 480, 16)};
    startRunning(true);
    platform.deviceFailDepth = 16;
    EXPECT_FALSE(switchBitDepth());
    EXPECT_EQ(gBitDepth, 32);
    EXPECT_NE(gMainWindow, nullptr);
    EXPECT_EQ(gShellLog.back(), "top");  // the rebuilt full-screen window brought to the front
    EXPECT_TRUE(platform.errors.empty());
    EXPECT_FALSE(paused());

    platform.modes = {mode(640, 480, 32)};  // and a switch with nothing to switch to changes nothing
    enumerateDisplayModes();
    gHas16BitModes = anySlotHas16BitMode();
    gShellLog.clear();
    EXPECT_FALSE(switchBitDepth());
    EXPECT_TRUE(gShellLog.empty());
}

TEST_F(MessageLoopTest, ThePressThatAsksForADepthSwitchDoesNotSwallowTheNextPress) {
    platform.desktop = mode(640, 480, 32);
    platform.modes = {mode(640, 480, 32), mode(640, 480, 16)};
    startRunning(false);
    InputState input;
    gInput = &input;
    input.onMouseMessage(LButtonDown, 0, 0);  // "16-bit colour" pressed
    input.onKeyMessage(KeyDown, 0x10, 0);     // with Shift held
    input.poll();
    requestBitDepthSwitch();
    carryOutRequests();  // the release and the key-up went to the window destroyed
    EXPECT_EQ(gBitDepth, 16);
    EXPECT_EQ(input.heldKeys, 0);
    input.poll();
    EXPECT_EQ(input.releasedButtons, 0);
    input.onMouseMessage(LButtonDown, 0, 0);  // the next click, on the new window
    input.poll();
    EXPECT_EQ(input.pressedButtons, MouseButton::Left);
    gInput = nullptr;
}

TEST_F(MessageLoopTest, StartUpFailuresShowTheirMessageRestoreTheDesktopAndSaveNothing) {
    const struct {
        const char* name;
        const char* commandLine;
        bool direct3DStarts, windowsFail, dataLoads;
        int fullScreen;
        const char* error;
        bool restoresDesktop;
    } cases[] = {
        {"Direct3D forced but failing", "-DX", false, false, true, 0, "Video Error: Failed to initialise display!",
         false},
        {"no window", "", true, true, true, 0, "Video Error: Failed to initialise display!", false},
        {"the game data", "", true, false, false, 1, "Internal Error: An error occurred starting the game.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetShellState();
        registry.deleteKey(RegistryRoot::LocalMachine, kSettingsKeyPath);
        storeSfxVolumeAsText();
        {
            RegistryKey key(kSettingsKeyPath, true, RegistryRoot::LocalMachine);
            key.setDword("FullScreen", c.fullScreen);
        }
        platform.desktop = mode(640, 480, 32);
        platform.modes = {mode(640, 480, 32)};
        platform.errors.clear();
        platform.direct3DStarts = c.direct3DStarts;
        platform.windowCreationsToFail = c.windowsFail ? 2 : 0;
        gFakeAnswers.init = c.dataLoads;

        EXPECT_EQ(appMain(c.commandLine), 0);
        EXPECT_EQ(platform.errors, std::vector<std::string>{c.error});
        EXPECT_EQ(gApplication, nullptr);
        EXPECT_EQ(gMainWindow, nullptr);
        EXPECT_FALSE(settingsSaved());
        // The box comes after the window is gone and the desktop has its mode again.
        const auto box = std::find(gShellLog.begin(), gShellLog.end(), "error " + std::string(c.error));
        EXPECT_EQ(std::find(box, gShellLog.end(), "destroy window"), gShellLog.end());
        EXPECT_EQ(std::find(gShellLog.begin(), box, "desktop mode") != box, c.restoresDesktop);
    }
}

TEST_F(MessageLoopTest, ANormalRunSavesTheDisplaySettings) {
    storeSfxVolumeAsText();
    platform.queue = {{nullptr, Close, 0, 0}};
    EXPECT_EQ(appMain(""), 1);
    EXPECT_TRUE(platform.errors.empty());
    EXPECT_TRUE(settingsSaved());
    EXPECT_EQ(std::count(gShellLog.begin(), gShellLog.end(), "destroy window"), 1);
    EXPECT_EQ(std::count(gShellLog.begin(), gShellLog.end(), "splash shown"), 0);  // a windowed start
}
}  // namespace
