// Display changes: every path that destroys the main window builds one again, in the
// previous mode when the new one fails, and ends the game with the display error only
// when no window can be made at all.
#include "app/display_switch.h"

#include "app/application.h"
#include "app/display_modes.h"
#include "app/display_settings.h"
#include "app/main_window.h"
#include "app/shell_platform.h"
#include "app/shell_state.h"
#include "app/shell_texts.h"

namespace {
void tearDownWindow() {
    pauseGame();
    gApplication->releaseDevice();
    gRunning = 0;
    destroyMainWindow();
}

// A window and a device for the current flags; on failure nothing is left of either and
// the desktop has its own mode.
bool rebuildWindowAndDevice() {
    if (createMainWindow()) {
        if (createRenderDevice()) return true;
        destroyMainWindow();
    }
    if (gFullScreen) restoreDesktopMode();
    return false;
}

void bringToFront() {
    ShellPlatform* p = shellPlatform();
    p->placeWindow(gMainWindow, WindowPlacement::ShowTopMostAtOrigin, gGameWidth, gGameHeight);
    p->placeWindow(gMainWindow, WindowPlacement::ShowNoTopMostAtOrigin, gGameWidth, gGameHeight);
    p->placeWindow(gMainWindow, WindowPlacement::ShowTopAtOrigin, gGameWidth, gGameHeight);
}

// Rebuilds with the flags as changed; when that fails, restore() puts the old flags back
// and the old form is built again. Returns whether the new form was built.
template <typename Restore>
bool rebuildOrFallBack(Restore restore) {
    const bool built = rebuildWindowAndDevice();
    if (!built) {
        restore();
        if (!rebuildWindowAndDevice()) {
            gRunning = 1;
            reportDisplayLost();
            return false;
        }
    }
    gRunning = 1;
    resumeGame();
    if (gFullScreen) bringToFront();
    return built;
}
}  // namespace

bool createRenderDevice() {
    shellPlatform()->describeDisplay(gApplication->renderer());
    return gApplication->createDevice();
}

void reportDisplayLost() {
    gDisplayFailed = 1;
    shellPlatform()->showError(kVideoErrorCaption, withProductName(kDisplayErrorText).c_str());
    gQuitRequested = 1;
    shellPlatform()->postRequestPending();
}

bool recreateMainWindow(bool toggle) {
    tearDownWindow();
    const int before = gFullScreen;
    gFullScreen = toggle ? !before : 0;
    return rebuildOrFallBack([before] { gFullScreen = before; });
}

bool switchBitDepth() {
    if ((gBitDepth == 16 && !gHas32BitModes) || (gBitDepth != 16 && !gHas16BitModes)) return false;
    ShellPlatform* p = shellPlatform();
    p->placeSplash(gFullScreen ? gGameWidth : desktopWidth(), gFullScreen ? gGameHeight : desktopHeight(), true);
    tearDownWindow();
    const int before = gBitDepth;
    gBitDepth = before == 16 ? 32 : 16;
    const bool switched = rebuildOrFallBack([before] { gBitDepth = before; });
    p->hideSplash();
    return switched;
}

void toggleFullScreenNow() {
    gWindowBusy = 1;
    if (!gFullScreen) {
        recreateMainWindow(true);
    } else if (gWindowedAllowed) {
        pauseGame();
        restoreDesktopMode();
        recreateMainWindow(true);
        resumeGame();
    }
    gFullScreenSetting = gFullScreen;
    gWindowBusy = 0;
}

void leaveFullScreen() {
    if (gFullScreen) toggleFullScreenNow();
}

void recreateAfterActivation() {
    gWindowBusy = 1;
    tearDownWindow();
    if (!rebuildWindowAndDevice()) {
        gRunning = 1;
        gWindowBusy = 0;
        reportDisplayLost();
        return;
    }
    gRunning = 1;
    ShellPlatform* p = shellPlatform();
    // The new window fell back to a window when the display refused the mode: the game goes
    // on there, as after the toggle.
    if (!gFullScreen) {
        gFullScreenSetting = gFullScreen;
    } else {
        p->showWindow(gMainWindow, WindowShow::ShowNormal);
        if (setSlotDisplayMode(gResolutionSlot, gBitDepth)) {
            p->placeWindow(gMainWindow, WindowPlacement::ShowTopMostAtOrigin, gGameWidth, gGameHeight);
            p->showWindow(gMainWindow, WindowShow::ShowMaximised);
        } else {
            requestLeaveFullScreen();
        }
    }
    gWindowBusy = 0;
    resumeGame();
}

bool requestLeaveFullScreen() {
    if (!gWindowedAllowed) return false;
    gToggleFullScreenRequested = 1;
    shellPlatform()->postRequestPending();
    return true;
}
