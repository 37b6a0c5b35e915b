// The timed results and the high-score panel: rank letters on exact shares, the final rank's
// averages, the staged reveal and its bonus, and the high-score tables' wrap.
#include <gtest/gtest.h>

#include <string>

#include "../widgets/widget_fixture.h"
#include "game/front_end/high_score_panel_element.h"
#include "game/high_score_table.h"
#include "game/front_end/rank_letter.h"
#include "game/front_end/results_panel_element.h"
#include "game/game_settings.h"
#include "gui/scaling_group_element.h"
#include "gui/text_element.h"
#include "gui/wobble_text_element.h"
#include "model/play_session.h"

namespace {

// Checks rankLetter and finalRank on their own, then drives two panels inside element trees built
// with WidgetFixture. Results builds tree 23 with elements under fixed ids, attaches a
// ResultsPanelElement and fills a PlaySession. Each of its tests calls show, advances the panel
// with run in 50 ms updates, and reads back the texts and Visible flags the panel set on those
// ids. HighScores builds tree 116 with a title and two buttons, then steps the
// HighScorePanelElement between tables by clicking inside the buttons' rectangles. It checks the
// difficulty each click sets and where the rows are laid out.
TEST(RankLetter, ExactSharesTakeTheLowerLetterExceptNineTenths) {
    // Shares that land exactly on 3/4, 3/5, 9/20 and 3/10 get the lower letter, while 9/10 already
    // earns A and 4/5 lies inside B; the points run from 5 for A down to 0 for F.
    const struct {
        int good, total;
        const char* letter;
        int points;
    } cases[] = {
        {9, 10, "A", 5}, {3, 4, "C", 3}, {3, 5, "D", 2}, {9, 20, "E", 1},
        {3, 10, "F", 0}, {4, 5, "B", 4}, {0, 3, "F", 0}, {10, 10, "A", 5},
    };
    for (const auto& c : cases) {
        // Starting both counters at zero makes them equal the letter's points and a single
        // grading, whether rankLetter adds to them or assigns them.
        int points = 0, graded = 0;
        EXPECT_STREQ(rankLetter(c.good, c.total, &points, &graded), c.letter) << c.good << "/" << c.total;
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(graded, 1);
    }
    // Nonzero starting values show that a zero total, which gives "-", leaves both counters
    // untouched.
    int points = 7, graded = 2;
    EXPECT_STREQ(rankLetter(0, 0, &points, &graded), "-");
    EXPECT_EQ(points, 7);
    EXPECT_EQ(graded, 2);
}

TEST(RankLetter, TheFinalRankFollowsTheAverage) {
    // 9 points over 2 gradings is 4.5 and reaches A, while 1 over 2 is 0.5 and stays F; with
    // nothing graded the rank is F. Each bonus here is the letter's points times 1000.
    const struct {
        int points, graded;
        const char* letter;
        int bonus;
    } cases[] = {
        {5, 1, "A", 5000}, {4, 1, "B", 4000}, {9, 2, "A", 5000}, {1, 2, "F", 0},
        {0, 0, "F", 0},    {3, 1, "C", 3000}, {2, 1, "D", 2000}, {1, 1, "E", 1000},
    };
    for (const auto& c : cases) {
        const FinalRank rank = finalRank(c.points, c.graded);
        EXPECT_STREQ(rank.letter, c.letter) << c.points << "/" << c.graded;
        EXPECT_EQ(rank.bonus, c.bonus);
    }
}

class Results : public WidgetFixture {
protected:
    // Every id the panel writes to or shows must exist in the tree before show is called; 358 is a
    // WobbleTextElement and 398 sits inside a ScalingGroupElement.
    Results() {
        GuiElement* sheet = showTree(23, Rect{0, 0, 640, 480});
        element<WobbleTextElement>(sheet, 358, Rect{0, 0, 300, 20}, &font, "");
        for (int id : {359, 365, 368, 374, 377, 383, 386, 390, 393, 395, 399, 410}) element(sheet, id, Rect{0, 0, 10, 10});
        for (int id : {362, 363, 367, 371, 372, 376, 380, 381, 385, 388, 389, 394, 396, 401, 420})
            element<TextElement>(sheet, id, Rect{0, 0, 300, 20}, &font, "");
        auto* scaler = element<ScalingGroupElement>(sheet, 397, Rect{0, 0, 40, 40});
        element<TextElement>(scaler, 398, Rect{0, 0, 40, 40}, &font, "");
        panel = new ResultsPanelElement(Rect{0, 0, 640, 480});
        sheet->appendChild(panel);
        // 57 delivered and 3 misdelivered make 57/60 = 95 %, an A; 125400 ms is 125 whole seconds,
        // shown as 2 minutes 5 seconds.
        session.difficulty = 2;
        session.levelStats.delivered = 57;
        session.levelStats.misdelivered = 3;
        session.levelStats.timeMs = 125400;
        session.levelStartMs = 0;
    }
    // The cast assumes the id was created as a text element, so call this only on such ids.
    std::string text(int id) const { return static_cast<TextElement*>(gGuiResources->elementTrees.findElement(id))->text; }
    bool shown(int id) const { return gGuiResources->elementTrees.findElement(id)->flags & ElementFlag::Visible; }
    // Each step is 50 ms, so a duration that is not a multiple of 50 is rounded up to the next
    // whole step.
    void run(int ms) {
        for (int t = 0; t < ms; t += 50) panel->update(50);
    }

