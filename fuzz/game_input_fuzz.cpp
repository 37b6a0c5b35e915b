// Fuzz target: whatever a player does with the mouse and the keys, the game stays whole. Each
// input plays the game afresh on the built archive, headless: its first byte picks the start
// (the main menu, or a level of a built-in bank that the next byte picks, its tutorial
// included), then every three bytes are one thing the player does: a press, a release, a
// move, a right click or a key, at a point of the screen and a little beyond its edges, with
// now and then a pause of up to a second.
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include "app/host/headless_game.h"
#include "app/memory_registry_store.h"
#include "app/registry_store.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "model/level_bank.h"

namespace {
constexpr size_t kMostActions = 600;
constexpr int kFrameMs = 16;
constexpr int kMostPlayMs = 30000;  // of game time, so that one input stays quick

// The level as the front end starts it: the context, the bank and level, and the request
// that closes the front end; then the frames until it has opened.
void startCareerLevel(HeadlessGame& runner, int bankIndex, int levelIndex) {
    Game& game = runner.game();
    gPlayContext = PlayContext::CareerLevel;
    game.bank = gBuiltInBanks[bankIndex];
    game.levelIndex = levelIndex;
    game.levelSelectBank = bankIndex;
    game.levelSelectLevel = levelIndex;
    gLevelStartRequested = true;
    for (int frame = 0; frame < 400 && !(gGameState == GameState::Planning && game.zoom >= 1.0f); ++frame) runner.step();
}

void act(HeadlessGame& runner, const uint8_t* a) {
    const int x = a[1] * 800 / 256 - 80, y = a[2] * 640 / 256 - 80;
    switch (a[0] % 8) {
    case 0: case 1: runner.pressAt(x, y); break;
    case 2: runner.releaseAt(x, y); break;
    case 3: case 4: runner.moveTo(x, y); break;
    case 5: runner.rightPressAt(x, y); break;
    case 6: runner.typeKey(static_cast<unsigned>(a[1] % 0x60) + 0x08); break;
    default: runner.runFor((a[1] % 64) * kFrameMs); break;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    MemoryRegistryStore store;  // no settings or progress outlive the input
    setRegistryStore(&store);
    {
        HeadlessGame runner{CORVANEL_GAME_FOLDER};
        if (!runner.start()) {
            std::fprintf(stderr, "the game does not start: %s\n", runner.startError().c_str());
            std::abort();
        }
        runner.runFor(2000);  // the front end is open
        if (data[0] & 1) {
            const int bankIndex = (data[0] >> 1) % gBuiltInBankCount;
            const LevelBank* bank = gBuiltInBanks[bankIndex];
            startCareerLevel(runner, bankIndex, bank->levelCount > 0 ? data[1] % bank->levelCount : 0);
        }
        const size_t actions = (size - 2) / 3 < kMostActions ? (size - 2) / 3 : kMostActions;
        const int end = runner.nowMs() + kMostPlayMs;
        for (size_t i = 0; i < actions && !runner.quitPosted && runner.nowMs() < end; ++i) {
            act(runner, data + 2 + 3 * i);
            if (i % 8 == 0) runner.drawFrame();  // what one action in eight leaves on the screen
        }
    }
    setRegistryStore(nullptr);
    return 0;
}
