// Reads the values of GUI source words, with a message for each one that is malformed.
#include "tools/gui_source_values.h"

#include <charconv>

namespace {

std::string quoted(std::string_view s) { return "`" + std::string(s) + "`"; }

}  // namespace

bool isGuiSourceIdentifier(std::string_view s) {
    if (s.empty()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        // Letters and underscores are allowed anywhere; digits are allowed only after the first
        // character. For example, "_9" passes and "9a" fails.
        if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
    }
    return true;
}

bool GuiValueReader::integer(std::string_view s, long long min, long long max, long long* out) {
    std::string_view digits = s;
    const bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.remove_prefix(1);
    int base = 10;
    // The 0x prefix counts only when at least one character follows it, so "0x" alone is read as
    // decimal and fails at the x.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        base = 16;
    }
    unsigned long long magnitude = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    // Overflow is not reported here. It passes through to the range check, so a huge number is
    // reported as out of range rather than as not a number.
    if (digits.empty() || end != digits.data() + digits.size() || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
        fault(quoted(s) + " is not a number");
        return false;
    }
    // A negative magnitude is checked against -min, and a minus sign is allowed only when min is
    // negative or the magnitude is zero. With INT16_MIN, "-32768" fits and "-32769" does not; with
    // min 0, "-0" is accepted.
    const bool fits = ec == std::errc() && magnitude <= (negative ? (unsigned long long)-min : (unsigned long long)max) &&
                      (!negative || min < 0 || magnitude == 0);
    if (!fits) {
        fault(quoted(s) + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
        return false;
    }
    *out = negative ? -(long long)magnitude : (long long)magnitude;
    return true;
}

bool GuiValueReader::int16(std::string_view s, int16_t* out) {
    long long v = 0;
    if (!integer(s, INT16_MIN, INT16_MAX, &v)) return false;
    *out = int16_t(v);
    return true;
}

bool GuiValueReader::uint8(std::string_view s, uint8_t* out) {
    long long v = 0;
    if (!integer(s, 0, UINT8_MAX, &v)) return false;
    *out = uint8_t(v);
    return true;
}

bool GuiValueReader::real(std::string_view s, float* out) {
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A word with trailing characters or no number at all is refused as not a float; overflow is
    // reported separately below.
    if (s.empty() || end != s.data() + s.size() || ec == std::errc::invalid_argument) {
        fault(quoted(s) + " is not a float");
        return false;
    }
    if (ec != std::errc()) {
        fault(quoted(s) + " is out of a float's range");
        return false;
    }
    *out = v;
    return true;
}

bool GuiValueReader::colour(std::string_view s, int digits, uint32_t* out) {
    uint32_t v = 0;
    // The length must be exactly the digit count plus the '#'. The loop stops at the first
    // character that is not a hex digit.
    bool ok = s.size() == size_t(digits) + 1 && s[0] == '#';
    for (size_t i = 1; ok && i < s.size(); ++i) {
        const char c = s[i];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        ok = d >= 0;
        v = (v << 4) | uint32_t(d);
    }
    if (!ok) {
        fault(quoted(s) + " is not a colour " + (digits == 8 ? "#AARRGGBB" : "#RRGGBB"));
        return false;
    }
    *out = v;
    return true;
}

bool GuiValueReader::flags(std::string_view s, std::span<const GuiSourceName> names, long long mask, long long* out) {
    long long v = 0;
    size_t start = 0;
    while (true) {
        const size_t bar = s.find('|', start);
        const std::string_view part = s.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        if (const GuiSourceName* n = findGuiSourceWord(names, part)) {
            v |= n->value;
        } else if (!part.empty() && part[0] >= '0' && part[0] <= '9') {
            long long bits = 0;
            if (!integer(part, 0, mask, &bits)) return false;
            v |= bits;
        } else {
            fault("unknown flag " + quoted(part));
            return false;
        }
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    *out = v;
    return true;
}

bool GuiValueReader::coded(std::string_view s, std::span<const GuiSourceName> names, long long max, int* out) {
    if (const GuiSourceName* n = findGuiSourceWord(names, s)) {
        *out = n->value;
        return true;
    }
    // Only non-negative numbers are accepted, so "-1" is reported as an unknown word.
    if (s.empty() || s[0] < '0' || s[0] > '9') {
        fault("unknown word " + quoted(s));
        return false;
    }
    long long v = 0;
    if (!integer(s, 0, max, &v)) return false;
    *out = int(v);
    return true;
}

bool GuiValueReader::list(std::string_view s, size_t count, std::vector<std::string_view>* parts) {
    parts->clear();
    size_t start = 0;
    while (true) {
        const size_t comma = s.find(',', start);
        // Every comma starts a new part, so "" gives one empty part and "a,,b" gives three parts
        // with an empty one in the middle.
        parts->push_back(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (count != 0 && parts->size() != count) {
        fault(quoted(s) + " needs " + std::to_string(count) + " values separated by commas");
        return false;
    }
    return true;
}

bool GuiValueReader::label(std::string_view s, int pinMin, GuiSourceLabel* out) {
    // The name is the text before the first '@'. In "name@" the empty pin fails as not a number.
    const size_t at = s.find('@');
    const std::string_view name = s.substr(0, at);
    if (!isGuiSourceIdentifier(name) || name == "none") {
        fault(quoted(name) + " is not a name");
        return false;
    }
    out->name = std::string(name);
    out->pinned = at != std::string_view::npos;
    if (!out->pinned) return true;
    long long pin = 0;
    if (!integer(s.substr(at + 1), pinMin, INT16_MAX, &pin)) return false;
    out->pin = int(pin);
    return true;
}
