// The Windows clipboard's CF_TEXT block, locked for as long as the caller reads it.
#include <windows.h>

#include "game/widgets/clipboard.h"

namespace {

// Only CF_TEXT is offered; the callback runs while the block is locked, so the pointer it gets
// must not be kept after it returns.
class Win32Clipboard final : public ClipboardSource {
public:
    bool withText(WindowHandle owner, void (*use)(void*, const char*, size_t), void* context) override {
        if (!IsClipboardFormatAvailable(CF_TEXT)) return false;
        if (!OpenClipboard(static_cast<HWND>(owner))) return false;
        bool used = false;
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
                // The size given is the whole global block's, which may run past the text's
                // terminating NUL.
                use(context, bytes, GlobalSize(data));
                GlobalUnlock(data);
                used = true;
            }
        }
        // Reached on every path after a successful open, whether or not a text block was found.
        CloseClipboard();
        return used;
    }
};

}  // namespace

ClipboardSource* systemClipboard() {
    // One function-local instance, shared by every caller.
    static Win32Clipboard clipboard;
    return &clipboard;
}
