// "level check" and "level search": shared by corvanel-tool and corvanel-level-search, the
// optimised build of them that the data build runs.
#pragma once

#include <string>

#include "tools/level_text.h"

inline constexpr const char* kLevelPlayUsage =
    "level check [--solutions] LANES SRC.toml... [--out FILE] [--rows FILE] | level check --identities SRC.toml... | "
    "level search LANES SRC.toml... "
    "[--out FILE] [--rows FILE] | level table ROWS... [--out FILE]";

// Parses one bank's text; false after saying why on the error output.
bool readBankSource(const std::string& path, BankSource* source);

// argv[0] is the subcommand's name; the exit status.
int levelCheck(int argc, char** argv);
int levelSearch(int argc, char** argv);
int levelTable(int argc, char** argv);
