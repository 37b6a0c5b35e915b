// Loading and safely saving level-bank files.
#include "model/level_bank_storage.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/memory_stream.h"
#include "model/file_replace.h"

namespace {

// Far beyond any real bank, and well inside what a memory stream can address.
constexpr long kMaxBankFileSize = 1L << 28;

}  // namespace

BankLoadResult loadBankFile(const char* path) {
    BankLoadResult result;
    FILE* file = std::fopen(path, "rb");
    if (!file) {
        result.fileError = BankFileError::CannotOpen;
        return result;
    }
    std::vector<char> bytes;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size > kMaxBankFileSize) {
        result.fileError = BankFileError::TooLarge;
    } else if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        result.fileError = BankFileError::CannotRead;
    } else {
        bytes.resize(static_cast<size_t>(size));
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
            result.fileError = BankFileError::CannotRead;
    }
    std::fclose(file);
    if (result.fileError != BankFileError::None) return result;

    MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
    // An empty file is refused as too short before the size could mean "untested".
    result.bank = LevelBank::read(stream, static_cast<int>(bytes.size()), &result.imageError);
    if (!result.bank) result.fileError = BankFileError::Image;
    return result;
}

const char* bankLoadErrorText(const BankLoadResult& result) {
    switch (result.fileError) {
        case BankFileError::None: return "no error";
        case BankFileError::CannotOpen: return "cannot open the file";
        case BankFileError::TooLarge: return "file too large for a level bank";
        case BankFileError::CannotRead: return "cannot read the file";
        case BankFileError::Image: return bankReadErrorText(result.imageError);
    }
    return "unknown error";
}

bool saveBankFile(LevelBank& bank, const char* path) {
    std::vector<char> image(static_cast<size_t>(bank.storedSize()));
    MemoryStream stream(image.data(), 0, static_cast<int>(image.size()));
    if (!bank.write(stream) || stream.position != static_cast<int>(image.size())) return false;

    const std::string temporary = std::string(path) + ".tmp";
    if (!writeNewFileDurably(temporary.c_str(), image.data(), image.size())) return false;
    if (!replaceFile(temporary.c_str(), path)) {
        std::remove(temporary.c_str());
        return false;
    }
    bank.modified = 0;
    return true;
}
