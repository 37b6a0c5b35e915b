// Win32 implementation of the shell's platform.
#include "app/win32/win32_shell_platform.h"

#include <shellapi.h>

#include <memory>

#include "app/application.h"
#include "app/main_window.h"
#include "app/shell_messages.h"
#include "app/shell_requests.h"
#include "app/shell_state.h"
#include "app/win32/resource_ids.h"
#include "render/direct3d/win32/direct3d_renderer.h"
#include "render/opengl/opengl_renderer.h"
#include "render/opengl/win32/wgl_context.h"

// The input messages are checked with the input state's.
static_assert(ShellMessage::Destroy == WM_DESTROY && ShellMessage::Paint == WM_PAINT &&
              ShellMessage::Close == WM_CLOSE && ShellMessage::Quit == WM_QUIT &&
              ShellMessage::EraseBackground == WM_ERASEBKGND &&
              ShellMessage::WindowPosChanging == WM_WINDOWPOSCHANGING &&
              ShellMessage::NcActivate == WM_NCACTIVATE && ShellMessage::Command == WM_COMMAND &&
              ShellMessage::SysCommand == WM_SYSCOMMAND && ShellMessage::PowerBroadcast == WM_POWERBROADCAST &&
              ShellMessage::RequestPending == WM_USER + 5);
// The shell's portable copies of these codes must equal the system's; a mismatch stops the Windows
// build.
static_assert(SysCommandCode::Maximise == SC_MAXIMIZE && SysCommandCode::KeyMenu == SC_KEYMENU);
static_assert(PowerEvent::Suspend == PBT_APMSUSPEND && PowerEvent::ResumeCritical == PBT_APMRESUMECRITICAL &&
              PowerEvent::ResumeSuspend == PBT_APMRESUMESUSPEND &&
              PowerEvent::ResumeAutomatic == PBT_APMRESUMEAUTOMATIC);
// The accelerator resource and the command code the shell compares against share this id.
static_assert(kToggleFullScreenCommand == ID_TOGGLE_FULL_SCREEN);

namespace {
// Two class names, so full-screen and windowed windows are told apart; registerWindowClasses gives
// them identical settings otherwise.
constexpr const char* kWindowedClass = "Corvanel Ostrel";
constexpr const char* kFullScreenClass = "Corvanel Ostrel FS";
constexpr const char* kWindowTitle = "Corvanel Ostrel";
// A popup has neither caption nor border, so its client area is the whole window.
constexpr DWORD kFullScreenStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU;
// No thick frame, so the windowed game cannot be resized by dragging; the maximise box is added
// per window.
constexpr DWORD kWindowedStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

HWND hwndOf(WindowHandle w) { return static_cast<HWND>(w); }

// Every message for both window classes goes to the shell's main window procedure.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return mainWindowProc(window, message, wParam, lParam);
}

// Returning FALSE leaves every message to the dialog manager's default handling.
INT_PTR CALLBACK splashDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// index stays -1 for callers to set. orientation is read only when the driver marks that field as
// filled.
DisplayMode modeOf(const DEVMODEA& dm) {
    DisplayMode m;
    m.width = int(dm.dmPelsWidth);
    m.height = int(dm.dmPelsHeight);
    m.bitsPerPixel = int(dm.dmBitsPerPel);
    m.refreshRate = int(dm.dmDisplayFrequency);
    m.reportsOrientation = (dm.dmFields & DM_DISPLAYORIENTATION) != 0;
    m.orientation = m.reportsOrientation ? int(dm.dmDisplayOrientation) : 0;
    return m;
}

// dmSize must be set before EnumDisplaySettings fills the record; dmDriverExtra stays zero, so no
// driver-private data is requested.
DEVMODEA emptyDevMode() {
    DEVMODEA dm{};
    dm.dmSize = sizeof dm;
    return dm;
}
}  // namespace

// The creating thread's id is kept, so request wake-ups are posted to its queue whichever thread
// asks.
Win32ShellPlatform::Win32ShellPlatform(HINSTANCE instance) : instance_(instance), threadId_(GetCurrentThreadId()) {}

void Win32ShellPlatform::desktopSize(int* width, int* height) {
    RECT r{};
    // The desktop window's rectangle, which is the primary display's size.
    GetWindowRect(GetDesktopWindow(), &r);
    *width = r.right - r.left;
    *height = r.bottom - r.top;
}

