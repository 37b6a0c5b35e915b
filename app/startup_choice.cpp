// Start-up decisions.
#include "app/startup_choice.h"

#include <cctype>

#include "app/display_modes.h"
#include "app/display_settings.h"
#include "app/shell_platform.h"
#include "app/shell_state.h"
#include "render/renderer.h"

// Examples: 0 and 16 give 16; 24, 32 or -1 give 32.
int bitDepthFromSetting(int setting) { return setting == 0 || setting == 16 ? 16 : 32; }

void chooseStartDisplay() {
    // Must run first: the slot queries below read what the enumeration found.
    enumerateDisplayModes();
    gHas16BitModes = anySlotHas16BitMode();
    gHas32BitModes = anySlotHas32BitMode();
    // A desktop under 16 bits cannot host the window, so full screen is forced in the setting too,
    // and windowed play is switched off for toggling.
    if (desktopBitDepth() < 16) {
        gFullScreen = 1;
        gFullScreenSetting = 1;
        gWindowedAllowed = 0;
    }
    if (gFullScreen) {
        if (slotHasFullScreenMode(gResolutionSlot)) {
            // The depth follows the slot: a 16-bit request on a slot with only 32-bit modes
            // becomes 32, and the reverse.
            if (gBitDepth == 16 && !slotHas16BitMode(gResolutionSlot)) gBitDepth = 32;
            else if (gBitDepth == 32 && !slotHas32BitMode(gResolutionSlot)) gBitDepth = 16;
        } else {
            // Falls back to slot 1, then slot 0. When neither has a full-screen mode, the game
            // starts windowed.
            gResolutionSlot = 1;
            if (!slotHasFullScreenMode(gResolutionSlot)) {
                gResolutionSlot = 0;
                if (!slotHasFullScreenMode(gResolutionSlot)) gFullScreen = 0;
            }
        }
    }
    int width = 0, height = 0;
    if (!gFullScreen) {
        gameSizeOfSlot(gResolutionSlot, &width, &height);
        // Example: a slot whose game size is 1024x768 on a 1280x720 desktop is replaced, as 768
        // exceeds 720.
        if (width > desktopWidth() || height > desktopHeight()) gResolutionSlot = largestFittingWindowSlot();
    }
    gameSizeOfSlot(gResolutionSlot, &gGameWidth, &gGameHeight);
}

namespace {
// Equal only when both strings end together: "-DX" matches "-dx", but "-dxx" does not.
bool equalsNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    return *a == *b;
}

bool commandLineIs(const char* commandLine, const char* first, const char* second) {
    // A null command line counts as empty and so forbids nothing.
    const char* text = commandLine ? commandLine : "";
    return equalsNoCase(text, first) || equalsNoCase(text, second);
}
}  // namespace

bool commandLineForbidsDirect3D(const char* commandLine) { return commandLineIs(commandLine, "-forcegl", "-opengl"); }
bool commandLineForbidsOpenGl(const char* commandLine) { return commandLineIs(commandLine, "-forcedx", "-dx"); }

Renderer* createStartRenderer(const char* commandLine) {
    ShellPlatform* p = shellPlatform();
    if (!commandLineForbidsDirect3D(commandLine)) {
        Renderer* direct3D = p->createDirect3DRenderer(gGameWidth, gGameHeight);
        // A Direct3D renderer whose API does not start is deleted before OpenGL is tried; deleting
        // null does nothing.
        if (direct3D && direct3D->createApi()) return direct3D;
        delete direct3D;
        if (commandLineForbidsOpenGl(commandLine)) return nullptr;
    }
    // Set before the OpenGL renderer exists, whether or not creating it succeeds.
    gOpenGlInUse = 1;
    return p->createOpenGlRenderer(gGameWidth, gGameHeight);
}
