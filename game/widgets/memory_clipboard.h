// A clipboard held in memory: one text block of exactly the size it was given (the host
// build's clipboard, and a scripted one for tests).
#pragma once

#include <memory>

#include "game/widgets/clipboard.h"

class MemoryClipboard final : public ClipboardSource {
public:
    void setBlock(const void* bytes, size_t size);  // the bytes as they are, terminated or not
    void empty();
    bool withText(WindowHandle owner, void (*use)(void*, const char*, size_t), void* context) override;

private:
    std::unique_ptr<char[]> block_;
    size_t size_ = 0;
    bool holdsText_ = false;
};
