// Fuzz target: image decoding from memory (PNG and JPEG, with and without the header).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/pixel_texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> bytes(data, data + size);  // exact size, so reads past it are caught
    PixelTexture texture;
    texture.loadFromMemory(bytes.data(), unsigned(size));
    return 0;
}
