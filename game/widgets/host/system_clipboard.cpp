// The host build's clipboard: a text block kept in memory by the program itself.
#include "game/widgets/memory_clipboard.h"

ClipboardSource* systemClipboard() {
    static MemoryClipboard clipboard;
    return &clipboard;
}