int Win32ShellPlatform::mouseSpeed() {
    // Stays 10 if the query fails.
    int speed = 10;
    SystemParametersInfoA(SPI_GETMOUSESPEED, 0, &speed, 0);
    return speed;
}

// Written back for this session only: a change the user made in the control panel while
// the game ran stays in the user's profile.
void Win32ShellPlatform::setMouseSpeed(int speed) {
    // Skips the system call when nothing would change.
    if (mouseSpeed() == speed) return;
    // SPI_SETMOUSESPEED takes the speed in the pointer argument itself. A zero last argument
    // neither writes the user profile nor broadcasts the change.
    SystemParametersInfoA(SPI_SETMOUSESPEED, 0, reinterpret_cast<void*>(static_cast<intptr_t>(speed)), 0);
}

void Win32ShellPlatform::releaseCursorClip() { ClipCursor(nullptr); }

bool Win32ShellPlatform::currentDisplayMode(DisplayMode* mode) {
    DEVMODEA dm = emptyDevMode();
    // Kept so the desktop mode (index -1) can later be tested or set again; until this succeeds,
    // modeRecord reports failure for such a mode.
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &dm)) return false;
    desktopMode_ = dm;
    haveDesktopMode_ = true;
    *mode = modeOf(dm);
    mode->index = -1;
    return true;
}

bool Win32ShellPlatform::displayModeAt(int index, DisplayMode* mode) {
    DEVMODEA dm = emptyDevMode();
    // Fails past the last mode, which ends an enumeration.
    if (!EnumDisplaySettingsA(nullptr, DWORD(index), &dm)) return false;
    *mode = modeOf(dm);
    mode->index = index;
    return true;
}

// Fetches the driver's record again by index instead of rebuilding it from the portable fields.
bool Win32ShellPlatform::modeRecord(const DisplayMode& mode, DEVMODEA* out) {
    if (mode.index < 0) {
        *out = desktopMode_;
        return haveDesktopMode_;
    }
    *out = emptyDevMode();
    return EnumDisplaySettingsA(nullptr, DWORD(mode.index), out) != 0;
}

bool Win32ShellPlatform::testDisplayMode(const DisplayMode& mode) {
    DEVMODEA dm;
    // CDS_TEST asks whether the mode would work without changing anything.
    return modeRecord(mode, &dm) && ChangeDisplaySettingsA(&dm, CDS_TEST) == DISP_CHANGE_SUCCESSFUL;
}

