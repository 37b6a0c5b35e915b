// The operating-system calls the shell makes, behind one interface: Win32 in the Windows
// build, a recording fake in tests. The shell's decisions stay in portable code.
#pragma once

#include <cstdint>

#include "core/window_handle.h"

class Renderer;

using CursorHandle = void*;

// A display mode as the driver lists it. index is its place in the driver's list (-1 for
// the desktop's current settings), by which the platform fetches it again to set it.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshRate = 0;  // Hz, 0 when unreported
    bool reportsOrientation = false;
    int orientation = 0;
    int index = -1;
};

enum class WindowShow { Show, ShowNormal, ShowMaximised, Minimise };

// The SetWindowPos forms the shell uses; "at origin" means at 0, 0 with the given size.
enum class WindowPlacement { HideAtOrigin, ShowInPlace, ShowTopMostAtOrigin, ShowNoTopMostAtOrigin, ShowTopAtOrigin };

struct PlatformMessage {
    WindowHandle window = nullptr;
    unsigned message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

class ShellPlatform {
public:
    virtual ~ShellPlatform() = default;

    virtual void desktopSize(int* width, int* height) = 0;
    virtual int mouseSpeed() = 0;
    virtual void setMouseSpeed(int speed) = 0;  // for this session only, never persisted
    virtual void releaseCursorClip() = 0;

    // Display modes: the current one, the driver's list by index (false past its end), a
    // test of a mode and setting it full screen (true only when the change took effect).
    virtual bool currentDisplayMode(DisplayMode* mode) = 0;
    virtual bool displayModeAt(int index, DisplayMode* mode) = 0;
    virtual bool testDisplayMode(const DisplayMode& mode) = 0;
    virtual bool setDisplayMode(const DisplayMode& mode) = 0;

    // The splash dialog, created hidden; placed centred on an area of the given size.
    virtual bool createSplash() = 0;
    virtual void placeSplash(int areaWidth, int areaHeight, bool show) = 0;
    virtual void hideSplash() = 0;
    virtual bool splashVisible() = 0;
    virtual void destroySplash() = 0;

    virtual bool registerWindowClasses() = 0;
    // Hidden; a full-screen popup at 0, 0, or a captioned window centred on the desktop
    // whose client area is exactly width x height.
    virtual WindowHandle createWindow(bool fullScreen, int width, int height, bool maximiseBox) = 0;
    virtual void destroyWindow(WindowHandle window) = 0;
    virtual void showWindow(WindowHandle window, WindowShow how) = 0;
    virtual void placeWindow(WindowHandle window, WindowPlacement placement, int width, int height) = 0;
    virtual void updateWindow(WindowHandle window) = 0;
    virtual bool isIconic(WindowHandle window) = 0;
    virtual int captionStripHeight() = 0;  // caption plus one dialog frame
    virtual void paintNothing(WindowHandle window) = 0;
    virtual intptr_t defaultWindowProc(const PlatformMessage& m) = 0;

    virtual CursorHandle loadCustomCursor() = 0;
    virtual void destroyCursor(CursorHandle cursor) = 0;
    virtual void setCursor(CursorHandle cursor) = 0;  // null: no cursor
    virtual void setCapture(WindowHandle window) = 0;
    virtual void releaseCapture() = 0;

    virtual void showError(const char* caption, const char* text) = 0;
    virtual void openLink(WindowHandle window, const char* link) = 0;

    // The message loop's primitives.
    virtual void postRequestPending() = 0;
    virtual bool messageWaiting() = 0;
    virtual int getMessage(PlatformMessage* m) = 0;  // > 0 a message, 0 quit, < 0 failure
    virtual void loadAccelerators() = 0;
    virtual bool translateAccelerator(const PlatformMessage& m) = 0;
    virtual void dispatchMessage(const PlatformMessage& m) = 0;

    // Renderers; the display description is handed over before every device creation.
    virtual Renderer* createDirect3DRenderer(int width, int height) = 0;
    virtual Renderer* createOpenGlRenderer(int width, int height) = 0;
    virtual void describeDisplay(Renderer* renderer) = 0;
};

ShellPlatform* shellPlatform();
void setShellPlatform(ShellPlatform* platform);