    ResultsPanelElement* panel;
    PlaySession session;
};

TEST_F(Results, TheSheetCountsUpRevealsTheRankAfterTheRowsAndAddsTheBonusOnce) {
    // The last argument is levelStartMs plus the level time, matching the time stored in
    // levelStats.
    panel->show(&session, false, false, int(session.levelStartMs + 125400));
    EXPECT_EQ(text(358), "Level 1 Complete!");
    EXPECT_EQ(text(367), "A");  // 57 of 60
    EXPECT_EQ(text(376), "-");
    EXPECT_EQ(text(398), "A");
    // The bonus is already decided at show, before any time passes.
    EXPECT_EQ(panel->bonusPoints, 10000);
    const int scoreBefore = session.totals.score;
    // 99 steps reach 4950 ms, just short of the reveal.
    run(4950);
    EXPECT_FALSE(shown(395));  // never before 5 s
    // By 7950 ms the reveal has happened and the counted-up rows hold their final values.
    run(3000);
    EXPECT_TRUE(shown(395));
    EXPECT_EQ(text(362), "57/60");
    EXPECT_EQ(text(363), "= 95 %");
    EXPECT_EQ(text(388), "2 minutes 5 seconds");
    // The reveal added the bonus exactly once.
    EXPECT_EQ(session.totals.score, scoreBefore + 10000);
    run(1100);
    // 1100 ms more brings up two more elements.
    EXPECT_TRUE(shown(410));
    EXPECT_TRUE(shown(399));
    panel->settleBonus();  // leaving now adds nothing more
    EXPECT_EQ(session.totals.score, scoreBefore + 10000);
}

TEST_F(Results, TheTimeSaysMinuteAndSecondInTheSingularForOne) {
    struct Case {
        int ms;
        const char* text;
    };
    // 181000 ms gives "1 second" in the singular, while 60000 ms shows that zero seconds keeps the
    // plural.
    for (const Case& c : {Case{181000, "3 minutes 1 second"}, Case{60000, "1 minute 0 seconds"},
                          Case{61000, "1 minute 1 second"}, Case{122000, "2 minutes 2 seconds"}}) {
        session.levelStats.timeMs = c.ms;
        // The same panel is shown again for each case, so show must restart the sheet from the new
        // session values.
        panel->show(&session, false, false, int(session.levelStartMs + c.ms));
        run(9000);
        EXPECT_EQ(text(388), c.text) << c.ms;
    }
}

TEST_F(Results, LeavingBeforeTheRevealKeepsTheBonus) {
    // Passing true as the second argument gives the final-ranking sheet with an Exit label.
    panel->show(&session, true, false, 125400);
    EXPECT_EQ(text(358), "GAME OVER! - Final Ranking");
    EXPECT_EQ(text(420), "Exit");
    const int scoreBefore = session.totals.score;
    run(1000);
    // Settling at 1000 ms, before the reveal, adds the whole bonus at once.
    panel->settleBonus();
    EXPECT_EQ(session.totals.score, scoreBefore + 10000);
    run(9000);  // the reveal finds nothing left to add
    EXPECT_EQ(session.totals.score, scoreBefore + 10000);
    EXPECT_FALSE(shown(399));  // not on the final sheet
}

TEST_F(Results, NoCarsRankFWithNoBonus) {
    // With every count reset there are no cars, so the share is 0 of 0.
    session.levelStats.reset();
    // Passing true as the third argument gives the tutorial heading.
    panel->show(&session, false, true, 0);
    EXPECT_EQ(text(358), "Tutorial Complete!");
    EXPECT_EQ(text(398), "F");
    EXPECT_EQ(panel->bonusPoints, 0);
    run(6000);
    // Zero cars display as 0 %, and the reveal still comes.
    EXPECT_EQ(text(363), "= 0 %");
    EXPECT_TRUE(shown(395));
}

class HighScores : public WidgetFixture {
protected:
    HighScores() {
        // Three font entries are added here and cleared in the destructor, so other fixtures start
        // without them.
        for (int i = 0; i < 3; ++i) gGuiResources->fonts.items.push_back(&font);
        GuiElement* screen = showTree(116, Rect{0, 0, 640, 480});
        element<TextElement>(screen, 1949, Rect{200, 20, 240, 20}, &font, "");
        // The previous button covers x 160 to 180 and the next button x 460 to 480, both at y 20
        // to 40, which is where the clicks aim.
        add(element<ButtonElement>(screen, 1950, Rect{160, 20, 20, 20}), Rect{0, 0, 20, 20});
        add(element<ButtonElement>(screen, 1952, Rect{460, 20, 20, 20}), Rect{0, 0, 20, 20});
        element(screen, 1963, Rect{100, 60, 440, 240});
        panel = new HighScorePanelElement(Rect{0, 0, 640, 480});
        screen->appendChild(panel);
    }
    ~HighScores() override { gGuiResources->fonts.items.clear(); }
    std::string title() const { return static_cast<TextElement*>(gGuiResources->elementTrees.findElement(1949))->text; }

