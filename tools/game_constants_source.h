// The readable source of the game constants (data/game_constants.toml) compiled into the
// 228 bytes of archive entry 299.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One "NAME = { value = N, role = "..." }" per word, in stored order. Refuses a missing,
// unknown, repeated or misplaced word, a value outside what its readers allow and seed
// words whose low bytes differ; *error then names the file and line.
bool compileGameConstants(const std::string& text, const std::string& path, std::vector<uint8_t>* out,
                          std::string* error);
