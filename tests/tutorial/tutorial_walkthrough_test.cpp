// The tutorials as a new player meets them, in both drive sides: the career's from the level
// select into the first bank's first level, every bubble's instruction followed (its button
// pressed, the arrows it asks for placed, the cars started and stopped) through all six levels;
// the timed one from the timed menu into its own level.
#include <algorithm>
#include <vector>

#include "game/gui_names.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/timed_state.h"
#include "model/car_port.h"

#include "play_fixture.h"

namespace {
struct Arrow {
    int slot, column, row;  // toolbar slot and stored tile
};

class Tutorials : public PlayFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Frames until done() holds, noting each new tutorial step on the way.
    bool waitFor(const std::function<bool()>& done, int ms = 4000) {
        return runUntil([&] {
            if (steps.empty() || steps.back() != gTutorialStep) steps.push_back(gTutorialStep);
            return done();
        }, ms);
    }
    bool stepIs(int step, int ms = 4000) { return waitFor([step] { return gTutorialStep == step; }, ms); }
    // A press acts at once; the release may find the element gone with the screen it left.
    bool tap(int number) {
        if (!runner.press(number)) return false;
        if (!runner.release(number)) runner.releaseAt(0, 0);
        return true;
    }
    // The bubble's own button, once it is on the screen and armed.
    void pressBubbleButton(int bubble) {
        const int button = 3080 + bubble;
        ASSERT_TRUE(waitFor([&] { return runner.isAttached(bubble) && runner.element(button)->commandId > 0; }));
        waitFor([] { return false; }, 600);  // read while it slides in
        ASSERT_TRUE(tap(button)) << bubble;
    }
    void place(std::initializer_list<Arrow> arrows) {
        for (const Arrow& a : arrows) dragArrow(a.slot, a.column, a.row);
    }
    void go() { ASSERT_TRUE(tap(GuiName::HudButtonA)); }
    void winAndGoOn(bool last) {
        ASSERT_TRUE(waitFor([this] { return game().runResult == 1; }, 90000));
        if (last) return;
        ASSERT_TRUE(waitFor([this] { return runner.isAttached(GuiName::CompleteNextButton) && game().celebrating; }));
        runner.runFor(500);
        ASSERT_TRUE(tap(GuiName::CompleteNextButton));
        ASSERT_TRUE(waitFor([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }));
    }

    std::vector<int> steps;
};
}  // namespace

TEST_P(Tutorials, TheCareerTeachesEveryStepOfTheFirstBank) {
    const bool left = GetParam();
    game().handleCommand(left ? 153 : 154);  // the drive-side option
    ASSERT_TRUE(tap(GuiName::MenuCareerButton));
    ASSERT_TRUE(waitFor([this] { return runner.element(GuiName::PlayPress)->commandId > 0; }));
    ASSERT_TRUE(tap(GuiName::PlayPress));
    ASSERT_TRUE(waitFor([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }));
    ASSERT_EQ(gCurrentLevel, gBuiltInBanks[0]->levels[0]);

    // First level: arrows, placed and started.
    ASSERT_TRUE(stepIs(11));
    pressBubbleButton(120);
    ASSERT_TRUE(stepIs(12));
    pressBubbleButton(121);
    ASSERT_TRUE(stepIs(13));
    place({{0, 3, 4}});
    ASSERT_TRUE(stepIs(14));
    go();
    winAndGoOn(false);

    // Second level: start and stop, then the arrow.
    ASSERT_TRUE(stepIs(21));
    go();
    ASSERT_TRUE(stepIs(22));
    ASSERT_TRUE(tap(GuiName::HudButtonB));
    ASSERT_TRUE(stepIs(23));
    place({{0, 3, 4}});
    go();
    winAndGoOn(false);

    // Third level: the hints.
    ASSERT_TRUE(stepIs(31));
    ASSERT_TRUE(tap(GuiName::HintButton));
    ASSERT_TRUE(stepIs(32));
    pressBubbleButton(127);
    ASSERT_TRUE(stepIs(33));
    place({{0, 2, 4}, {1, 4, 4}});
    go();
    winAndGoOn(false);

    // Fourth level: car-ports and colours, then fast-forward while the cars run.
    ASSERT_TRUE(stepIs(41));
    pressBubbleButton(129);
    ASSERT_TRUE(stepIs(42));
    pressBubbleButton(130);
    ASSERT_TRUE(stepIs(43));
    place({{0, 1, 4}, {1, 3, 4}, {2, 5, 4}});
    go();
    ASSERT_TRUE(stepIs(44, 6000));  // five seconds into the run
    waitFor([] { return false; }, 600);  // the bubble read
    ASSERT_TRUE(tap(GuiName::HudButtonC));
    EXPECT_FALSE(runner.isAttached(132));
    winAndGoOn(false);

    // Fifth level: mixed colours.
    ASSERT_TRUE(stepIs(51));
    pressBubbleButton(133);
    ASSERT_TRUE(stepIs(52));
    pressBubbleButton(134);
    ASSERT_TRUE(stepIs(53));
    pressBubbleButton(135);
    ASSERT_TRUE(stepIs(54));
    place({{0, 2, 6}, {1, 2, 4}});
    go();
    winAndGoOn(false);

    // Sixth level: the paint shop, and the end of the tutorial.
    ASSERT_TRUE(stepIs(61));
    pressBubbleButton(137);
    ASSERT_TRUE(stepIs(62));
    place({{0, 3, 4}});
    game().handleCommand(20);  // the HUD's Go button is hidden on this level
    winAndGoOn(true);
    ASSERT_TRUE(stepIs(63));
    EXPECT_TRUE(runner.isAttached(138));

    const std::vector<int> expected = {11, 12, 13, 14, -1, 21, 22, 23, -1, 31, 32, 33, -1, 41, 42, 43, 44, -1,
                                       51, 52, 53, 54, -1, 61, 62, 63};
    std::vector<int> seen;
    for (int s : steps)
        if (s != 0) seen.push_back(s);
    EXPECT_EQ(seen, expected);
}

