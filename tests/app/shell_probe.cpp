// A helper that looks at the running game from outside, as a test driver: which window it
// shows and its client size, closing it, and reading and dismissing a message box.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {
constexpr const char* kTitle = "Corvanel Ostrel";

HWND findVisibleWindow(const char* title, const char* className = nullptr) {
    for (int i = 0; i < 200; ++i) {
        HWND w = FindWindowA(className, title);
        if (w && IsWindowVisible(w)) return w;
        Sleep(100);
    }
    return nullptr;
}

// Prints the main window's class and client size, waiting up to 20 s for it to be shown
// (with the class given, for a window of that class).
int describeWindow(const char* className) {
    HWND w = findVisibleWindow(kTitle, className);
    if (!w) {
        std::printf("no window\n");
        return 1;
    }
    char actualClass[128] = {};
    GetClassNameA(w, actualClass, sizeof actualClass);
    RECT r{};
    GetClientRect(w, &r);
    const LONG_PTR style = GetWindowLongPtrA(w, GWL_STYLE);
    std::printf("class=%s client=%ldx%ld maximisebox=%d\n", actualClass, r.right - r.left, r.bottom - r.top,
                (style & WS_MAXIMIZEBOX) ? 1 : 0);
    return 0;
}

int closeWindow() {
    HWND w = findVisibleWindow(kTitle);
    if (!w) return 1;
    PostMessageA(w, WM_CLOSE, 0, 0);
    return 0;
}

// Prints the text of the message box with the caption and presses its OK button.
int answerBox(const char* caption) {
    HWND box = findVisibleWindow(caption);
    if (!box) {
        std::printf("no box\n");
        return 1;
    }
    char text[1024] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    std::printf("%s\n", text);
    std::fflush(stdout);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "window") == 0) return describeWindow(argc >= 3 ? argv[2] : nullptr);
    if (argc >= 2 && std::strcmp(argv[1], "close") == 0) return closeWindow();
    if (argc >= 3 && std::strcmp(argv[1], "box") == 0) return answerBox(argv[2]);
    std::fprintf(stderr, "usage: shell_probe window [CLASS] | close | box CAPTION\n");
    return 2;
}
