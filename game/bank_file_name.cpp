// Checking level-bank file names.
#include "game/bank_file_name.h"

#include <cstring>

bool isBankFileName(const char* name) {
    const size_t length = std::strlen(name);
    return length <= static_cast<size_t>(kBankFileNameMaxLength) && std::strspn(name, kBankFileNameChars) == length;
}
