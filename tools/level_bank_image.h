// Banks to and from their stored bytes: a bank image (a level-bank file, archive entry 600)
// and the list of banks of archive entry 500.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/level_text.h"

inline constexpr int kMaxBuiltInBanks = 14;  // what entry 500 may hold
// A level's first name byte from 201 up carries its requirement: 244 - r for r of 0..43.
inline constexpr int kFirstLevelRequirementByte = 201;
inline constexpr int kLevelRequirementBase = 244;
inline constexpr int kMaxLevelRequirement = kLevelRequirementBase - kFirstLevelRequirementByte;

// The scrambled image with its check word, as the game writes banks, with the bank's and the
// levels' unlock requirements carried in the first name bytes.
std::vector<uint8_t> encodeBankImage(const LevelBank& bank);
// Entry 500: a count byte, then each image after its 32-bit length.
std::vector<uint8_t> encodeBankList(const std::vector<const LevelBank*>& banks);

// Through the game's own reader. The check word is tested when asked (level-bank files) and
// not for archive images. False with the reason in *error.
bool decodeBankImage(const uint8_t* bytes, size_t size, bool testCheckWord, BankSource* source,
                     std::string* error);
bool decodeBankList(const uint8_t* bytes, size_t size, std::vector<BankSource>* sources, std::string* error);

// The level identity of a level read in the stored orientation: its car-ports placed for
// cars that keep to the left, as the game has them when it takes the identity.
uint32_t storedLevelIdentity(const Level& level);
