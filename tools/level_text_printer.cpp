// Printing a bank as its canonical text: every field written, in the order of the format.
#include <cstdio>
#include <string>

#include "model/level.h"
#include "tools/level_text.h"
#include "tools/level_text_names.h"

namespace {

// Every sixth scenery point starts a new line, so 14 points print as lines of 6, 6 and 2.
constexpr int kPointsPerLine = 6;

std::string quoted(const char* bytes, int length) {
    const std::string utf8 = textToUtf8(bytes, length);
    std::string out = "\"";
    for (char ch : utf8) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", c);
            out += escape;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string quoted(const String& s) { return quoted(s.text(), s.length()); }
// The word is not escaped, so callers pass only names from the name tables.
std::string word(const char* w) { return std::string("\"") + w + "\""; }
std::string number(long long v) { return std::to_string(v); }
// The column comes first, giving [x, y], the order the reader's tile() takes as [column, row].
std::string tile(int x, int y) { return "[" + number(x) + ", " + number(y) + "]"; }

// Named when the value has a name, else its number (arrows keep any stored byte).
std::string directionValue(int d) { return directionName(d) ? word(directionName(d)) : number(d); }
// A set with a name prints as that word and any other byte as its number. The reader's colourSet
// accepts both forms.
std::string colourSetValue(int set) { return colourName(set) ? word(colourName(set)) : number(set); }

// Names the first length nibbles through sequenceElement. A length of 0 prints [].
std::string colourList(ColourSequence colours, int length) {
    std::string out = "[";
    for (int i = 0; i < length; ++i) out += (i ? ", " : "") + word(colourName(sequenceElement(colours, i)));
    return out + "]";
}

// Shifts away the length used nibbles and tests what is left. For example, length 2 with word
// 0x00000321 leaves 0x3, so the result is true. The length test comes first, so a full-length
// sequence is never shifted.
bool hasColoursBeyondLength(ColourSequence colours, int length) {
    return length < kMaxSequenceLength && (colours >> (4 * length)) != 0;
}

// Uses the list form when it loses nothing. Otherwise it writes the raw word and the length as two
// keys, so bits stored past the length survive being read back. The reader's sequence() accepts
// exactly these two forms.
void printSequence(std::string& out, const char* name, ColourSequence colours, int length) {
    if (!hasColoursBeyondLength(colours, length)) {
        out += std::string(name) + " = " + colourList(colours, length) + "\n";
        return;
    }
    char word[16];
    std::snprintf(word, sizeof word, "0x%08X", colours);
    out += std::string(name) + "_word = " + word + "\n";
    out += std::string(name) + "_length = " + number(length) + "\n";
}

// Writes the tiles row by row, one symbol per tile and one line per row, indexing r *
// kBoardColumns + c, inside a TOML multi-line string.
void printTiles(std::string& out, const Level& level) {
    out += "tiles = \"\"\"\n";
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) out += tileSymbol(level.tiles[r * kBoardColumns + c]);
        out += "\n";
    }
    out += "\"\"\"\n";
}

// An empty list is written inline. Otherwise each arrow goes on its own line in stored order,
// because hint arrow numbers refer to that order.
void printArrows(std::string& out, const Level& level) {
    if (level.arrowCount == 0) {
        out += "arrows = []\n";
        return;
    }
    out += "arrows = [\n";
    for (int i = 0; i < level.arrowCount; ++i)
        out += "  { direction = " + directionValue(level.arrows[i]->direction) +
               ", colours = " + colourSetValue(level.arrows[i]->colourSet) + " },\n";
    out += "]\n";
}

// The arrow number is an index into the arrows list printed just before.
void printHints(std::string& out, const Level& level) {
    if (level.hintCount == 0) {
        out += "hints = []\n";
        return;
    }
    out += "hints = [\n";
    for (int i = 0; i < level.hintCount; ++i)
        out += "  { arrow = " + number(level.hintArrowIndex(i)) + ", tile = " + tile(level.hintX(i), level.hintY(i)) +
               ", minutes = " + number(level.hintMinutes(i)) + " },\n";
    out += "]\n";
}

