// User level-bank files: the path a name stands for in the user-maps folder, and reading and
// writing a bank in the stored (left-hand) orientation whatever side the game drives on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/level_bank_storage.h"

// What stands for the file of a bank that has none.
inline constexpr const char* kNoBankFileName = "(no file loaded)";

struct Level;

// Which way a level lies: as the game's levels do (turned for cars keeping right when they
// do), or as a bank file stores it (for cars keeping left).
enum class LevelOrientation { DriveSide, Stored };

// The level as its bank file holds it, byte by byte; nothing when it cannot be written. The
// offsets are no part of it (a level is centred as it is read), and the board keeps its own.
std::optional<std::vector<char>> storedLevelBytes(const Level& level, LevelOrientation orientation);

// folder + name + ".cvl", or "" when the name is empty or breaks the bank file-name rules.
std::string bankFilePath(const std::string& folder, const char* name);

// A bank read from path, filled to 25 levels, in the game's drive side and named name;
// null with the reason in *result on failure.
LevelBank* readUserBankFile(const std::string& path, const char* name, BankLoadResult* result);

// The version of a file refused for being newer than this game reads; 0 for any other failure
// (a refused name, a missing or damaged file), whose message names no version.
float refusedVersion(const BankLoadResult& result);

// Writes the bank's stored form (made in memory first) through the durable atomic save; the
// bank keeps its orientation, and its modified flag unless the save succeeded.
bool writeUserBankFile(LevelBank& bank, const std::string& path);
