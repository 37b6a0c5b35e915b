// The shell's state, the request functions and the queries.
#include "app/shell_requests.h"

#include <cctype>

#include "app/application.h"
#include "app/main_window.h"
#include "app/shell_platform.h"
#include "app/shell_state.h"

Application* gApplication = nullptr;
int gFullScreen = 0;
int gBitDepth = 32;
int gMuted = 0;
int gWindowedAllowed = 1;
int gHas16BitModes = 0;
int gHas32BitModes = 0;
int gOpenGlInUse = 0;
int gDisplayFailed = 0;
// Starts at 1, so start-up counts as in progress from the outset.
int gRestartRequested = 1;
bool gGameStarted = false;
int gWindowBusy = 0;
int gGameWidth = 640;
int gGameHeight = 480;
int gResolutionSlot = 0;
int gSavedMouseSpeed = 0;

int gToggleFullScreenRequested = 0;
int gSwitchBitDepthRequested = 0;
int gQuitRequested = 0;
int gMuteChanged = 0;
int gRecreateOnActivationRequested = 0;
String gUrlToOpen;

namespace {
// With no platform set, nothing is posted; the flag stays set for whoever reads it.
void wakeMessageLoop() {
    if (ShellPlatform* p = shellPlatform()) p->postRequestPending();
}
}  // namespace

void requestFullScreenToggle() {
    gToggleFullScreenRequested = 1;
    wakeMessageLoop();
}

void requestBitDepthSwitch() {
    gSwitchBitDepthRequested = 1;
    wakeMessageLoop();
}

void requestQuit() {
    gQuitRequested = 1;
    wakeMessageLoop();
}

// Posts no wake message, unlike the request functions. Two calls in a row leave gMuted as it was,
// but gMuteChanged is still 1.
void toggleMute() {
    gMuted = !gMuted;
    gMuteChanged = 1;
}

// A null text is stored as an empty string. Nothing is checked here; isOpenableLink is the test
// for a link.
void requestOpenUrl(const char* text) { gUrlToOpen = text ? text : ""; }

bool isMuted() { return gMuted != 0; }
bool isFullScreen() { return gFullScreen != 0; }
bool isBitDepth16() { return gBitDepth == 16; }
// Toggling is possible only when a window is allowed and some slot offers a full-screen mode of
// either depth.
bool canToggleFullScreen() { return gWindowedAllowed && (gHas16BitModes || gHas32BitModes); }
bool isMuteToggleEnabled() { return true; }
WindowHandle mainWindow() { return gMainWindow; }
bool isWindowActive() { return gWindowActive != 0; }

namespace {
// The prefix must be lower case, since only the text is folded. A text shorter than the prefix
// stops at its terminator, which matches no prefix character.
bool startsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix) {
        if (std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
    }
    return true;
}
}  // namespace

bool isOpenableLink(const char* text) {
    if (!text) return false;
    const char* rest = nullptr;
    if (startsWithNoCase(text, "http://")) rest = text + 7;
    else if (startsWithNoCase(text, "https://")) rest = text + 8;
    if (!rest || !*rest) return false;
    // The scan starts again at the beginning of the text, so a control character or DEL anywhere,
    // even a tab or newline, rejects the link.
    for (const char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}
