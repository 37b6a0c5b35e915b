// The clipboard the edit boxes paste from.
#include "game/widgets/clipboard.h"

static ClipboardSource* gClipboardOverride = nullptr;

ClipboardSource* currentClipboard() { return gClipboardOverride ? gClipboardOverride : systemClipboard(); }

void setClipboardSource(ClipboardSource* s) { gClipboardOverride = s; }
