// Whole timed games by the mouse alone, from the timed menu to the high-score table: the
// score typed in under a name lands in its place, and a new game on the same registry store
// reads it back there. Played after the tutorial, won or failed, nothing of it counts. Each
// level has its full five minutes.
#include <gtest/gtest.h>

#include <string>

#include "app/memory_registry_store.h"
#include "app/registry_store.h"
#include "core/crt_random.h"
#include "game/high_score_table.h"
#include "timed_mouse_player.h"

namespace {

constexpr int kAbove = 9999999, kBelow = 1;
constexpr int kPlayLimitMs = 10 * 60 * 1000;
constexpr int32_t kTutorialBudgetMs = 60000;  // the tutorial's clock, when it is to run out
constexpr int32_t kTutorialWonAtMs = 15000;   // its meter filled by then, when it is to be won

enum class Tutorial { None, Won, Failed };

struct MouseGameCase {
    const char* name;
    Tutorial tutorial;
    unsigned seed;
    int difficulty;
};
const MouseGameCase kCases[] = {
    {"WholeGame", Tutorial::None, 4, 2},
    {"AfterTheTutorialWon", Tutorial::Won, 4, 2},
    {"AfterTheTutorialFailed", Tutorial::Failed, 3, 2},
};
constexpr int kGamesToRank = 3;  // games played until one scores enough for the table

// A table with a score above any game's and one below, for the new one to land between.
void prepareTable(int difficulty) {
    gTimedDifficulty = difficulty;
    HighScoreTable& table = gHighScoreTables[difficulty - 1];
    table.reset(0);
    table.insert(kAbove, "ABOVE");
    table.insert(kBelow, "BELOW");
}

// The table as a new game reads it from the store.
void expectStoredTable(int difficulty, const char* name, int32_t score) {
    HighScoreTable& table = gHighScoreTables[difficulty - 1];
    table.reset(0);
    HeadlessGame again{CORVANEL_GAME_FOLDER};
    ASSERT_TRUE(again.start()) << again.startError();
    EXPECT_STREQ(table.names[0].text(), "ABOVE");
    EXPECT_EQ(table.scores[0], kAbove);
    EXPECT_STREQ(table.names[1].text(), name);
    EXPECT_EQ(table.scores[1], score);
    EXPECT_STREQ(table.names[2].text(), "BELOW");
    EXPECT_EQ(table.scores[2], kBelow);
    EXPECT_EQ(table.scores[3], 0);
}

class TimedMouseGame : public ::testing::TestWithParam<MouseGameCase> {
protected:
    void SetUp() override { setRegistryStore(&store); }
    void TearDown() override { setRegistryStore(nullptr); }

    MemoryRegistryStore store;
};

// The game played, until the timed menu is back; what the player saw of its end.
TimedGameEnd playByTheMouse(const MouseGameCase& c) {
    HeadlessGame runner{CORVANEL_GAME_FOLDER};
    if (!runner.start()) {
        ADD_FAILURE() << runner.startError();
        return {};
    }
    crtSrand(c.seed);
    prepareTable(c.difficulty);
    MousePlayer player{runner};
    const bool tutorial = c.tutorial != Tutorial::None;
    if (!player.openTimedMenu() || !player.setTutorialOption(tutorial) ||
        !player.startFromTimedMenu(0, c.tutorial == Tutorial::Failed ? kTutorialBudgetMs : 0) ||
        (tutorial && !player.readTutorialOpening())) {
        ADD_FAILURE() << "the timed game did not open";
        return {};
    }
    TimedGameEnd end = player.playToTheEnd("MOUSE", kPlayLimitMs, c.tutorial == Tutorial::Won ? kTutorialWonAtMs : -1);

    if (tutorial) {
        // The tutorial asks for red, green and the emergency cars, the colours it teaches.
        const unsigned taught = 1u << 0 | 1u << CarColour::Red | 1u << CarColour::Green | 1u << CarColour::Emergency;
        EXPECT_EQ(end.tutorialColours & ~taught, 0u) << std::hex << end.tutorialColours;
    }
    if (c.tutorial == Tutorial::Won) {
        // Its Next leads into the game proper, which starts from nothing.
        EXPECT_FALSE(end.tutorial);
        EXPECT_EQ(end.totalsAtFirstLevel, 0);
    }
    if (c.tutorial == Tutorial::Failed) {
        // Its Exit leads back to the timed menu, its score into no table; then a game.
        EXPECT_TRUE(end.tutorial);
        EXPECT_GT(end.score, kBelow) << "a score that would rank";
        EXPECT_FALSE(end.nameEntryShown);
        EXPECT_STREQ(gHighScoreTables[c.difficulty - 1].names[1].text(), "BELOW");
        end = TimedGameEnd{};
    }
    // Arrows that all point north find few car-ports: a game that scores too little for the
    // table ends without the name entry, and the player starts another.
    for (int game = 0; game < kGamesToRank && !end.nameEntryShown; ++game) {
        if (game > 0 || c.tutorial == Tutorial::Failed) {
            if (!player.setTutorialOption(false) || !player.startFromTimedMenu()) {
                ADD_FAILURE() << "the next game did not open";
                return {};
            }
            end = player.playToTheEnd("MOUSE", kPlayLimitMs);
        }
        if (!end.nameEntryShown) {
            EXPECT_LE(end.score, kBelow) << "a score that ranks opens the name entry";
        }
    }
    std::printf("%s: %d levels won, %d arrows (%d emergency), emergency swatch chosen %d times, score %d\n", c.name,
                end.levelsWon, player.arrowsPlaced, player.emergencyArrows, player.emergencySelections, end.score);
    if (player.emergenciesSeen > 0) {
        EXPECT_GT(player.emergencySelections, 0);
    }
    EXPECT_TRUE(player.clickable(GuiName::TimedStart));
    return end;
}

TEST_P(TimedMouseGame, FromTheTimedMenuToItsPlaceInTheTable) {
    const MouseGameCase& c = GetParam();
    const TimedGameEnd end = playByTheMouse(c);
    ASSERT_TRUE(end.nameEntryShown);
    ASSERT_GT(end.score, kBelow);
    expectStoredTable(c.difficulty, "MOUSE", end.score);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimedMouseGame, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
