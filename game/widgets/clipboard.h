// The system clipboard's text, behind one small interface so that tests can script it.
#pragma once

#include <cstddef>

#include "core/window_handle.h"

class ClipboardSource {
public:
    virtual ~ClipboardSource() = default;
    // Calls use(context, bytes, size) while the clipboard's text block is held: size is the
    // block's size, and the text need not end within it. False when the clipboard holds no
    // text or cannot be opened for the owner window.
    virtual bool withText(WindowHandle owner, void (*use)(void* context, const char* bytes, size_t size),
                          void* context) = 0;
};

ClipboardSource* systemClipboard();   // the platform's own (in memory in the host build)
ClipboardSource* currentClipboard();  // what the edit boxes paste from
void setClipboardSource(ClipboardSource* s);  // null restores the platform's own
