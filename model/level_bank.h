// A level bank: a named, titled sequence of up to 25 levels with its unlock masks.
#pragma once

#include <cstdint>

#include "core/string.h"

struct Level;
class ByteStream;
class MemoryStream;
class Renderer;

inline constexpr int kMaxBankLevels = 25;

// Why a bank image was refused.
enum class BankReadError {
    None,
    TooShort,       // not even a check word
    SizeMismatch,   // the stated size is not the image's
    CheckWord,      // the check word does not match the body
    Version,        // written by a later version (see gLastBankVersion)
    NameLength,     // name field longer than 48 bytes
    TitleLength,    // title longer than 48 bytes
    LevelCount,     // more than 25 levels
    BadLevel,       // a level failed to read
    Truncated,      // the image ends inside a field
    TrailingBytes,  // bytes after the last level
};
const char* bankReadErrorText(BankReadError error);
inline constexpr uint32_t kAllBankLevelsMask = (1u << kMaxBankLevels) - 1;

struct LevelBank {
    String name;          // for user banks the file name
    String* shortName = nullptr;  // the name with its street word abbreviated; null until built
    String title;
    int32_t levelCount = 0;
    Level* levels[kMaxBankLevels] = {};  // owned, in play order
    uint8_t modified = 0;         // a level was edited since the last successful save
    uint32_t availableMask = 0;   // bit i when level i's requirement is below 64
    uint32_t unlockedMask = ~0u;  // bit i when level i can be played
    uint32_t completedMask = 0;   // bit i when the player completed level i
    int32_t unlockRequirement = 0;  // completed earlier built-in banks needed to open it

    LevelBank() = default;
    ~LevelBank();
    LevelBank(const LevelBank&) = delete;
    LevelBank& operator=(const LevelBank&) = delete;

    void setName(const char* text);  // also rebuilds the short name when the name ends in a street word
    void setTitle(const char* text) { title.assign(text); }
    void initUserBank();
    void fillToCapacity();
    void updateLevelMasks();
    bool isCompleted() const;
    void validateLevels(Renderer* renderer = nullptr);  // draws each level's fault bars when given
    void mirrorLevels();
    bool appendLevel(Level* level);  // takes ownership; false (level not taken) when the bank is full

    // The stored form (level_bank_file.cpp).
    int storedSize() const;
    bool write(MemoryStream& stream) const;  // false when the stream is too small
    // A new bank or null. A positive size is the image's byte count (the whole stream) and asks
    // for the check word to be tested; 0 skips the test. Unscrambles the stream in place.
    static LevelBank* read(MemoryStream& stream, int size, BankReadError* error = nullptr);
};

// Reads a 32-bit length n, then a bank (check word untested) from the next n bytes; the stream
// moves past them. Null when the bank fails to read or n is more than the bytes left.
LevelBank* loadBankFromStream(MemoryStream& stream);

// The unlocked state of every built-in bank, from the banks completed before it.
void updateBankLocks(LevelBank* const* banks, int count);

extern float gLastBankVersion;  // version field of the last bank image read
