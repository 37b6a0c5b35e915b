// Seeded sessions of the random player from the main menu, with bank files in usermaps: every
// few dozen actions the player goes back to the main menu by the ways a player takes, and must
// get there. Under the sanitizers any report ends the test. Longer runs: fuzz/random_play_fuzz.cpp,
// these sessions over other seeds, CORVANEL_RANDOM_SEEDS=FIRST-LAST in the environment, or
// sessions of hostile banks N game minutes long, CORVANEL_RANDOM_PLAY_MINUTES=N.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/host/headless_game.h"
#include "app/memory_registry_store.h"
#include "app/registry_store.h"
#include "core/crt_random.h"
#include "game/data/game_data.h"
#include "model/level_bank.h"
#include "game/game_settings.h"
#include "random_play_banks.h"
#include "random_player.h"

namespace fs = std::filesystem;

namespace {

constexpr int kActionsPerSession = 420;
constexpr int kActionsBetweenReturns = 35;

// The seeds CI plays, or the range FIRST-LAST named in the environment for a longer run.
std::vector<unsigned> seedsToPlay() {
    std::vector<unsigned> seeds{1, 2, 3, 4, 5, 6};
    unsigned first = 0, last = 0;
    const char* range = std::getenv("CORVANEL_RANDOM_SEEDS");
    if (!range) return seeds;
    if (std::sscanf(range, "%u-%u", &first, &last) != 2 || first > last) {
        std::fprintf(stderr, "CORVANEL_RANDOM_SEEDS=%s: expected FIRST-LAST\n", range);
        std::exit(2);
    }
    seeds.clear();
    for (unsigned seed = first; seed <= last; ++seed) seeds.push_back(seed);
    return seeds;
}

class RandomPlay : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        // A folder of the case's own: the cases of one seed run side by side.
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test.test_suite_name()) + "-" + test.name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder = fs::temp_directory_path() / ("corvanel-random-" + name);
        fs::remove_all(folder);
        fs::create_directories(folder / "usermaps");
        fs::copy_file(fs::path(CORVANEL_GAME_FOLDER) / "vantrel.pak", folder / "vantrel.pak");
        setRegistryStore(&registry);
        gCompletedLevels.assign(0, nullptr);
    }
    void TearDown() override {
        player.reset();
        runner.reset();
        setRegistryStore(nullptr);
        gDriveOnLeftSetting = 1;
        gDriveOnLeft = 1;
        fs::remove_all(folder);
    }

    // The game started for the seed's drive side, the banks written to its usermaps, the shared
    // random sequence seeded, and a player that has brought it to the main menu.
    void startSession(void (*writeBanks)(const std::string& folder)) {
        const unsigned seed = GetParam();
        loadGameSettings();
        gDriveOnLeftSetting = seed & 1;
        runner = std::make_unique<HeadlessGame>(folder.string());
        ASSERT_TRUE(runner->start()) << runner->startError();
        writeBanks((folder / "usermaps" / "").string());
        crtSrand(seed);
        player = std::make_unique<RandomPlayer>(*runner, [](int n) { return n > 0 ? crtRand() % n : 0; });
        ASSERT_EQ(player->returnToMainMenu(), "");
    }

    fs::path folder;
    MemoryRegistryStore registry;
    std::unique_ptr<HeadlessGame> runner;
    std::unique_ptr<RandomPlayer> player;
};

TEST_P(RandomPlay, EveryScreenKeepsAWayBackToTheMainMenu) {
    const unsigned seed = GetParam();
    startSession(writeRandomPlayBanks);
    if (HasFatalFailure()) return;

    for (int action = 1; action <= kActionsPerSession; ++action) {
        player->act();
        if (action % kActionsBetweenReturns != 0) continue;
        const std::string stuck = player->returnToMainMenu();
        ASSERT_EQ(stuck, "") << "seed " << seed << ", action " << action << "; the last actions:\n" << player->recentActions();
    }
    RecordProperty("game_ms", runner->nowMs());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::ValuesIn(seedsToPlay()));

