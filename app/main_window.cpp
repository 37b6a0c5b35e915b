// Creation of the main window and its window procedure.
#include "app/main_window.h"

#include "app/app_state.h"
#include "app/application.h"
#include "app/display_modes.h"
#include "app/display_switch.h"
#include "app/shell_messages.h"
#include "app/shell_requests.h"
#include "app/shell_state.h"
#include "gui/input_state.h"

CursorHandle gCustomCursor = nullptr;
int gCaptionStripHeight = 0;
int gWindowActive = 1;
int gRunning = 1;
int gSkipNextActivation = 1;
int gMinimisedByShell = 0;
int gIconicPauseCountdown = 0;
int gPowerSuspended = 0;

void pauseGame() {
    if (gApplication) gApplication->pause();
}

void resumeGame() {
    if (gApplication) gApplication->resume();
}

bool createMainWindow() {
    ShellPlatform* p = shellPlatform();
    WindowHandle window = nullptr;
    if (gFullScreen) {
        if (setSlotDisplayMode(gResolutionSlot, gBitDepth)) {
            gCaptionStripHeight = 0;
            window = gMainWindow = p->createWindow(true, gGameWidth, gGameHeight, false);
            if (window && gGameStarted) p->showWindow(window, WindowShow::ShowMaximised);
            if (!window) return false;
        } else {
            gFullScreen = 0;
        }
    }
    if (!gFullScreen) {
        if (!gWindowedAllowed) return false;
        gCaptionStripHeight = p->captionStripHeight();
        window = gMainWindow = p->createWindow(false, gGameWidth, gGameHeight, gHas16BitModes || gHas32BitModes);
        if (!window) return false;
        if (gGameStarted) p->showWindow(window, WindowShow::Show);
    }
    p->updateWindow(window);
    if (gCustomCursor) p->destroyCursor(gCustomCursor);
    gCustomCursor = p->loadCustomCursor();
    p->setCursor(gCustomCursor);
    return true;
}

void destroyMainWindow() {
    if (!gMainWindow) return;
    const WindowHandle window = gMainWindow;
    ShellPlatform* p = shellPlatform();
    p->placeWindow(window, WindowPlacement::HideAtOrigin, gGameWidth, gGameHeight);
    p->destroyWindow(window);
    gMainWindow = nullptr;
    // A display change destroys the window under the press that asked for it: the new one
    // never gets that release, and would miss the next press for it.
    if (gInput) gInput->forgetHeld();
}

void onWindowActivated() {
    if (gWindowBusy) return;
    gWindowActive = 1;
    ShellPlatform* p = shellPlatform();
    if (gDisplayFailed) {
        if (gMainWindow) p->placeWindow(gMainWindow, WindowPlacement::HideAtOrigin, gGameWidth, gGameHeight);
        return;
    }
    if (gFullScreen) {
        const bool returning = gMinimisedByShell != 0;
        gMinimisedByShell = 0;
        // An OpenGL window that lost its display mode gets a new window and device. That
        // cannot happen inside this window's own activation, so the message loop does it;
        // only a window coming back from the shell's minimise asks, or the new window's
        // activation would ask again.
        if (gOpenGlInUse && returning) {
            gRecreateOnActivationRequested = 1;
            p->postRequestPending();
            return;
        }
        // A mode the display now refuses leaves full screen as the toggle does, from the
        // message loop: a popup of the game's size must not stay on top of the desktop's mode.
        // Where no window is allowed the popup is all there is, and the game goes on in it.
        if (!setSlotDisplayMode(gResolutionSlot, gBitDepth) && requestLeaveFullScreen()) return;
        gWindowBusy = 1;
        p->placeWindow(gMainWindow, WindowPlacement::ShowTopMostAtOrigin, gGameWidth, gGameHeight);
        p->showWindow(gMainWindow, WindowShow::ShowMaximised);
        gWindowBusy = 0;
    }
    if (gRunning && !gRestartRequested) resumeGame();
}

void onWindowDeactivated() {
    if (gWindowBusy || gMinimisedByShell) return;
    gWindowBusy = 1;
    gWindowActive = 0;
    if (gInput) gInput->heldKeys = 0;
    if (gFullScreen) {
        gMinimisedByShell = 1;
        pauseGame();
        restoreDesktopMode();
        shellPlatform()->showWindow(gMainWindow, WindowShow::Minimise);
    }
    gWindowBusy = 0;
}

