// Fuzz target: any bank file, or archive record, reads safely; what reads also writes and reads back.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/memory_stream.h"
#include "model/level_bank.h"

namespace {

std::vector<char> writtenImage(const LevelBank& bank) {
    std::vector<char> image(static_cast<size_t>(bank.storedSize()));
    MemoryStream stream(image.data(), 0, static_cast<int>(image.size()));
    if (!bank.write(stream) || stream.position != static_cast<int>(image.size())) std::abort();
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> file(data, data + size);
    MemoryStream fileStream(file.data(), 0, static_cast<int>(file.size()));
    std::unique_ptr<LevelBank> bank(LevelBank::read(fileStream, static_cast<int>(file.size())));
    if (bank) {
        const std::vector<char> image = writtenImage(*bank);
        std::vector<char> copy = image;
        MemoryStream again(copy.data(), 0, static_cast<int>(copy.size()));
        std::unique_ptr<LevelBank> back(LevelBank::read(again, static_cast<int>(copy.size())));
        if (!back || writtenImage(*back) != image) std::abort();
    }

    // The same bytes as the records of the built-in banks' archive entry.
    std::vector<char> entry(data, data + size);
    MemoryStream entryStream(entry.data(), 0, static_cast<int>(entry.size()));
    for (int i = 0; i < 14 && entryStream.hasBytesLeft(4); ++i) {
        std::unique_ptr<LevelBank> record(loadBankFromStream(entryStream));
        if (!record) break;
    }
    return 0;
}
