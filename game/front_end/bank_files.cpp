// User level-bank files: paths, reading and writing.
#include "game/front_end/bank_files.h"

#include <memory>

#include "core/exception.h"
#include "core/memory_stream.h"
#include "game/bank_file_name.h"
#include "model/board.h"
#include "model/level.h"

std::optional<std::vector<char>> storedLevelBytes(const Level& level, LevelOrientation orientation) {
    const std::unique_ptr<Level> copy(level.clone());
    // Only a drive-side level in a game that drives on the right has to be turned back into the
    // stored, left-hand form; a stored-orientation level, or any level in a left-driving game, is
    // written as it stands.
    if (orientation == LevelOrientation::DriveSide && !gDriveOnLeft) {
        // Mirroring re-centres the copy and moves the global board offsets with it, so they are
        // saved here and put back afterwards.
        const int boardX = gBoardOffsetX, boardY = gBoardOffsetY;
        copy->mirror();  // which centres the copy, and the board with it
        gBoardOffsetX = boardX;
        gBoardOffsetY = boardY;
    }
    // The buffer is sized from storedSize() before the write; if the write throws IOException, the
    // exception is freed and the result is empty.
    std::vector<char> bytes(static_cast<size_t>(copy->storedSize()));
    MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
    try {
        copy->write(stream);
    } catch (IOException* e) {
        deleteException(e);
        return std::nullopt;
    }
    return bytes;
}

std::string bankFilePath(const std::string& folder, const char* name) {
    // A null name is refused before it is read, so every refused name gives "".
    if (!name || !*name || !isBankFileName(name)) return "";
    return folder + name + ".cvl";
}

LevelBank* readUserBankFile(const std::string& path, const char* name, BankLoadResult* result) {
    *result = loadBankFile(path.c_str());
    LevelBank* bank = result->bank;
    if (!bank) return nullptr;
    // The bank is filled to capacity before it is mirrored, so the padding levels get turned as
    // well.
    bank->fillToCapacity();
    if (!gDriveOnLeft) bank->mirrorLevels();
    bank->setName(name);
    return bank;
}

float refusedVersion(const BankLoadResult& result) {
    const bool newer = result.fileError == BankFileError::Image && result.imageError == BankReadError::Version;
    // Only an image error whose reason is Version counts as "newer" and gives gLastBankVersion;
    // every other failure gives 0.
    return newer ? gLastBankVersion : 0.0f;
}

bool writeUserBankFile(LevelBank& bank, const std::string& path) {
    if (path.empty()) return false;
    // Mirroring twice brings the bank back to the game's drive side, and this happens whether or
    // not the save succeeds.
    const bool mirrored = !gDriveOnLeft;
    if (mirrored) bank.mirrorLevels();
    const bool saved = saveBankFile(bank, path.c_str());
    if (mirrored) bank.mirrorLevels();
    return saved;
}