bool Win32ShellPlatform::setDisplayMode(const DisplayMode& mode) {
    DEVMODEA dm;
    // CDS_FULLSCREEN makes the change temporary, so it is not written to the registry.
    return modeRecord(mode, &dm) && ChangeDisplaySettingsA(&dm, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
}

bool Win32ShellPlatform::createSplash() {
    // A modeless dialog with no owner; it stays hidden until placeSplash shows it.
    splash_ = CreateDialogParamA(instance_, MAKEINTRESOURCEA(IDD_SPLASH), nullptr, splashDialogProc, 0);
    return splash_ != nullptr;
}

void Win32ShellPlatform::placeSplash(int areaWidth, int areaHeight, bool show) {
    if (!splash_) return;
    RECT r{};
    GetWindowRect(splash_, &r);
    // Example: a 300x200 splash on a 640x480 area lands at 170, 140.
    const int x = (areaWidth - (r.right - r.left)) / 2;
    const int y = (areaHeight - (r.bottom - r.top)) / 2;
    // Shown topmost so it stays above other windows; hiding leaves its z-order alone.
    if (show) SetWindowPos(splash_, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    else SetWindowPos(splash_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
    // Paints at once instead of waiting for the message loop to deliver WM_PAINT.
    RedrawWindow(splash_, nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INTERNALPAINT);
}

void Win32ShellPlatform::hideSplash() {
    if (splash_) ShowWindow(splash_, SW_HIDE);
}

bool Win32ShellPlatform::splashVisible() { return splash_ && IsWindowVisible(splash_); }

void Win32ShellPlatform::destroySplash() {
    if (splash_) DestroyWindow(splash_);
    // Cleared even when already null, so a second call does nothing.
    splash_ = nullptr;
}

bool Win32ShellPlatform::registerWindowClasses() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    // CS_OWNDC gives each window a device context of its own that keeps its settings between uses.
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = windowProcedure;
    wc.hInstance = instance_;
    wc.hIcon = LoadIconA(instance_, MAKEINTRESOURCEA(IDI_LARGE_ICON));
    wc.hIconSm = static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(IDI_SMALL_ICON), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    // The system-colour brush convention: the colour index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kWindowedClass;
    // If the first class fails, the second is not registered.
    if (!RegisterClassExA(&wc)) return false;
    wc.lpszClassName = kFullScreenClass;
    return RegisterClassExA(&wc) != 0;
}

WindowHandle Win32ShellPlatform::createWindow(bool fullScreen, int width, int height, bool maximiseBox) {
    if (fullScreen) {
        return CreateWindowExA(0, kFullScreenClass, kWindowTitle, kFullScreenStyle, 0, 0, width, height, nullptr,
                               nullptr, instance_, nullptr);
    }
    // For full screen, width and height are the window's size; here they are the client area's
    // size.
    const DWORD style = kWindowedStyle | (maximiseBox ? WS_MAXIMIZEBOX : 0);
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, style, FALSE, 0);  // the client area is exactly the game size
    const int outerWidth = outer.right - outer.left;
    const int outerHeight = outer.bottom - outer.top;
    int desktopWidth = 0, desktopHeight = 0;
    desktopSize(&desktopWidth, &desktopHeight);
    // Centred on the desktop: an outer 806x629 window on a 1280x1024 desktop sits at 237, 197. A
    // window larger than the desktop gets a negative origin.
    return CreateWindowExA(0, kWindowedClass, kWindowTitle, style, (desktopWidth - outerWidth) / 2,
                           (desktopHeight - outerHeight) / 2, outerWidth, outerHeight, nullptr, nullptr, instance_,
                           nullptr);
}

void Win32ShellPlatform::destroyWindow(WindowHandle window) { DestroyWindow(hwndOf(window)); }

void Win32ShellPlatform::showWindow(WindowHandle window, WindowShow how) {
    // Indexed by the enumeration's order, which must stay Show, ShowNormal, ShowMaximised,
    // Minimise.
    static constexpr int kCommands[] = {SW_SHOW, SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_MINIMIZE};
    ShowWindow(hwndOf(window), kCommands[static_cast<int>(how)]);
}

void Win32ShellPlatform::placeWindow(WindowHandle window, WindowPlacement placement, int width, int height) {
    HWND w = hwndOf(window);
    switch (placement) {
        case WindowPlacement::HideAtOrigin:
            // Keeps the z-order while moving, sizing and hiding in one call.
            SetWindowPos(w, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_HIDEWINDOW);
            break;
        case WindowPlacement::ShowInPlace:
            // Position and size are ignored; only showing happens.
            SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
            break;
        case WindowPlacement::ShowTopMostAtOrigin:
            // The topmost forms change the window's z-order as well as placing it at the origin.
            SetWindowPos(w, HWND_TOPMOST, 0, 0, width, height, SWP_SHOWWINDOW);
            break;
        case WindowPlacement::ShowNoTopMostAtOrigin:
            SetWindowPos(w, HWND_NOTOPMOST, 0, 0, width, height, SWP_SHOWWINDOW);
            break;
        case WindowPlacement::ShowTopAtOrigin:
            SetWindowPos(w, HWND_TOP, 0, 0, width, height, SWP_SHOWWINDOW);
            break;
    }
}

void Win32ShellPlatform::updateWindow(WindowHandle window) { UpdateWindow(hwndOf(window)); }
// A null window counts as not minimised.
bool Win32ShellPlatform::isIconic(WindowHandle window) { return window && IsIconic(hwndOf(window)); }

int Win32ShellPlatform::captionStripHeight() {
    return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYDLGFRAME);
}

void Win32ShellPlatform::paintNothing(WindowHandle window) {
    RECT r;
    // With no update region there is nothing to validate, so BeginPaint is skipped.
    if (!GetUpdateRect(hwndOf(window), &r, FALSE)) return;
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint validate the region, so the window does not receive WM_PAINT for it
    // again.
    BeginPaint(hwndOf(window), &ps);
    EndPaint(hwndOf(window), &ps);
}

