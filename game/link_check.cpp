// The check on links read from the registry before they are opened.
#include "game/link_check.h"

#include <cctype>

namespace {
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool isOpenableLink(std::string_view link) {
    for (char c : link)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWithNoCase(link, scheme) && link.size() > scheme.size()) return true;
    return false;
}
