// Loading and saving the game settings and the progress list.
#include "game/game_settings.h"

#include <vector>

#include "app/registry_key.h"
#include "game/bank_file_name.h"
#include "game/high_score_blob.h"

namespace {
constexpr int kDefaultHintsEnabled = 1;
constexpr int kDefaultDriveOnLeft = 0;
constexpr int kDefaultLevelIndex = 0;
constexpr int kDefaultTimedDifficulty = 1;
constexpr int kDefaultTimedTutorial = 1;
constexpr int kCompletedLevelsRoom = 32;
constexpr int kLevelsPerBank = 25;

// Only 0 to 24 fit a bank of kLevelsPerBank levels; for example, a stored 25 or -1 becomes 0.
int getLevelIndex(RegistryKey& key, const char* name) {
    const int index = key.getDword(name, kDefaultLevelIndex);
    return index >= 0 && index < kLevelsPerBank ? index : kDefaultLevelIndex;
}

// A stored name that isBankFileName rejects is replaced by the empty string.
String getBankFileName(RegistryKey& key, const char* name) {
    String file = key.getString(name, "");
    return isBankFileName(file.text()) ? file : String("");
}

// A negative valueSize is taken as a missing value. Four zero bytes are written and read back, so
// a fresh key loads a list holding one entry, 0.
void loadCompletedLevels(RegistryKey& key) {
    int size = key.valueSize("data");
    if (size < 0) {
        const unsigned char none[4] = {0, 0, 0, 0};
        key.setBinary("data", none, sizeof none);
        size = key.valueSize("data");
    }
    if (size <= 0) return;
    std::vector<unsigned char> bytes(size);
    const int got = key.getBinary("data", bytes.data(), size, nullptr, 0);
    // Trailing bytes beyond a multiple of four are ignored; for example, 10 bytes give n = 2.
    const int n = got / 4;
    // A failed read, or one that holds no whole integer, leaves the list as it was.
    if (n == 0) return;
    std::vector<int> items(n);
    for (int i = 0; i < n; ++i) {
        const unsigned char* p = &bytes[i * 4];
        // Little-endian 32-bit values. The high byte is shifted as unsigned so that a byte of 0x80
        // or more does not shift into an int's sign bit.
        items[i] = static_cast<int>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<unsigned>(p[3]) << 24);
    }
    // The whole list is replaced, not appended to.
    gCompletedLevels.assign(n, items.data());
}

void saveCompletedLevels(RegistryKey& key) {
    // An empty list is never written, so any earlier stored value stays in the key.
    if (gCompletedLevels.count == 0) return;
    std::vector<unsigned char> bytes(gCompletedLevels.count * 4);
    for (int i = 0; i < gCompletedLevels.count; ++i) {
        const unsigned v = static_cast<unsigned>(gCompletedLevels.items[i]);
        // Byte b holds bits 8b to 8b+7, least significant first, which matches the loader.
        for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<unsigned char>(v >> (8 * b));
    }
    key.setBinary("data", bytes.data(), static_cast<int>(bytes.size()));
}
}  // namespace

int gHintsEnabled = kDefaultHintsEnabled;
String gCustomLevelsFile("");
int gCustomLevelIndex = kDefaultLevelIndex;
String gUserBank1File("");
String gUserBank2File("");
int gUserBank1Level = kDefaultLevelIndex;
int gUserBank2Level = kDefaultLevelIndex;
int gTimedDifficulty = kDefaultTimedDifficulty;
int gTimedTutorialEnabled = kDefaultTimedTutorial;
IntList gCompletedLevels(kCompletedLevelsRoom);

// Only the level indexes, file names and difficulty are range-checked; enableHints, driveOnLeft
// and act are taken as stored.
void loadGameSettings() {
    RegistryKey key(kSettingsKeyPath, true, gRegistryRoot);
    gHintsEnabled = key.getDword("enableHints", kDefaultHintsEnabled);
    gDriveOnLeftSetting = key.getDword("driveOnLeft", kDefaultDriveOnLeft);
    gCustomLevelsFile = getBankFileName(key, "cpb");
    gCustomLevelIndex = getLevelIndex(key, "cpl");
    gUserBank1File = getBankFileName(key, "e1b");
    gUserBank2File = getBankFileName(key, "e2b");
    gUserBank1Level = getLevelIndex(key, "e1l");
    gUserBank2Level = getLevelIndex(key, "e2l");
    const int difficulty = key.getDword("acd", kDefaultTimedDifficulty);
    // A difficulty outside 1 to kTimedDifficulties becomes 1; for example, 0 becomes 1.
    gTimedDifficulty = difficulty >= 1 && difficulty <= kTimedDifficulties ? difficulty : kDefaultTimedDifficulty;
    gTimedTutorialEnabled = key.getDword("act", kDefaultTimedTutorial);
    loadCompletedLevels(key);
}

void saveGameSettings(unsigned char highScoreScrambleSeed) {
    RegistryKey key(kSettingsKeyPath, true, gRegistryRoot);
    key.setDword("enableHints", gHintsEnabled);
    key.setDword("driveOnLeft", gDriveOnLeftSetting);
    key.setDword("acd", gTimedDifficulty);
    key.setDword("act", gTimedTutorialEnabled);
    saveCompletedLevels(key);
    key.setString("cpb", gCustomLevelsFile.text());
    key.setDword("cpl", gCustomLevelIndex);
    key.setString("e1b", gUserBank1File.text());
    key.setString("e2b", gUserBank2File.text());
    key.setDword("e1l", gUserBank1Level);
    key.setDword("e2l", gUserBank2Level);
    // Only the first length bytes are stored, and only when the build returns a positive length;
    // otherwise the earlier "datax" value stays.
    std::vector<unsigned char> blob(kHighScoreBlobCapacity);
    const int length = buildHighScoreBlob(blob.data(), kHighScoreBlobCapacity, highScoreScrambleSeed);
    if (length > 0) key.setBinary("datax", blob.data(), length);
}
