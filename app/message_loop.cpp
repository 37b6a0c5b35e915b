// The message loop and the order of the requests.
#include "app/message_loop.h"

#include "app/application.h"
#include "app/display_settings.h"
#include "app/display_switch.h"
#include "app/shell_messages.h"
#include "app/shell_platform.h"
#include "app/shell_state.h"
#include "gui/mouse_capture_request.h"

void runMessageLoop() {
    ShellPlatform* p = shellPlatform();
    for (;;) {
        // A frame runs only when the queue is empty, so a steady stream of messages holds frames
        // back.
        if (!p->messageWaiting()) {
            gApplication->tick();
            continue;
        }
        if (p->splashVisible()) p->hideSplash();
        PlatformMessage m;
        if (p->getMessage(&m) <= 0) return;  // quit, or a queue that cannot be read
        if (!p->translateAccelerator(m)) {
            // A request posted without a window is sent to the main window. Its dispatch wakes the
            // loop, and carryOutRequests below then does the work the request announced.
            if (m.message == ShellMessage::RequestPending && !m.window) m.window = gMainWindow;
            p->dispatchMessage(m);
        }
        if (!carryOutRequests()) return;
    }
}

bool carryOutRequests() {
    ShellPlatform* p = shellPlatform();
    // Each flag is cleared before its work runs, so a request made during that work waits for the
    // next pass.
    if (gRecreateOnActivationRequested) {
        gRecreateOnActivationRequested = 0;
        recreateAfterActivation();
    }
    if (gToggleFullScreenRequested) {
        gToggleFullScreenRequested = 0;
        toggleFullScreenNow();
    }
    if (gSwitchBitDepthRequested) {
        // While the switch runs, gWindowBusy makes onWindowActivated and onWindowDeactivated
        // return at once.
        gWindowBusy = 1;
        gSwitchBitDepthRequested = 0;
        switchBitDepth();
        gWindowBusy = 0;
        // The setting stores 0 for 16 bits and 1 for any other depth.
        gBitDepthSetting = gBitDepth == 16 ? 0 : 1;
    }
    if (gMuteChanged) {
        gMuteChanged = 0;
        gMuteAllSetting = gMuted;
    }
    if (gCaptureRequested) {
        if (gCaptureRequestedState) p->setCapture(gMainWindow);
        else p->releaseCapture();
        gCaptureRequested = 0;
    }
    if (gUrlToOpen.length() > 0) {
        if (isOpenableLink(gUrlToOpen.text())) {
            // Full screen is left first only where a window can take its place.
            if (gWindowedAllowed && (gHas16BitModes || gHas32BitModes)) leaveFullScreen();
            p->openLink(gMainWindow, gUrlToOpen.text());
        }
        gUrlToOpen.assign("");
    }
    // Quit is checked last, so the other requests of this pass still run before the loop ends.
    if (gQuitRequested) {
        gQuitRequested = 0;
        return false;
    }
    return true;
}