// The window closed at random moments of the same play, with a bank changed as a Cut leaves it
// in two sessions of three: each close quits, or asks questions whose every answer leads on,
// to the end of the game or back to a screen from which the way back to the main menu holds.
// A quit starts the next session. CI plays a few closes a seed; CORVANEL_RANDOM_CLOSE_MINUTES=N
// plays sessions for N minutes of wall time, and prints what it did.
class RandomCloses : public RandomPlay {
protected:
    // One session's play, from the main menu to its quit or to the last action; false once a
    // close or a way back failed.
    bool playUntilQuit(int actions, int closeEvery) {
        if (player) {
            closes += player->closes();
            answers += player->answers();
        }
        player.reset();
        runner.reset();
        startSession(writeRandomPlayBanks);
        if (HasFatalFailure()) return false;
        ++sessions;
        crtSrand(GetParam() * 7919u + sessions);  // each session of the seed plays on differently
        if (crtRand() % 3 != 0) gUserBank1->modified = 1;
        for (int action = 1; action <= actions; ++action) {
            ++actionsPlayed;
            player->act();
            if (crtRand() % closeEvery != 0) continue;
            const std::string failed = player->closeWindow();
            EXPECT_EQ(failed, "") << "seed " << GetParam() << ", action " << action << "; the last actions:\n"
                                  << player->recentActions();
            if (!failed.empty()) return false;
            if (runner->quitPosted) return true;
            // The way back answers the prompts of the bank screen a close may still have to ask,
            // after which the game ends as the close asked.
            const std::string stuck = player->returnToMainMenu();
            if (runner->quitPosted) return true;
            EXPECT_EQ(stuck, "") << "after a close, seed " << GetParam() << ", action " << action
                                 << "; the last actions:\n" << player->recentActions();
            if (!stuck.empty()) return false;
        }
        return true;
    }
    void record() {
        if (player) {
            closes += player->closes();
            answers += player->answers();
            player.reset();
        }
        RecordProperty("sessions", sessions);
        RecordProperty("actions", actionsPlayed);
        RecordProperty("closes", closes);
        RecordProperty("answers", answers);
        std::printf("seed %u: %u sessions, %u actions, %u closes, %u questions answered\n", GetParam(), sessions,
                    actionsPlayed, closes, answers);
    }
    unsigned sessions = 0, actionsPlayed = 0, closes = 0, answers = 0;
};

TEST_P(RandomCloses, EveryCloseQuitsOrAsksAQuestionWhoseEveryAnswerLeadsOn) {
    if (GetParam() > 3 && !std::getenv("CORVANEL_RANDOM_SEEDS")) GTEST_SKIP() << "three seeds in CI";
    for (int played = 0; played < 5; ++played)
        if (!playUntilQuit(140, 12)) break;
    record();
}

TEST_P(RandomCloses, LongRunOfClosesAtRandomMoments) {
    const char* minutes = std::getenv("CORVANEL_RANDOM_CLOSE_MINUTES");
    if (!minutes) GTEST_SKIP() << "set CORVANEL_RANDOM_CLOSE_MINUTES for a long run";
    if (GetParam() != seedsToPlay().front()) GTEST_SKIP() << "one run, from the first seed";
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(std::atoi(minutes));
    while (std::chrono::steady_clock::now() < end)
        if (!playUntilQuit(400, 20)) break;
    record();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomCloses, ::testing::ValuesIn(seedsToPlay()));

// A long session, only when CORVANEL_RANDOM_PLAY_MINUTES names its length in game minutes:
// only hostile bank files in usermaps, the focus taken away and given back all along, and the
// same ways back to the main menu, from every screen the player has reached.
class LongRandomPlay : public RandomPlay {};

TEST_P(LongRandomPlay, HostileBanksAndFocusChangesNeverStrandThePlayer) {
    const char* minutes = std::getenv("CORVANEL_RANDOM_PLAY_MINUTES");
    if (!minutes) GTEST_SKIP() << "set CORVANEL_RANDOM_PLAY_MINUTES for a long session";
    const int gameMs = std::atoi(minutes) * 60'000;
    const unsigned seed = GetParam();
    startSession(writeHostileBanks);
    if (HasFatalFailure()) return;
    const int start = runner->nowMs();
    for (int action = 1; runner->nowMs() - start < gameMs; ++action) {
        player->act();
        if (action % kActionsBetweenReturns != 0) continue;
        const std::string stuck = player->returnToMainMenu();
        ASSERT_EQ(stuck, "") << "seed " << seed << ", action " << action << ", " << runner->nowMs() / 60'000
                             << " game minutes; the last actions:\n" << player->recentActions();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongRandomPlay, ::testing::ValuesIn(seedsToPlay()));

}  // namespace
