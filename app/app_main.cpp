// The start-up pass, the run and the teardown. Every start-up failure gives the desktop
// its own mode back and removes the main window before its message is shown, so that
// the message is never hidden behind a full-screen window.
#include "app/app_main.h"

#include "app/application.h"
#include "app/display_modes.h"
#include "app/display_settings.h"
#include "app/display_switch.h"
#include "app/main_window.h"
#include "app/message_loop.h"
#include "app/registry_key.h"
#include "app/shell_platform.h"
#include "app/shell_state.h"
#include "app/shell_texts.h"
#include "app/startup_choice.h"
#include "core/exception.h"
#include "core/semaphore.h"
#include "core/time_source.h"
#include "gui/gui_system.h"
#include "render/renderer.h"

namespace {
// Milliseconds between the two placements of the splash at the start of a full-screen run.
constexpr int kSplashShowDelayMs = 100;
// The further wait before the render device is created, so the new display mode has time to
// settle.
constexpr int kFullScreenSettleMs = 1000;

// The renderer made from the command line. Both failStartup and teardown delete it only after
// gApplication, which is built on it.
Renderer* gStartRenderer = nullptr;

// Deleting a null pointer does nothing, so every failure point in runStartupPass can call this
// however far start-up got. It returns 0 so the caller can hand it straight back as appMain's
// result.
int failStartup(const char* caption, const char* text) {
    ShellPlatform* p = shellPlatform();
    p->hideSplash();
    p->destroySplash();
    destroyMainWindow();
    if (gFullScreen) restoreDesktopMode();
    p->showError(caption, withProductName(text).c_str());
    delete gApplication;
    gApplication = nullptr;
    delete gStartRenderer;
    gStartRenderer = nullptr;
    delete gPauseSemaphore;
    gPauseSemaphore = nullptr;
    return 0;
}

void teardown() {
    ShellPlatform* p = shellPlatform();
    // The state is stopped and the loop paused before the mode and window go. Settings are saved
    // afterwards, so a full-screen choice changed during the run is kept.
    gApplication->stop();
    gApplication->pause();
    if (gFullScreen) restoreDesktopMode();
    destroyMainWindow();
    saveDisplaySettings(kSettingsKeyPath);
    delete gApplication;
    gApplication = nullptr;
    delete gStartRenderer;
    gStartRenderer = nullptr;
    if (gCustomCursor) p->destroyCursor(gCustomCursor);
    gCustomCursor = nullptr;
    delete gPauseSemaphore;
    gPauseSemaphore = nullptr;
}

int runStartupPass(const char* commandLine) {
    ShellPlatform* p = shellPlatform();
    gCustomCursor = nullptr;
    loadDisplaySettings(kSettingsKeyPath);
    // The saved settings become this run's flags: gFullScreen is normalised to 0 or 1, and the
    // settings themselves stay as read.
    gMuted = gMuteAllSetting;
    gFullScreen = gFullScreenSetting ? 1 : 0;
    gBitDepth = bitDepthFromSetting(gBitDepthSetting);
    chooseStartDisplay();

    if (!p->registerWindowClasses()) return failStartup(kInternalErrorCaption, kResourcesErrorText);
    try {
        // Count 1, taken and released inside Application::pause(). A failed creation arrives as a
        // thrown RCException pointer, which is deleted here.
        gPauseSemaphore = new Semaphore(1);
    } catch (RCException* e) {
        delete e;
        return failStartup(kInternalErrorCaption, kResourcesErrorText);
    }

    gStartRenderer = createStartRenderer(commandLine);
    if (!gStartRenderer) {
        gDisplayFailed = 1;
        return failStartup(kVideoErrorCaption, kDirect3DErrorText);
    }
    gApplication = createApplication(gStartRenderer);
    // The application stays paused until the window, the device and the state have all started.
    gApplication->pause();

    if (!createMainWindow()) return failStartup(kVideoErrorCaption, kDisplayErrorText);
    if (gFullScreen) {
        // Over the new display mode while it settles; a windowed start never shows it.
        p->placeSplash(gGameWidth, gGameHeight, false);
        currentTimeSource()->sleep(kSplashShowDelayMs);
        p->placeSplash(gGameWidth, gGameHeight, true);
        currentTimeSource()->sleep(kFullScreenSettleMs);
    }
    if (!createRenderDevice()) {
        gDisplayFailed = 1;
        return failStartup(kVideoErrorCaption, kDisplayErrorText);
    }
    if (!gApplication->start()) return failStartup(kInternalErrorCaption, kStartErrorText);

    // The later resume() also restarts the frame clock, so the time spent placing the window and
    // loading accelerators is not counted as one long frame.
    if (!p->isIconic(gMainWindow)) gApplication->resume();
    gRestartRequested = 0;
    gGameStarted = true;
    p->placeWindow(gMainWindow, WindowPlacement::ShowInPlace, gGameWidth, gGameHeight);
    p->hideSplash();
    p->loadAccelerators();
    gApplication->resume();

    // Returns when the game ends. Only this path reaches teardown; every failure has already
    // cleaned up in failStartup.
    runMessageLoop();
    teardown();
    return 1;
}
}  // namespace

// The desktop size is read before any mode change. The mouse speed, splash and cursor clip are put
// back whichever result the start-up pass returns.
int appMain(const char* commandLine) {
    ShellPlatform* p = shellPlatform();
    int width = 0, height = 0;
    p->desktopSize(&width, &height);
    gSavedMouseSpeed = p->mouseSpeed();
    p->createSplash();
    p->placeSplash(width, height, false);

    const int result = runStartupPass(commandLine);

    shutdownGuiSystem();
    p->setMouseSpeed(gSavedMouseSpeed);
    p->destroySplash();
    p->releaseCursorClip();
    return result;
}