    HighScorePanelElement* panel;
};

TEST_F(HighScores, TheButtonsWrapBetweenTheFourTablesAndSetTheDifficulty) {
    // An out-of-range 9 ends at table 4.
    panel->setDifficulty(9);
    EXPECT_EQ(panel->difficulty, 4);
    EXPECT_EQ(title(), "Fiendish");
    panel->setDifficulty(1);
    click(470, 30);  // next
    EXPECT_EQ(panel->difficulty, 2);
    EXPECT_EQ(gTimedDifficulty, 2);
    // The first click goes back from 2 to 1.
    click(170, 30);
    click(170, 30);  // previous from 1 wraps to 4
    EXPECT_EQ(panel->difficulty, 4);
    EXPECT_EQ(gTimedDifficulty, 4);
    EXPECT_EQ(title(), "Fiendish");
    click(470, 30);  // next from 4 wraps to 1
    EXPECT_EQ(panel->difficulty, 1);
    EXPECT_EQ(title(), "Nice 'n' Easy");
    // Row 0 arrives in 550 ms and row 9 in 1000 ms.
    EXPECT_EQ(panel->arrivingRows[0].durationMs, 550);
    EXPECT_EQ(panel->arrivingRows[9].durationMs, 1000);
}

TEST_F(HighScores, TheColumnsStandStillFromRowToRowAndTableToTable) {
    // A name much longer than the defaults goes into one table and is restored at the end, so
    // other tests see the usual entries.
    const String before = gHighScoreTables[1].names[3];
    gHighScoreTables[1].names[3] = String("A very long winner's name");
    panel->setDifficulty(1);
    // The x of row 0 in the first table is the reference that every row of the next three tables
    // must share, so the long name must not move the column.
    const int column = panel->arrivingRows[0].targetX;
    for (int d : {1, 2, 3}) {
        click(470, 30);
        for (int r = 0; r < kScoreRows; ++r) EXPECT_EQ(panel->arrivingRows[r].targetX, column) << d << " row " << r;
    }
    gHighScoreTables[1].names[3] = before;
}

}  // namespace