TEST_P(Tutorials, TheTimedTutorialRunsFromTheTimedMenuThroughEachOfItsSteps) {
    const bool left = GetParam();
    game().handleCommand(left ? 153 : 154);
    gTimedTutorialEnabled = 1;
    ASSERT_TRUE(tap(GuiName::MenuTimedButton));
    ASSERT_TRUE(waitFor([this] { return runner.element(GuiName::TimedStart)->commandId > 0; }));
    ASSERT_TRUE(tap(GuiName::TimedStart));
    ASSERT_TRUE(waitFor([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }));
    ASSERT_EQ(gCurrentLevel, gTimedModeBank->levels[10]);

    ASSERT_TRUE(stepIs(101));
    pressBubbleButton(144);
    ASSERT_TRUE(stepIs(102));
    EXPECT_EQ(gCurrentLevel->carPorts[6]->receiveColours, 1u);
    EXPECT_EQ(gCurrentLevel->carPorts[1]->sendColours, 1u);
    pressBubbleButton(145);
    ASSERT_TRUE(stepIs(103));
    const int column = left ? 3 : 4;
    EXPECT_TRUE(gCurrentLevel->arrows[1]->isOnTile(column, 4));
    EXPECT_TRUE(gCurrentLevel->arrows[0]->isOnTile(column, 6));
    EXPECT_EQ(gPlacedArrowCount, 2);
    pressBubbleButton(146);
    ASSERT_TRUE(stepIs(0));
    EXPECT_TRUE(boardTakesInput());

    // The primed red cars reach their car-port; the third opens a bubble of its own. Then
    // every bubble the requests, misses and bonus cars open is read and closed.
    ASSERT_TRUE(stepIs(104, 60000));
    EXPECT_FALSE(runner.isAttached(146));
    pressBubbleButton(149);
    ASSERT_TRUE(stepIs(0));
    if (!left) return;  // the drive side has done its part; the rest is played once
    for (int shown = 0; shown < 6 && game().runResult == 0;) {
        if (!waitFor([] { return gTutorialStep > 104; }, 120000)) break;
        for (int bubble : {147, 148, 150, 151, 152})
            if (runner.isAttached(bubble)) {
                pressBubbleButton(bubble);
                ++shown;
            }
        ASSERT_TRUE(stepIs(0));
    }
    std::vector<int> seen;
    for (int s : steps)
        if (s != 0) seen.push_back(s);
    for (int s : {151, 152, 161, 171, 181}) EXPECT_NE(std::find(seen.begin(), seen.end(), s), seen.end()) << s;
    const std::vector<int> start = {101, 102, 103, 104};
    ASSERT_GE(seen.size(), start.size());
    EXPECT_TRUE(std::equal(start.begin(), start.end(), seen.begin()));
}

INSTANTIATE_TEST_SUITE_P(BothSides, Tutorials, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "KeepingLeft" : "KeepingRight"; });
