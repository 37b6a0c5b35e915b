// Level banks: ownership, names and short names, user banks, and the unlock rules.
#include "model/level_bank.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "model/level.h"
#include "model/street_type.h"

// Frees the short name and the first levelCount levels, all owned by the bank.
LevelBank::~LevelBank() {
    delete shortName;
    for (int i = 0; i < levelCount; ++i) delete levels[i];
}

void LevelBank::setName(const char* text) {
    const String copy(text);  // the text may be this bank's own name
    name.copyFrom(copy);
    const StreetType type = findStreetTypeOfName(copy.text());
    if (type == StreetType::None) return;
    const int wordLength = static_cast<int>(std::strlen(streetTypeToWord(type)));
    // The stem drops the street word and the one character before it: a 12-character name with a
    // 6-letter street word keeps a 5-character stem. With no street word, the earlier short name,
    // possibly null, stays.
    String stem = copy.left(static_cast<unsigned>(copy.length() - wordLength - 1));
    stem.toUpper();
    const char* abbreviation = streetTypeToAbbreviation(type);
    String* built = new String();
    const int size = stem.length() + 1 + static_cast<int>(std::strlen(abbreviation)) + 1;
    // The size counts stem, space, abbreviation and terminator; the new string is built before the
    // old one is freed.
    std::snprintf(built->buffer(size), static_cast<size_t>(size), "%s %s", stem.text(), abbreviation);
    delete shortName;
    shortName = built;
}

void LevelBank::initUserBank() {
    setName("(no file loaded)");
    setTitle("User Levels");
    // A user bank holds 25 levels, default ones appended after any it had, and every level counts
    // as open and completed.
    fillToCapacity();
    unlockedMask = completedMask = kAllBankLevelsMask;
}

void LevelBank::fillToCapacity() {
    while (levelCount < kMaxBankLevels) {
        Level* level = new Level();
        level->setDefaultTexts();
        levels[levelCount++] = level;
    }
}

bool LevelBank::appendLevel(Level* level) {
    if (levelCount >= kMaxBankLevels) return false;
    levels[levelCount++] = level;
    return true;
}

void LevelBank::updateLevelMasks() {
    constexpr uint32_t kUnavailableRequirement = 64;
    unlockedMask = availableMask = 0;
    uint32_t completedBefore = 0;
    for (int i = 0; i < levelCount; ++i) {
        const uint32_t requirement = static_cast<uint32_t>(levels[i]->unlockRequirement);
        // Level i opens once the completed levels before it reach its requirement: with
        // requirements 0, 1, 2 and only level 0 completed, levels 0 and 1 open and level 2 stays
        // locked.
        if (completedBefore >= requirement) unlockedMask |= 1u << i;
        if (requirement < kUnavailableRequirement) availableMask |= 1u << i;
        if (completedMask & (1u << i)) ++completedBefore;
    }
}

bool LevelBank::isCompleted() const { return std::popcount(completedMask) == levelCount; }

void LevelBank::validateLevels(Renderer* renderer) {
    for (int i = 0; i < levelCount; ++i) levels[i]->validate(renderer);
}

void LevelBank::mirrorLevels() {
    for (int i = 0; i < levelCount; ++i) levels[i]->mirror();
}

void updateBankLocks(LevelBank* const* banks, int count) {
    int completedBefore = 0;
    for (int i = 0; i < count; ++i) {
        LevelBank& bank = *banks[i];
        // A locked bank keeps its other masks, and it still counts toward later banks when all its
        // levels are completed.
        if (bank.unlockRequirement > completedBefore)
            bank.unlockedMask = 0;
        else
            bank.updateLevelMasks();
        if (bank.isCompleted()) ++completedBefore;
    }
}
