// Compiling the game constants' source against the names and ranges of game_constants.h.
#include "tools/game_constants_source.h"

#include <toml++/toml.h>

#include "game/data/game_constants.h"

namespace {
// The index returned is the word's stored position in kGameConstantRules, or -1 for a name that is
// not there.
int ruleIndex(std::string_view name) {
    for (int i = 0; i < kGameConstantCount; ++i)
        if (name == kGameConstantRules[i].name) return i;
    return -1;
}

// Builds the "path:line: " prefix from the line where the node starts.
std::string at(const std::string& path, const toml::node& node) {
    return path + ":" + std::to_string(node.source().begin.line) + ": ";
}

// Checks one word's entry; its value in *value.
bool readWord(const std::string& path, const std::string& name, const toml::node& node, int index, int64_t* value,
              std::string* error) {
    // A word must be a table with only value and role. The role must be a non-empty string. The
    // value must be an integer within the rule's lowest..highest; for example, 300 fails a rule of
    // 0..255.
    const toml::table* fields = node.as_table();
    if (!fields) {
        *error = at(path, node) + name + " must be { value = N, role = \"...\" }";
        return false;
    }
    for (auto&& [key, field] : *fields) {
        if (key != "value" && key != "role") {
            *error = at(path, field) + name + ": unknown field '" + std::string(key.str()) + "'";
            return false;
        }
    }
    const toml::node* number = fields->get("value");
    const toml::node* role = fields->get("role");
    if (!number || !number->is_integer()) {
        *error = at(path, node) + name + " needs an integer value";
        return false;
    }
    if (!role || !role->is_string() || role->as_string()->get().empty()) {
        *error = at(path, node) + name + " needs a line on its role";
        return false;
    }
    const GameConstantRule& rule = kGameConstantRules[index];
    *value = number->as_integer()->get();
    if (*value < rule.lowest || *value > rule.highest) {
        *error = at(path, node) + name + " = " + std::to_string(*value) + " is outside " + std::to_string(rule.lowest) +
                 ".." + std::to_string(rule.highest) + ", what the code that reads it allows";
        return false;
    }
    return true;
}
}  // namespace

// TOML syntax errors, including a repeated key, come back from toml::parse as parse_error and are
// reported with line and column. Every key is then checked, and then every word's presence and
// order. The two seeds are checked last. Only after all checks pass is *out written.
bool compileGameConstants(const std::string& text, const std::string& path, std::vector<uint8_t>* out,
                          std::string* error) {
    toml::table table;
    try {
        table = toml::parse(text, path);
    } catch (const toml::parse_error& e) {
        *error = path + ":" + std::to_string(e.source().begin.line) + ":" + std::to_string(e.source().begin.column) +
                 ": " + std::string(e.description());
        return false;
    }
    // Keys come back sorted by name, so the stored order is checked by line.
    int64_t values[kGameConstantCount] = {};
    toml::source_index lines[kGameConstantCount] = {};
    const toml::node* nodes[kGameConstantCount] = {};
    for (auto&& [key, node] : table) {
        const std::string name(key.str());
        // A name that is not in the rules table stops compilation at once.
        const int index = ruleIndex(name);
        if (index < 0) {
            *error = at(path, node) + "unknown word '" + name + "' (the words are those of game/data/game_constants.h)";
            return false;
        }
        if (!readWord(path, name, node, index, &values[index], error)) return false;
        nodes[index] = &node;
        lines[index] = node.source().begin.line;
    }
    // Words are checked in stored order, so the first missing or misplaced word by that order is
    // the one reported.
    for (int i = 0; i < kGameConstantCount; ++i) {
        if (!nodes[i]) {
            *error = path + ": word " + std::to_string(i) + " '" + kGameConstantRules[i].name + "' is missing";
            return false;
        }
        // Each word must start on a later line than the word before it in the rules. For example,
        // if word 3 is written above word 2, lines[3] < lines[2] and the message names word 2 as
        // the one it must follow.
        if (i > 0 && lines[i] <= lines[i - 1]) {
            *error = at(path, *nodes[i]) + kGameConstantRules[i].name + " is word " + std::to_string(i) +
                     ": it must come after " + kGameConstantRules[i - 1].name;
            return false;
        }
    }
    // A saved high-score blob reads back only when both seeds have the same low byte.
    if ((values[GameConstant::ScoreUnscrambleSeed] & 0xFF) != (values[GameConstant::ScoreScrambleSeed] & 0xFF)) {
        *error = at(path, *nodes[GameConstant::ScoreScrambleSeed]) +
                 "ScoreScrambleSeed and ScoreUnscrambleSeed must share their low byte, or saved scores never read back";
        return false;
    }
    // *out is cleared only once every check has passed, so a failed compile leaves it as it was.
    out->clear();
    // Each value is cut to 32 bits and written low byte first: -2 becomes FE FF FF FF.
    for (int64_t v : values)
        for (int k = 0; k < 4; ++k) out->push_back(uint8_t(uint32_t(int32_t(v)) >> (8 * k)));
    return true;
}
