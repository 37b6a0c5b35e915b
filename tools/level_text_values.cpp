// Reading the values of the level text: numbers, texts, tiles, directions, colours and
// sequences, each fault thrown as a refusal at the value's line.
#include "tools/level_text_values.h"

#include "model/board_types.h"
#include "tools/level_text_names.h"

namespace level_text {

// Declared [[noreturn]], so each reader continues only with a value that passed its check.
void refuse(const toml::node& node, const std::string& message) { throw Refusal{lineOf(node), message}; }

// Refuses anything that is not a TOML integer, including 3.0 or "3", then checks the inclusive
// range. For example, 256 against 0..255 reads "... must be 0..255".
int64_t integer(const toml::node& node, int64_t low, int64_t high, const char* what) {
    const auto* value = node.as_integer();
    if (!value) refuse(node, std::string(what) + " must be a whole number");
    const int64_t v = value->get();
    if (v < low || v > high)
        refuse(node, std::string(what) + " must be " + std::to_string(low) + ".." + std::to_string(high));
    return v;
}

// An absent key gives the fallback unchecked; a present one must pass the full check.
int64_t integerOr(const toml::node* node, int64_t fallback, int64_t low, int64_t high, const char* what) {
    return node ? integer(*node, low, high, what) : fallback;
}

// The reference points into the parsed document and lives only as long as the document does.
const std::string& string(const toml::node& node, const char* what) {
    const auto* value = node.as_string();
    if (!value) refuse(node, std::string(what) + " must be a string");
    return value->get();
}

// Like the readers around it, this returns a reference into the parsed tree, or refuses the node's
// type.
const toml::array& array(const toml::node& node, const char* what) {
    const auto* value = node.as_array();
    if (!value) refuse(node, std::string(what) + " must be an array");
    return *value;
}

const toml::table& table(const toml::node& node, const char* what) {
    const auto* value = node.as_table();
    if (!value) refuse(node, std::string(what) + " must be a table");
    return *value;
}

// An 8-bit text of at most limit bytes, without zero bytes.
std::string text(const toml::node* node, int limit, const char* what) {
    if (!node) return {};
    std::string bytes;
    if (!utf8ToText(string(*node, what), &bytes))
        refuse(*node, std::string(what) + " holds a character beyond U+00FF");
    if (bytes.find('\0') != std::string::npos) refuse(*node, std::string(what) + " holds a zero character");
    if (static_cast<int>(bytes.size()) > limit)
        refuse(*node, std::string(what) + " is longer than " + std::to_string(limit) + " bytes");
    return bytes;
}

// Needs exactly two integers, the column in 0..kBoardColumns-1 and the row in 0..kBoardRows-1.
Tile tile(const toml::node& node, const char* what) {
    const toml::array& pair = array(node, what);
    if (pair.size() != 2) refuse(node, std::string(what) + " must be [column, row]");
    return {static_cast<int>(integer(pair[0], 0, kBoardColumns - 1, "a column")),
            static_cast<int>(integer(pair[1], 0, kBoardRows - 1, "a row"))};
}

// A direction by name; arrows also take a number, since their stored byte is taken unchanged.
int direction(const toml::node& node, bool anyByte) {
    // An arrow given 7 keeps 7. A car port or spray shop given 7 is refused, because anyByte is
    // false for them.
    if (node.as_integer()) {
        if (!anyByte) refuse(node, "a direction must be east, south, west or north");
        return static_cast<int>(integer(node, 0, 255, "a direction"));
    }
    const int d = directionOfName(string(node, "a direction"));
    if (d < 0) refuse(node, "a direction must be east, south, west or north");
    return d;
}

int colour(const toml::node& node) {
    // The name lookup returns a negative value for an unknown name.
    const int c = colourOfName(string(node, "a colour"));
    if (c < 0) refuse(node, "not a colour: grey, red, green, yellow, blue, magenta, cyan, white or emergency");
    return c;
}

// An arrow's colour set: a colour name (the colours of its bits), or a number for any byte.
int colourSet(const toml::node& node) {
    // A number is kept as its byte, and a name gives that colour's number, mirroring the printer's
    // colourSetValue.
    if (node.as_integer()) return static_cast<int>(integer(node, 0, 255, "a colour set"));
    return colour(node);
}

// Checks all kMaxSequenceLength nibbles, including those past the stored length. For example,
// 0x00000F21 fails whenever 15 is above CarColour::Highest.
bool sequenceNibblesValid(int64_t word) {
    for (int i = 0; i < kMaxSequenceLength; ++i)
        if (((word >> (4 * i)) & 15) > CarColour::Highest) return false;
    return true;
}

// "send = [colours]", or "send_word" with "send_length" for a stored word with colours
// beyond its length.
Sequence sequence(Fields& fields, const std::string& name, const toml::node& port) {
    // All three keys are taken before any test, so Fields::finish never reports them as unknown,
    // whichever form is used.
    const std::string wordKey = name + "_word", lengthKey = name + "_length";
    const toml::node* list = fields.optional(name.c_str());
    const toml::node* word = fields.optional(wordKey.c_str());
    const toml::node* length = fields.optional(lengthKey.c_str());
    Sequence s;
    // Exactly one form is allowed. In the word form the length may be shorter than the colours
    // stored in the word.
    if (word || length) {
        if (list) refuse(*list, "'" + name + "' goes without '" + wordKey + "' and '" + lengthKey + "'");
        if (!word || !length) refuse(port, "'" + wordKey + "' and '" + lengthKey + "' go together");
        const int64_t w = integer(*word, 0, UINT32_MAX, wordKey.c_str());
        if (!sequenceNibblesValid(w)) refuse(*word, wordKey + " holds a colour above 8");
        s.colours = static_cast<ColourSequence>(w);
        s.length = static_cast<uint8_t>(integer(*length, 0, kMaxSequenceLength, lengthKey.c_str()));
        return s;
    }
    // With neither form present, the result is an empty sequence of length 0.
    if (!list) return s;
    const toml::array& colours = array(*list, name.c_str());
    if (colours.size() > kMaxSequenceLength) refuse(*list, name + " holds more than 8 colours");
    // Colour i goes into nibble i, lowest first, so ["a", "b"] gives colour(b) << 4 | colour(a).
    // The size is checked above, so no shift passes the word's width.
    for (size_t i = 0; i < colours.size(); ++i) s.colours |= static_cast<ColourSequence>(colour(colours[i])) << (4 * i);
    s.length = static_cast<uint8_t>(colours.size());
    return s;
}

}  // namespace level_text
