// Loading and safely saving level-bank files.
#include "model/level_bank_storage.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/memory_stream.h"
#include "model/arrow_piece.h"
#include "model/file_replace.h"
#include "model/level.h"

namespace {

// Far beyond any real bank, and well inside what a memory stream can address.
constexpr size_t kMaxBankFileSize = size_t{1} << 28;

// A bank file holds puzzles, whose arrows steer the sets the editor writes: the emergency set
// is the timed mode's, whose bank the archive holds, and no level has any other.
bool holdsOnlyPuzzleArrows(const LevelBank& bank) {
    for (int i = 0; i < bank.levelCount; ++i)
        for (int j = 0; j < bank.levels[i]->arrowCount; ++j)
            if (!bank.levels[i]->arrows[j]->steersPuzzleColours()) return false;
    return true;
}

}  // namespace

BankLoadResult loadBankFile(const char* path) {
    BankLoadResult result;
    std::vector<char> bytes;
    switch (readRegularFile(path, kMaxBankFileSize, &bytes)) {
    case FileReadResult::Read: break;
    case FileReadResult::CannotOpen: result.fileError = BankFileError::CannotOpen; return result;
    case FileReadResult::TooLarge: result.fileError = BankFileError::TooLarge; return result;
    case FileReadResult::CannotRead: result.fileError = BankFileError::CannotRead; return result;
    }

    MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
    // An empty file is refused as too short before the size could mean "untested".
    result.bank = LevelBank::read(stream, static_cast<int>(bytes.size()), &result.imageError);
    if (result.bank && !holdsOnlyPuzzleArrows(*result.bank)) {
        delete result.bank;
        result.bank = nullptr;
        result.imageError = BankReadError::BadLevel;
    }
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
