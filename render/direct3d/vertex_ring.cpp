// Ring arithmetic of dynamic vertex buffers and the stride table of the vertex formats.
#include "render/direct3d/vertex_ring.h"

#include "render/direct3d/direct3d_constants.h"

RingLock reserveRing(uint32_t& writePosition, uint32_t capacity, uint32_t n) {
    if (n == 0 || n > capacity) return {false, writePosition, false};
    RingLock lock{true, writePosition, false};
    // The sum is taken in 64 bits so it cannot wrap. Example: capacity 100, position 90, n 20: 110
    // > 100, so the range starts at 0 with discard and the position becomes 20.
    if (uint64_t(writePosition) + n > capacity) lock = {true, 0, true};
    writePosition = lock.first + n;
    return lock;
}

uint32_t vertexStride(uint32_t format) {
    constexpr uint32_t kPosition = 0x2, kScreenPosition = 0x4, kNormal = 0x10, kDiffuse = 0x40,
                       kOneTexCoord = 0x100;
    uint32_t stride = 0;
    // Once the optional bits are cleared, exactly one position kind must remain; 0x144 leaves 0x4
    // and gives 16 + 4 + 8 = 28 bytes.
    switch (format & ~(kNormal | kDiffuse | kOneTexCoord)) {
        case kPosition: stride = 12; break;
        case kScreenPosition: stride = 16; break;
        default: return 0;
    }
    if (format & kNormal) {
        if (format & kScreenPosition) return 0;  // pre-transformed vertices carry no normal
        stride += 12;
    }
    if (format & kDiffuse) stride += 4;
    if (format & kOneTexCoord) stride += 8;
    return stride;
}