namespace {
unsigned lowWord(uintptr_t v) { return static_cast<unsigned>(v & 0xFFFF); }
unsigned highWord(uintptr_t v) { return static_cast<unsigned>((v >> 16) & 0xFFFF); }

// The client y is signed: while the mouse is captured it can lie above the client area.
int clientY(intptr_t lParam) { return static_cast<int16_t>((static_cast<uintptr_t>(lParam) >> 16) & 0xFFFF); }

bool isMouseMessage(unsigned m) {
    using namespace ShellMessage;
    return m == LButtonDown || m == LButtonUp || m == RButtonDown || m == RButtonUp || m == MButtonDown ||
           m == MButtonUp || m == MouseWheel;
}

void countIconicMessage(WindowHandle window, unsigned message) {
    const bool counts = message != ShellMessage::RequestPending && message != ShellMessage::WindowPosChanging;
    if (counts && !gRestartRequested && shellPlatform()->isIconic(window)) {
        if (gIconicPauseCountdown == 0) {
            pauseGame();
            gIconicPauseCountdown = kIconicPauseMessages;
            onWindowDeactivated();
        }
    } else if (gIconicPauseCountdown > 0) {
        --gIconicPauseCountdown;
    }
}

intptr_t onPowerBroadcast(uintptr_t event) {
    if (event == PowerEvent::Suspend) {
        pauseGame();
        gPowerSuspended = 1;
    } else if (event == PowerEvent::ResumeCritical || event == PowerEvent::ResumeSuspend ||
               event == PowerEvent::ResumeAutomatic) {
        // A resume may be announced twice; only the first brings the game back.
        if (gPowerSuspended) {
            if (gFullScreen) restoreDesktopMode();
            recreateMainWindow(false);
            gPowerSuspended = 0;
        }
    }
    return 0;
}
}  // namespace

intptr_t mainWindowProc(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
    ShellPlatform* p = shellPlatform();
    const PlatformMessage m{window, message, wParam, lParam};
    countIconicMessage(window, message);

    using namespace ShellMessage;
    switch (message) {
        case Destroy:
            if (window == gMainWindow) gMainWindow = nullptr;
            if (gRunning) {
                pauseGame();
                if (!gRestartRequested && !gPowerSuspended) {
                    gQuitRequested = 1;
                    p->postRequestPending();  // no window is left to bring a message
                }
            }
            return 0;
        case Paint:
            p->paintNothing(window);
            return 0;
        case Close:
            if (gApplication && gApplication->state() && !gApplication->state()->canClose()) return 0;
            gQuitRequested = 1;
            return p->defaultWindowProc(m);
        case EraseBackground:
            return 0;
        case NcActivate:
            if (wParam == 0) {
                onWindowDeactivated();
                gSkipNextActivation = 0;
            } else if (gSkipNextActivation) {
                gSkipNextActivation = 0;
            } else {
                onWindowActivated();
            }
            return p->defaultWindowProc(m);
        case KeyDown:
        case KeyUp:
        case Char:
            if (gInput) gInput->onKeyMessage(message, wParam, lParam);
            return p->defaultWindowProc(m);
        case Command:
            if (highWord(wParam) == kAcceleratorSource && lowWord(wParam) == kToggleFullScreenCommand &&
                canToggleFullScreen()) {
                if (gFullScreen) leaveFullScreen();
                else gToggleFullScreenRequested = 1;
            }
            return 0;
        case SysCommand:
            if ((wParam & SysCommandCode::Mask) == SysCommandCode::Maximise) {
                gToggleFullScreenRequested = 1;
                p->postRequestPending();
                return 0;
            }
            // Alt alone would enter the system menu's modal loop and stop the frames.
            if ((wParam & SysCommandCode::Mask) == SysCommandCode::KeyMenu) return 0;
            return p->defaultWindowProc(m);
        case PowerBroadcast:
            onPowerBroadcast(wParam);
            return p->defaultWindowProc(m);
        case RequestPending:
            return 0;
        default:
            break;
    }
    if (message == MouseMove) p->setCursor(clientY(lParam) < gCaptionStripHeight ? nullptr : gCustomCursor);
    if (message == MouseMove || isMouseMessage(message)) {
        if (gInput) gInput->onMouseMessage(message, wParam, lParam);
    }
    return p->defaultWindowProc(m);
}
