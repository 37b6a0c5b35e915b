// Level-bank files on disk: loading a whole file, and saving without ever losing the old one.
#pragma once

#include "model/level_bank.h"

enum class BankFileError { None, CannotOpen, TooLarge, CannotRead, Image };

struct BankLoadResult {
    LevelBank* bank = nullptr;  // owned by the caller; null on failure
    BankFileError fileError = BankFileError::None;
    BankReadError imageError = BankReadError::None;  // when fileError is Image
};

// Reads the file and its image with the check word tested; a level with an arrow of a colour
// set outside 1..7 is refused as unreadable.
BankLoadResult loadBankFile(const char* path);
// One line saying why a load failed.
const char* bankLoadErrorText(const BankLoadResult& result);

// Writes the image to PATH.tmp beside the file, flushes it, then replaces the file with it.
// Clears bank.modified only when all of that succeeded; on failure the old file is untouched.
bool saveBankFile(LevelBank& bank, const char* path);
