// Fuzz target: sessions of the random player (tests/support/random_player.h) whose every
// choice is taken from the input (its focus losses and minimising included), each from the
// main menu of a fresh game with good and hostile bank files in usermaps. Every few dozen
// actions the player goes back to the main menu; a session that cannot get there, like any
// sanitizer report, is a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/host/headless_game.h"
#include "app/memory_registry_store.h"
#include "app/registry_store.h"
#include "play_folder.h"
#include "random_play_banks.h"
#include "random_player.h"

namespace fs = std::filesystem;

namespace {
constexpr int kActionsBetweenReturns = 35;

[[noreturn]] void fail(const std::string& what, const RandomPlayer& player) {
    std::fprintf(stderr, "%s\nthe last actions:\n%s", what.c_str(), player.recentActions().c_str());
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryRegistryStore store;  // no settings or progress outlive the input
    setRegistryStore(&store);
    const fs::path& folder = freshPlayFolder("random-play");
    {
        HeadlessGame runner{folder.string()};
        if (!runner.start()) {
            std::fprintf(stderr, "the game does not start: %s\n", runner.startError().c_str());
            std::abort();
        }
        const std::string usermaps = (folder / "usermaps" / "").string();
        writeRandomPlayBanks(usermaps);
        writeHostileBanks(usermaps);
        size_t next = 0;
        bool dry = false;
        RandomPlayer player(runner, [&](int n) {
            if (n <= 1) return 0;
            if (next + 2 > size) {
                dry = true;
                return 0;
            }
            const int value = (data[next] | data[next + 1] << 8) % n;
            next += 2;
            return value;
        });
        if (const std::string stuck = player.returnToMainMenu(); !stuck.empty()) fail(stuck, player);
        for (int action = 1; !dry; ++action) {
            player.act();
            if (action % kActionsBetweenReturns != 0 && !dry) continue;
            if (const std::string stuck = player.returnToMainMenu(); !stuck.empty()) fail(stuck, player);
        }
    }
    setRegistryStore(nullptr);
    return 0;
}