// With no solution the key is left out entirely. Each entry's arrow must index level.arrows, and
// the entry repeats that arrow's direction and colours rather than its index.
void printSolution(std::string& out, const Level& level, const std::vector<SolutionArrow>& solution) {
    if (solution.empty()) return;
    out += "solution = [\n";
    for (const SolutionArrow& s : solution) {
        const ArrowPiece& arrow = *level.arrows[s.arrow];
        out += "  { tile = " + tile(s.x, s.y) + ", direction = " + directionValue(arrow.direction) +
               ", colours = " + colourSetValue(arrow.colourSet) + " },\n";
    }
    out += "]\n";
}

// The casts print the count as 0..255 and the interval as 0..65535, whatever the field's own type.
// Each port gets its own [[level.car_port]] table, which TOML attaches to the latest [[level]].
void printCarPort(std::string& out, const CarPort& port) {
    out += "\n[[level.car_port]]\n";
    out += "tile = " + tile(port.tileX, port.tileY) + "\n";
    out += "facing = " + word(directionName(port.direction)) + "\n";
    printSequence(out, "send", port.sendColours, port.sendLength);
    out += "send_count = " + number(static_cast<uint8_t>(port.sendCount)) + "\n";
    out += "send_interval = " + number(static_cast<uint16_t>(port.sendInterval)) + "\n";
    printSequence(out, "receive", port.receiveColours, port.receiveLength);
    out += "receive_count = " + number(static_cast<uint8_t>(port.receiveCount)) + "\n";
}

// Each of the two sides prints as a [from, to] pair of colour names.
void printSprayShop(std::string& out, const SprayShop& shop) {
    out += "\n[[level.spray_shop]]\n";
    out += "tile = " + tile(shop.tileX, shop.tileY) + "\n";
    out += "facing = " + word(directionName(shop.direction)) + "\n";
    const char* names[2] = {"side_a", "side_b"};
    for (int s = 0; s < 2; ++s)
        out += std::string(names[s]) + " = [" + word(colourName(shop.sides[s].fromColour)) + ", " +
               word(colourName(shop.sides[s].toColour)) + "]\n";
}

// The type prints as a bare number. Each point is followed by a comma, and the closing bracket
// goes on its own line.
void printScenery(std::string& out, const SceneryGroup& group) {
    out += "\n[[level.scenery]]\n";
    out += "type = " + number(group.type) + "\n";
    out += "points = [";
    for (int i = 0; i < group.count; ++i) {
        if (i % kPointsPerLine == 0) out += "\n ";
        out += " [" + number(group.points[i].x) + ", " + number(group.points[i].y) + "],";
    }
    out += "\n]\n";
}

// Plain keys and the tiles, arrows, hints and solution are written before any [[level.*]] header,
// because after a header TOML assigns keys to that sub-table. The three texts are always written,
// even when empty.
void printLevel(std::string& out, const Level& level, const std::vector<SolutionArrow>& solution) {
    out += "\n[[level]]\n";
    out += "name = " + quoted(level.name) + "\n";
    out += "subtitle = " + quoted(level.subtitle) + "\n";
    out += "note = " + quoted(level.note) + "\n";
    out += "rating = " + number(level.rating) + "\n";
    out += "requirement = " + number(level.unlockRequirement) + "\n";
    printTiles(out, level);
    printArrows(out, level);
    printHints(out, level);
    printSolution(out, level, solution);
    for (int i = 0; i < level.carPortCount; ++i) printCarPort(out, *level.carPorts[i]);
    for (int i = 0; i < level.sprayShopCount; ++i) printSprayShop(out, *level.sprayShops[i]);
    // Only groups with points are stored.
    for (int i = 0; i < level.sceneryGroupCount; ++i)
        if (level.sceneryGroups[i]->count > 0) printScenery(out, *level.sceneryGroups[i]);
}

}  // namespace

// The bank's own keys must come before the first [[level]] header for the same reason.
std::string printBankText(const BankSource& source) {
    const LevelBank& bank = *source.bank;
    std::string out = "# A level bank as text; tools/level_text_format.md describes the form.\n";
    out += "name = " + quoted(bank.name) + "\n";
    out += "title = " + quoted(bank.title) + "\n";
    out += "requirement = " + number(bank.unlockRequirement) + "\n";
    // A shared empty list provides a reference for every level past the end of source.solutions,
    // so those levels get no solution key.
    static const std::vector<SolutionArrow> kNone;
    for (int i = 0; i < bank.levelCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        printLevel(out, *bank.levels[i], k < source.solutions.size() ? source.solutions[k] : kNone);
    }
    return out;
}
