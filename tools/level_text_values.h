// The values of the level text read from toml++ nodes: each reader throws a Refusal that
// names the value's line when the value is not what the game's reader would accept.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include <toml++/toml.h>

#include "model/board_types.h"

namespace level_text {

struct Refusal {
    int line;
    std::string message;
};

inline int lineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }
[[noreturn]] void refuse(const toml::node& node, const std::string& message);

// One table of the source: its keys are taken one by one, and what is left over is a fault.
class Fields {
public:
    Fields(const toml::table& table, const char* what) : table_(table), what_(what) {}

    const toml::node* optional(const char* key) {
        taken_.insert(key);
        return table_.get(key);
    }
    const toml::node& required(const char* key) {
        const toml::node* node = optional(key);
        if (!node) refuse(table_, std::string(what_) + " needs '" + key + "'");
        return *node;
    }
    void finish() const {
        for (auto&& [key, node] : table_)
            if (!taken_.count(std::string(key.str())))
                throw Refusal{static_cast<int>(key.source().begin.line),
                              std::string("unknown key '") + std::string(key.str()) + "' in " + what_};
    }

private:
    const toml::table& table_;
    const char* what_;
    std::set<std::string> taken_;
};

int64_t integer(const toml::node& node, int64_t low, int64_t high, const char* what);
int64_t integerOr(const toml::node* node, int64_t fallback, int64_t low, int64_t high, const char* what);
const std::string& string(const toml::node& node, const char* what);
const toml::array& array(const toml::node& node, const char* what);
const toml::table& table(const toml::node& node, const char* what);
// An 8-bit text of at most limit bytes, without zero bytes; empty when there is no node.
std::string text(const toml::node* node, int limit, const char* what);

struct Tile {
    int x, y;
};
Tile tile(const toml::node& node, const char* what);

// A direction by name; with anyByte also a number 0..255 (an arrow's stored byte).
int direction(const toml::node& node, bool anyByte);
int colour(const toml::node& node);
// An arrow's colour set: a colour name (the colours of its bits), or a number for any byte.
int colourSet(const toml::node& node);

struct Sequence {
    ColourSequence colours = 0;
    uint8_t length = 0;
};
// "NAME = [colours]", or "NAME_word" with "NAME_length" for a stored word with colours
// beyond its length.
Sequence sequence(Fields& fields, const std::string& name, const toml::node& port);

}  // namespace level_text
