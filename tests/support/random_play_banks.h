// The bank files the random player finds in usermaps: copies of built-in banks, and one
// written by another program, with an arrow direction out of its range.
#pragma once

#include <string>

// Writes them into folder (the game's usermaps); the built-in banks must be loaded.
void writeRandomPlayBanks(const std::string& folder);
// The one written by another program, named "Elsewhere": level 0 is the first level of the
// second built-in bank with one more arrow, of a direction that no editor writes; level 1 the
// same level with car-ports that send and take the most a byte holds; level 2 an empty level.
void saveForeignBank(const std::string& path);
// Only banks no editor wrote: "Elsewhere", and copies of it empty, cut in half or after its
// header, with bytes flipped, and as much noise.
void writeHostileBanks(const std::string& folder);
