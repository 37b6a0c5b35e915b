// A close of the window between a timed game's end and the high-score table: the ranking
// score reaches the table the next start reads from the registry, once and with the sheet's
// bonus, under the default name until the name entry takes the name, then under the name typed.
#include <string>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "game/high_score_table.h"
#include "game/widgets/edit_box_element.h"
#include "gui/gui_element.h"
#include "gui/text_element.h"
#include "model/level_bank.h"
#include "model/play_session.h"

namespace {

constexpr int kRankingScore = 999999;
constexpr int kRankABonus = 5000;  // per difficulty level: the rank of ten cars of ten delivered

class TimedEndClose : public FlowFixture {
protected:
    void SetUp() override {
        startGame();
        startTimedGame();
        difficulty = gPlaySession.difficulty;
        before = table();
    }
    const HighScoreTable& table() const { return gHighScoreTables[difficulty - 1]; }

    // The level's last moment: ten cars delivered of ten, and the run's score so far.
    void scoreTheRun(int score) {
        gPlaySession.totals.score = score;
        gPlaySession.levelStats.score = 0;
        gPlaySession.levelStats.delivered = 10;
        gPlaySession.levelStats.misdelivered = 0;
    }
    bool sheetShown() {
        const GuiElement* exit = runner->element(GuiName::ResultsContinue);
        return exit->hasFlags(ElementFlag::Enabled) && exit->parent->hasFlags(ElementFlag::Visible) &&
               playingTransitions().empty();
    }
    // The game closed and started again, the tables read back from the registry.
    void restart() {
        EXPECT_TRUE(runner->quitPosted);
        startGame();
    }
    void expectStoredOnceAs(int score, const char* name) {
        EXPECT_EQ(table().scores[0], score);
        EXPECT_STREQ(table().names[0].text(), name);
        for (int i = 1; i < kHighScoreEntries; ++i) {
            EXPECT_EQ(table().scores[i], before.scores[i - 1]) << "entry " << i;
            EXPECT_STREQ(table().names[i].text(), before.names[i - 1].text()) << "entry " << i;
        }
    }

    int difficulty = 1;
    HighScoreTable before;
};

// Every moment from the end to the name entry taking the name: the close ends the game at
// once and the score is in the table at the next start, as Exit and OK would have left it.
TEST_P(TimedEndClose, EveryCloseFromTheEndToTheNameEntryKeepsARankingScoreUnderTheDefaultName) {
    const struct {
        const char* moment;
        void (*end)();  // how the game ends
        int afterMs;    // then the game runs this long, or -1: until the sheet is shown
        bool exitPressed;
    } cases[] = {
        {"the clock runs out", [] { gLevelClockMs = 0; }, 0, false},
        {"the meter runs out", [] { gPlaySession.meter = -1.0f; }, 0, false},
        {"the sheet arriving", [] { gLevelClockMs = 0; }, 200, false},
        {"the sheet shown", [] { gLevelClockMs = 0; }, -1, false},
        {"the sheet leaving, the name entry arriving", [] { gLevelClockMs = 0; }, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        if (&c != cases) startTimedGame();  // in the game started again
        game().frontEnd.highScoreNameBox->setValue("Earlier");  // a name left from before
        const int score = kRankingScore + static_cast<int>(&c - cases);  // each above the one before
        scoreTheRun(score);
        c.end();
        if (c.afterMs >= 0) {
            runner->runFor(c.afterMs);
        } else {
            ASSERT_TRUE(runUntil([this] { return sheetShown(); }, 20000));
        }
        if (c.exitPressed) {
            ASSERT_TRUE(runner->click(GuiName::ResultsContinue));
            runner->runFor(100);
            ASSERT_TRUE(runner->isAttached(GuiName::NameEntry));
        }
        ASSERT_TRUE(runner->closeWindow()) << "nothing unsaved: the game ends at once";
        restart();
        expectStoredOnceAs(score + difficulty * kRankABonus, kDefaultHighScoreName);
        before = table();
    }
}

// A score short of the table, closed on the sheet: the table is as it was.
TEST_P(TimedEndClose, AScoreShortOfTheTableIsNotStored) {
    scoreTheRun(0);
    gPlaySession.levelStats.delivered = 0;
    gLevelClockMs = 0;
    ASSERT_TRUE(runUntil([this] { return sheetShown(); }, 20000));
    ASSERT_TRUE(runner->closeWindow());
    restart();
    for (int i = 0; i < kHighScoreEntries; ++i) {
        EXPECT_EQ(table().scores[i], before.scores[i]) << "entry " << i;
        EXPECT_STREQ(table().names[i].text(), before.names[i].text()) << "entry " << i;
    }
}

// The name entry open with a name typed and a bank changed: the close asks, and Yes ends the
// game with the score stored once under the name typed.
TEST_P(TimedEndClose, YesToTheCloseOnTheNameEntryStoresTheScoreOnceUnderTheNameTyped) {
    scoreTheRun(kRankingScore);
    gLevelClockMs = 0;
    ASSERT_TRUE(runUntil([this] { return sheetShown(); }, 20000));
    ASSERT_TRUE(runner->click(GuiName::ResultsContinue));
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::NameEntryOk) && playingTransitions().empty(); }, 5000));
    game().frontEnd.highScoreNameBox->setValue("");
    for (char c : std::string("Bo")) runner->typeChar(c);
    runner->runFor(100);
    gUserBank1->modified = 1;  // as a Cut on the bank screen leaves it

    ASSERT_FALSE(runner->closeWindow());
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::MessageBoxPopup) && playingTransitions().empty(); }, 5000));
    const auto* title = static_cast<const TextElement*>(runner->element(GuiName::MessageTitle));
    ASSERT_STREQ(title->text, "Closing the game");
    ASSERT_TRUE(runner->click(GuiName::MessageYes));
    runner->runFor(100);
    restart();
    expectStoredOnceAs(kRankingScore + difficulty * kRankABonus, "Bo");
}

INSTANTIATE_TEST_SUITE_P(DriveSides, TimedEndClose, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });

}  // namespace
