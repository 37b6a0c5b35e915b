// Street words: the table, case-insensitive lookup and the last word of a name.
#include "model/street_type.h"

#include <cstring>

namespace {

struct StreetWord {
    const char* word;
    const char* abbreviation;
};

// Entries must stay in StreetType order, because the index of an entry is the enum value; the
// static_assert only checks the count against None (11).
constexpr StreetWord kStreetWords[] = {
    {"Avenue", "Av."}, {"Boulevard", "Blvd."}, {"Corner", "Cnr."}, {"Crescent", "Cr."},
    {"Drive", "Dr."},  {"Grove", "Gr."},       {"Lane", "La."},    {"Place", "Pl."},
    {"Road", "Rd."},   {"Square", "Sq."},      {"Street", "St."},
};
constexpr int kStreetWordCount = static_cast<int>(StreetType::None);
static_assert(sizeof kStreetWords / sizeof kStreetWords[0] == kStreetWordCount);

// None and any other value outside the table give null, which the public functions turn into "".
const StreetWord* entryOf(StreetType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kStreetWordCount ? &kStreetWords[i] : nullptr;
}

// Folds only A-Z by adding 32, so "ROAD" equals "Road" while bytes above 0x7F must match exactly.
// It returns true only when both strings end together, because a shorter b makes the folded bytes
// differ at its terminator.
bool equalsNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        const unsigned char lx = x >= 'A' && x <= 'Z' ? x + 32 : x, ly = y >= 'A' && y <= 'Z' ? y + 32 : y;
        if (lx != ly) return false;
        if (x == 0) return true;
    }
}

}  // namespace

const char* streetTypeToWord(StreetType type) {
    const StreetWord* e = entryOf(type);
    return e ? e->word : "";
}

const char* streetTypeToAbbreviation(StreetType type) {
    const StreetWord* e = entryOf(type);
    return e ? e->abbreviation : "";
}

// Linear search over the table; the first match wins.
StreetType parseStreetType(const char* word) {
    for (int i = 0; i < kStreetWordCount; ++i)
        if (equalsNoCase(word, kStreetWords[i].word)) return static_cast<StreetType>(i);
    return StreetType::None;
}

// The word after the last blank decides: "Main Street" gives Street, "Street" with no blank gives
// None, and a trailing blank leaves an empty word, which matches nothing.
StreetType findStreetTypeOfName(const char* name) {
    const char* blank = std::strrchr(name, ' ');
    if (!blank || blank == name) return StreetType::None;  // a leading blank starts no last word
    return parseStreetType(blank + 1);
}
