// The headless timed game played to the end of its five-minute clock stays flat in memory:
// the heap it holds in its last minute is what it held in its second (measured where the C
// library or the sanitizer can say), and the recording renderer holds the one frame drawn last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's own count
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/host/headless_game.h"
#include "core/crt_random.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/front_end/front_end_command.h"
#include "game/game_settings.h"
#include "model/play_session.h"
#include "timed_router.h"

namespace {
constexpr int kClockMs = 5 * 60 * 1000;
constexpr int kMinuteMs = 60 * 1000;

// Bytes the program has allocated and not freed; 0 where nothing can tell.
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}
}  // namespace

TEST(HeadlessMemory, AFiveMinuteTimedGameStaysFlat) {
    HeadlessGame runner{CORVANEL_GAME_FOLDER};
    crtSrand(11);
    ASSERT_TRUE(runner.start()) << runner.startError();
    runner.runFor(2000);
    gTimedDifficulty = 2;
    gTimedTutorialEnabled = 0;
    runner.game().handleCommand(FrontEndCommand::StartTimedMode);
    gPlaySession.timeBudgetMs = kClockMs;
    Game& game = runner.game();
    for (int i = 0; i < 400 && !(gGameState == GameState::Planning && game.zoom >= 1.0f); ++i) runner.step();

    size_t secondMinute = 0, lastMinute = 0;
    for (int frame = 0; game.runResult == 0 && gLevelClockMs > 0; ++frame) {
        if (frame % 32 == 0) routeOneColour(runner);
        runner.step();
        if (frame % 64 != 0) continue;
        runner.drawFrame();
        ASSERT_EQ(runner.renderer().count("beginFrame"), 1) << "at " << gLevelClockMs << " ms left";
        const int played = kClockMs - gLevelClockMs;
        if (played >= kMinuteMs && played < 2 * kMinuteMs) secondMinute = std::max(secondMinute, heapInUse());
        if (played >= 4 * kMinuteMs) lastMinute = std::max(lastMinute, heapInUse());
    }
    EXPECT_EQ(gLevelClockMs, 0) << "the router plays to the clock";
    EXPECT_LE(lastMinute, secondMinute + 256 * 1024) << "bytes held in the second minute and in the last";
}
