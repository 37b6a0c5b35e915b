// The shell's platform on Win32: windows, display modes, the splash dialog, message boxes
// and the message loop's calls.
#pragma once

#include <windows.h>

#include "app/shell_platform.h"

// Implements each ShellPlatform call with Win32; being final, these overrides are the last, and
// the class adds only the private helper and the fields below.
class Win32ShellPlatform final : public ShellPlatform {
public:
    // Explicit, so an HINSTANCE never converts to a platform on its own; the instance given is the
    // only argument the constructor takes.
    explicit Win32ShellPlatform(HINSTANCE instance);

    void desktopSize(int* width, int* height) override;
    int mouseSpeed() override;
    void setMouseSpeed(int speed) override;
    void releaseCursorClip() override;

    // These four report success as a bool, so a caller can tell a failed read, test or switch of
    // display mode from a good one.
    bool currentDisplayMode(DisplayMode* mode) override;
    bool displayModeAt(int index, DisplayMode* mode) override;
    bool testDisplayMode(const DisplayMode& mode) override;
    bool setDisplayMode(const DisplayMode& mode) override;

    bool createSplash() override;
    void placeSplash(int areaWidth, int areaHeight, bool show) override;
    void hideSplash() override;
    bool splashVisible() override;
    void destroySplash() override;

    bool registerWindowClasses() override;
    WindowHandle createWindow(bool fullScreen, int width, int height, bool maximiseBox) override;
    void destroyWindow(WindowHandle window) override;
    void showWindow(WindowHandle window, WindowShow how) override;
    void placeWindow(WindowHandle window, WindowPlacement placement, int width, int height) override;
    void updateWindow(WindowHandle window) override;
    bool isIconic(WindowHandle window) override;
    int captionStripHeight() override;
    void paintNothing(WindowHandle window) override;
    intptr_t defaultWindowProc(const PlatformMessage& m) override;

    CursorHandle loadCustomCursor() override;
    void destroyCursor(CursorHandle cursor) override;
    void setCursor(CursorHandle cursor) override;
    void setCapture(WindowHandle window) override;
    void releaseCapture() override;

    void showError(const char* caption, const char* text) override;
    void openLink(WindowHandle window, const char* link) override;

    void postRequestPending() override;
    bool messageWaiting() override;
    int getMessage(PlatformMessage* m) override;
    void loadAccelerators() override;
    bool translateAccelerator(const PlatformMessage& m) override;
    void dispatchMessage(const PlatformMessage& m) override;

    Renderer* createDirect3DRenderer(int width, int height) override;
    Renderer* createOpenGlRenderer(int width, int height) override;
    void describeDisplay(Renderer* renderer) override;

private:
    // Fills a DEVMODEA from a DisplayMode and returns whether it could.
    bool modeRecord(const DisplayMode& mode, DEVMODEA* out);

    // The module instance handed to the constructor.
    HINSTANCE instance_;
    DWORD threadId_;
    // Starts null; the splash calls share this single handle.
    HWND splash_ = nullptr;
    // Starts null until an accelerator table is held.
    HACCEL accelerators_ = nullptr;
    DEVMODEA desktopMode_{};  // as read at the enumeration, so that restoring gives it back
    // Starts false; it tells whether desktopMode_ really holds a mode that was read, since the
    // value-initialised record alone cannot show it.
    bool haveDesktopMode_ = false;
};
