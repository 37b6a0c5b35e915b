// Tag expansion of GUI texts.
#include "gui/text_tags.h"

#include <cstring>

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The colour byte of a colour tag, or -1 when the tag is not one.
int colourByte(const std::string& tag, ArgbColour colour) {
    if (tag == "#") return int(((colour >> 8) & 0xF0) | ((colour & 0xFF) >> 4));  // (G & 0xF0) | (B >> 4)
    if (tag.size() != 5 || tag[0] != '#') return -1;
    for (int i = 1; i < 5; ++i)
        if (hexDigit(tag[size_t(i)]) < 0) return -1;
    return hexDigit(tag[3]) << 4 | hexDigit(tag[4]);
}

// The style bytes a tag stands for; empty for a tag that is simply dropped.
std::string styleBytes(const std::string& tag, ArgbColour colour) {
    if (tag == "B") return {StyleCode::Bold};
    if (tag == "b") return {StyleCode::BoldOff};
    if (tag == "I") return {StyleCode::Italic};
    if (tag == "i") return {StyleCode::ItalicOff};
    const int c = colourByte(tag, colour);
    // A colour byte of 0 would end the text in the middle: such a colour code is left out.
    if (c <= 0) return {};
    return {StyleCode::Colour, char(c)};
}
}  // namespace

bool expandTextTags(const char* text, ArgbColour colour, bool plain, std::string* out) {
    out->clear();
    bool styled = false;
    const char* p = text;
    while (*p) {
        if (*p != '[') {
            out->push_back(*p++);
            continue;
        }
        // A tag runs to the next bracket of either kind, which it consumes; one still open
        // at the end of the text is dropped.
        const char* end = p + 1 + std::strcspn(p + 1, "[]");
        if (!*end) break;
        const std::string code = styleBytes(std::string(p + 1, end), colour);
        if (!plain && !code.empty()) {
            *out += code;
            styled = true;
        }
        p = end + 1;
    }
    return styled;
}
