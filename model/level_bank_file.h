// The level-bank file format: its constants and the chained byte scrambler of its body.
#pragma once

#include <cstdint>

namespace LevelBankFile {

inline constexpr float kVersion = 1.09f;  // written; readers refuse anything above it
inline constexpr int kBodyOffset = 4;     // the check word before it is stored plainly
inline constexpr int kMaxNameField = 48;  // name field bytes, terminator and requirement byte included
inline constexpr int kMaxTitleLength = 48;
inline constexpr int kMaxBankNameLength = kMaxNameField - 1;  // what a name keeps on writing
// check word, version, name field length, name terminator, title length, level count
inline constexpr int kFixedSize = 12;

// A first name byte above 128 carries the bank's unlock requirement instead of a character.
inline constexpr int kHighestNameByte = 128;
inline constexpr int kRequirementBase = 222;      // bytes 129..222 give 222 - b
inline constexpr int kHighRequirementBase = 255;  // bytes 223..255 give 255 - b
inline constexpr uint8_t kNoRequirementByte = 222;  // written before a name that starts above 128
int requirementOfByte(uint8_t b);

// The scrambler's constants: the chain's seed, the index multiplier K and mask X, and the
// divisor D, multiplier M and shift S of the rotation count.
inline constexpr uint8_t kScrambleSeed = 0x5A;
inline constexpr uint8_t kScrambleIndexMultiplier = 0x3B;
inline constexpr uint8_t kScrambleMask = 0xA7;
inline constexpr int kRotationDivisor = 3;
inline constexpr int kRotationMultiplier = 5;
inline constexpr int kRotationShift = 2;

}  // namespace LevelBankFile

// Scrambles or unscrambles a bank body in place; byte 0 of bytes is index 0 of the chain.
struct LevelBankScrambler {
    static void scramble(char* bytes, int count);
    static void unscramble(char* bytes, int count);
};
