// A clipboard text block held in memory.
#include "game/widgets/memory_clipboard.h"

#include <cstring>

void MemoryClipboard::setBlock(const void* bytes, size_t size) {
    // The old block is freed here. A size of 0 stores no block but still counts as text, so
    // withText then passes a null pointer and size 0.
    block_.reset(size ? new char[size] : nullptr);
    if (size) std::memcpy(block_.get(), bytes, size);
    size_ = size;
    holdsText_ = true;
}

void MemoryClipboard::empty() {
    block_.reset();
    size_ = 0;
    holdsText_ = false;
}

// The owner window is ignored. The pointer handed to use stays valid only until the next setBlock
// or empty.
bool MemoryClipboard::withText(WindowHandle, void (*use)(void*, const char*, size_t), void* context) {
    if (!holdsText_) return false;
    use(context, block_.get(), size_);
    return true;
}