intptr_t Win32ShellPlatform::defaultWindowProc(const PlatformMessage& m) {
    return DefWindowProcA(hwndOf(m.window), m.message, m.wParam, m.lParam);
}

CursorHandle Win32ShellPlatform::loadCustomCursor() {
    // Loaded at 32x32 without LR_SHARED, so the handle belongs to the caller, who destroys it.
    return LoadImageA(instance_, MAKEINTRESOURCEA(IDC_GAME_CURSOR), IMAGE_CURSOR, 32, 32, 0);
}

void Win32ShellPlatform::destroyCursor(CursorHandle cursor) { DestroyCursor(static_cast<HCURSOR>(cursor)); }
// A null cursor hides the pointer.
void Win32ShellPlatform::setCursor(CursorHandle cursor) { SetCursor(static_cast<HCURSOR>(cursor)); }
void Win32ShellPlatform::setCapture(WindowHandle window) { SetCapture(hwndOf(window)); }
void Win32ShellPlatform::releaseCapture() { ReleaseCapture(); }

void Win32ShellPlatform::showError(const char* caption, const char* text) {
    // No owner window, so the box can appear even when no game window exists.
    MessageBoxA(nullptr, text, caption, MB_ICONERROR);
}

void Win32ShellPlatform::openLink(WindowHandle window, const char* link) {
    // The system's default handler for the link's scheme opens it.
    ShellExecuteA(hwndOf(window), "open", link, nullptr, "", SW_SHOW);
}

// A thread message carries no window, so getMessage hands it over with a null window.
void Win32ShellPlatform::postRequestPending() { PostThreadMessageA(threadId_, ShellMessage::RequestPending, 0, 0); }

bool Win32ShellPlatform::messageWaiting() {
    MSG msg;
    // PM_NOREMOVE only looks; the message stays queued for getMessage.
    return PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) != 0;
}

int Win32ShellPlatform::getMessage(PlatformMessage* m) {
    MSG msg;
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    // Blocks until a message arrives. GetMessage returns -1 on failure, so its BOOL is folded into
    // the three-way result instead of being tested as true or false.
    if (got > 0) *m = {msg.hwnd, msg.message, msg.wParam, msg.lParam};
    return got > 0 ? 1 : (got == 0 ? 0 : -1);
}

void Win32ShellPlatform::loadAccelerators() {
    accelerators_ = LoadAcceleratorsA(instance_, MAKEINTRESOURCEA(IDR_ACCELERATORS));
}

bool Win32ShellPlatform::translateAccelerator(const PlatformMessage& m) {
    // Thread messages and a missing table never translate.
    if (!accelerators_ || !m.window) return false;
    // The message is rebuilt from the portable fields, with the time and cursor point left zero.
    MSG msg{hwndOf(m.window), m.message, m.wParam, m.lParam, 0, {}};
    return TranslateAcceleratorA(msg.hwnd, accelerators_, &msg) != 0;
}

void Win32ShellPlatform::dispatchMessage(const PlatformMessage& m) {
    MSG msg{hwndOf(m.window), m.message, m.wParam, m.lParam, 0, {}};
    // TranslateMessage posts WM_CHAR for key messages before the original message is dispatched.
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

Renderer* Win32ShellPlatform::createDirect3DRenderer(int width, int height) {
    return new Direct3DRenderer(width, height);
}

Renderer* Win32ShellPlatform::createOpenGlRenderer(int width, int height) {
    // The WGL context gets the two queries as function pointers, so it reads the window and depth
    // current when it calls them, not their values at construction.
    return new OpenGLRenderer(width, height, std::make_unique<WglContext>(&mainWindow, &isBitDepth16));
}

void Win32ShellPlatform::describeDisplay(Renderer* renderer) {
    // Any renderer other than Direct3D returns at once. Direct3D is given the window, whether the
    // depth is 16 and whether the game is full screen.
    if (renderer->kind() != RendererKind::Direct3D) return;
    static_cast<Direct3DRenderer*>(renderer)->setDisplay({gMainWindow, gBitDepth == 16, gFullScreen != 0});
}
