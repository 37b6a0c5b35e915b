// The points the play-through under Wine clicks, played headless in the same order: each
// lands on its element, the arrow on the tile of the first level's solution, the timed game's
// swatch on the second colour offered and its arrow on a junction, and the run ends back on
// the main menu and quits.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/game_settings.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/colour_panel.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "model/arrow_piece.h"
#include "model/board.h"

namespace {

struct Point {
    int x = 0, y = 0, number = -1;
};

std::map<std::string, Point> readPoints() {
    std::map<std::string, Point> points;
    std::ifstream in(CORVANEL_PLAY_THROUGH_POINTS);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string step, number;
        Point p;
        fields >> step >> p.x >> p.y >> number;
        p.number = number == "-" ? -1 : std::stoi(number);
        points[step] = p;
    }
    return points;
}

class PlayThroughPoints : public FlowFixture {
protected:
    void SetUp() override { startGame(); }

    // The step's point is on its element, which the player then clicks.
    void clickStep(const std::string& step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(points.contains(step));
        const Point& p = points[step];
        if (p.number >= 0) {
            ASSERT_TRUE(runner->isAttached(p.number));
            const GuiElement* e = runner->element(p.number);
            EXPECT_TRUE(p.x >= e->absoluteX && p.x < e->absoluteX + e->rect.w && p.y >= e->absoluteY &&
                        p.y < e->absoluteY + e->rect.h)
                << "the element's centre is at " << int(e->absoluteX + e->rect.w / 2) << " " << int(e->absoluteY + e->rect.h / 2);
        }
        runner->pressAt(p.x, p.y);
        runner->releaseAt(p.x, p.y);
    }
    void dragArrowTo(const std::string& tile) {
        const Point& from = points["toolbar_arrow"];
        const Point& to = points[tile];
        runner->pressAt(from.x, from.y);
        runner->moveTo((from.x + to.x) / 2, (from.y + to.y) / 2);
        runner->releaseAt(to.x, to.y);
    }
    void winWith(const std::string& tile) {
        ASSERT_TRUE(runUntil([this] { return game().elements.boardPanel->hasFlags(ElementFlag::Enabled) && game().zoom >= 1.0f; },
                             5000));
        ASSERT_TRUE(settle());
        dragArrowTo(tile);
        clickStep("go");
        ASSERT_TRUE(runUntil([this] { return game().runResult != 0; }, 60000));
        ASSERT_EQ(game().runResult, 1);
        ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::CompleteNextButton); }, 3000));
        ASSERT_TRUE(settle());
    }

    std::map<std::string, Point> points = readPoints();
};

TEST_P(PlayThroughPoints, LeadFromTheMenuThroughAWonLevelToTheNextBackToTheMenuAndOut) {
    clickStep("career");
    ASSERT_TRUE(settle());
    clickStep("play");
    ASSERT_TRUE(runUntil([] { return gGameState == GameState::Planning; }, 3000));
    ASSERT_TRUE(runUntil([this] { return game().zoom >= 1.0f; }, 3000));
    // The first level's tutorial bubbles, each closed by its button once it has come in.
    for (const char* bubble : {"first_bubble", "second_bubble"}) {
        ASSERT_TRUE(runUntil([&] { return runner->isAttached(points[bubble].number) && runner->element(points[bubble].number)->commandId > 0; }, 4000));
        clickStep(bubble);
        runner->runFor(300);
    }
    winWith("first_tile");
    clickStep("next");
    ASSERT_TRUE(runUntil([this] { return game().levelIndex == 1 && gGameState == GameState::Planning && game().zoom >= 1.0f; }, 5000));
    ASSERT_TRUE(settle());
    clickStep("pause");
    ASSERT_TRUE(settle());
    const GuiElement* exit = labelledButton("Exit Level");
    ASSERT_NE(exit, nullptr);
    const Point& p = points["exit_level"];
    EXPECT_TRUE(p.x >= exit->absoluteX && p.x < exit->absoluteX + exit->rect.w && p.y >= exit->absoluteY &&
                p.y < exit->absoluteY + exit->rect.h)
        << "Exit Level's centre is at " << int(exit->absoluteX + exit->rect.w / 2) << " " << int(exit->absoluteY + exit->rect.h / 2);
    clickStep("exit_level");
    waitForFrontEnd();
    clickStep("back");
    ASSERT_TRUE(settle());

    // A timed game, its tutorial turned off: a colour chosen on the panel, an arrow on a junction.
    clickStep("timed");
    ASSERT_TRUE(settle());
    clickStep("tutorial_toggle");
    EXPECT_EQ(gTimedTutorialEnabled, 0);
    clickStep("timed_start");
    ASSERT_TRUE(runUntil([this] { return gTimedMode && game().elements.boardPanel->hasFlags(ElementFlag::Enabled) && game().zoom >= 1.0f; },
                         8000));
    ASSERT_TRUE(settle());
    int offered[kPanelColourSlots];
    ASSERT_GE(offeredColours(offered), 2);
    clickStep("timed_swatch");
    EXPECT_EQ(gSelectedColour, offered[1]);
    clickStep("timed_junction");
    EXPECT_EQ(gPlacedArrowCount, 1);
    EXPECT_EQ(gArrows[0]->colourSet, offered[1]);
    clickStep("timed_pause");
    ASSERT_TRUE(settle());
    clickStep("exit_level");
    waitForFrontEnd();
    ASSERT_TRUE(settle());
    clickStep("timed_back");
    ASSERT_TRUE(settle());
    clickStep("quit");
    EXPECT_TRUE(runUntil([this] { return runner->quitPosted; }, 3000));
}

}  // namespace

// The play-through drives on the right, as a new player does.
INSTANTIATE_TEST_SUITE_P(NewPlayer, PlayThroughPoints, ::testing::Values(false), [](const auto&) { return "Right"; });
