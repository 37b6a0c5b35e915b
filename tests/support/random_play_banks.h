// The bank files the random player finds in usermaps: copies of built-in banks, and one
// written by another program, with arrow directions and colour sets out of their ranges.
#pragma once

#include <string>

// Writes them into folder (the game's usermaps); the built-in banks must be loaded.
void writeRandomPlayBanks(const std::string& folder);
