// Checking level-bank file names.
#include "game/bank_file_name.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

// Windows opens a device, not a file, for these names with any extension.
bool isDeviceName(const char* name) {
    // Only the part before the first dot counts, trailing spaces dropped and upper-cased, so "con
    // .txt" and "Com3.cvl" both match.
    std::string base(name, std::strcspn(name, "."));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) && base[3] >= '1' &&
           base[3] <= '9';
}

}  // namespace

bool isBankFileName(const char* name) {
    const size_t length = std::strlen(name);
    if (length == 0) return true;
    // The length is counted in bytes, so a name in a multibyte encoding reaches the limit in fewer
    // characters.
    if (length > static_cast<size_t>(kBankFileNameMaxLength)) return false;
    for (const char* c = name; *c; ++c)
        if (static_cast<unsigned char>(*c) < 32 || std::strchr("/\\:<>\"|?*", *c)) return false;
    // A name made only of dots and spaces, such as "..", is refused.
    if (std::strspn(name, ". ") == length) return false;
    return !isDeviceName(name);
}
