// Run twice in the same Wine prefix against the real registry. "first" starts from a missing
// key: it loads every setting as a first start does, checks that the values now exist, then
// records a high score and a completed level and saves. "second" loads again and checks that
// what the first run saved came back. Exit status 0 when every check held.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "app/display_settings.h"
#include "app/registry_key.h"
#include "game/game_settings.h"
#include "game/high_score_blob.h"

namespace {
constexpr unsigned char kSeed = 0x3C;
constexpr int kCompletedLevel = 0x13572468;
constexpr unsigned kSavedScore = 70000;
constexpr const char* kSavedName = "Second Run";

int gFailures = 0;

void check(bool ok, const char* what) {
    if (ok) return;
    std::printf("FAILED: %s\n", what);
    ++gFailures;
}

void loadAll() {
    loadGameSettings();
    loadDisplaySettings(kSettingsKeyPath);
    loadHighScores(kSeed, kSeed);
}

int firstRun() {
    currentRegistryStore()->deleteKey(RegistryRoot::LocalMachine, kSettingsKeyPath);
    loadAll();
    RegistryKey key(kSettingsKeyPath, false, RegistryRoot::LocalMachine);
    const char* dwords[] = {"FullScreen", "bitDepth", "sfxVolume", "musVolume", "ambVolume", "streamVolume",
                            "muteAll",    "ShowLink", "enableHints", "driveOnLeft", "cpl", "e1l", "e2l",
                            "acd",        "act"};
    for (const char* name : dwords) check(key.valueSize(name) == 4, name);
    for (const char* name : {"ILink", "VisitURL", "cpb", "e1b", "e2b"}) check(key.valueSize(name) == 1, name);
    check(key.valueSize("data") == 4, "data holds one integer");
    check(key.valueSize("datax") == 524, "datax holds the default tables");
    check(key.getDword("sfxVolume", -1) == 128, "sfxVolume is 128");
    check(gCompletedLevels.count == 1 && gCompletedLevels.items[0] == 0, "the progress list is {0}");
    key.close();

    gCompletedLevels.add(kCompletedLevel);
    check(gHighScoreTables[1].insert(kSavedScore, kSavedName) == 1, "the score enters at position 1");
    gSfxVolume = 77;
    saveGameSettings(kSeed);
    saveDisplaySettings(kSettingsKeyPath);
    return gFailures;
}

int secondRun() {
    loadAll();
    check(gCompletedLevels.count == 2 && gCompletedLevels.items[1] == kCompletedLevel, "the completed level");
    check(gHighScoreTables[1].scores[1] == static_cast<int>(kSavedScore), "the saved score");
    check(std::strcmp(gHighScoreTables[1].names[1].text(), kSavedName) == 0, "the saved name");
    check(gHighScoreTables[1].scores[0] == 72500 && gHighScoreTables[0].scores[0] == 50000, "the other entries");
    check(gSfxVolume == 77, "the saved sound-effect level");
    return gFailures;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "first") == 0) return firstRun();
    if (argc == 2 && std::strcmp(argv[1], "second") == 0) return secondRun();
    std::printf("usage: registry_two_runs first|second\n");
    return 2;
}
