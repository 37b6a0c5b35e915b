// The tutorials as a new player meets them, in both drive sides: the career's from the level
// select into the first bank's first level, every bubble's instruction followed (its button
// pressed, the arrows it asks for placed, the cars started and stopped) through all six levels;
// the timed one from the timed menu through its own level, won, into the timed game proper.
#include <algorithm>
#include <string>
#include <vector>

#include "core/crt_random.h"
#include "game/gui_names.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/timed_state.h"
#include "gui/gui_globals.h"
#include "gui/text_element.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/level_centring.h"
#include "model/play_session.h"
#include "render/bitmap_font.h"
#include "timed_router.h"

#include "play_fixture.h"

namespace {

struct Arrow {
    int slot, column, row;  // toolbar slot and stored tile
};

// A rectangle of screen pixels, right and bottom exclusive.
struct Box {
    int left, top, right, bottom;
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool inside(const Box& o) const { return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom; }
};
Box boxOf(const GuiElement& e) {
    return {int(e.absoluteX), int(e.absoluteY), int(e.absoluteX + e.rect.w), int(e.absoluteY + e.rect.h)};
}
Box tileOnScreen(int x, int y) {
    const int left = gBoardOffsetX + x * kTileUnits, top = gBoardOffsetY + y * kTileScreenHeight;
    return {left, top, left + kTileUnits, top + kTileScreenHeight};
}
// The road tile in front of the car-port, where its cars come out and go in.
Box gateOnScreen(const CarPort& p) {
    switch (p.direction) {
    case Direction::East: return tileOnScreen(p.tileX + 1, p.tileY);
    case Direction::West: return tileOnScreen(p.tileX - 1, p.tileY);
    case Direction::South: return tileOnScreen(p.tileX, p.tileY + 1);
    default: return tileOnScreen(p.tileX, p.tileY - 1);
    }
}


// The timed tutorial's level as a player learns it: every car leaves through the crossroads at
// (3, 6), so the way to each car-port is the same from both senders. Tiles as stored (cars
// keeping left); directions 0 east, 1 south, 2 west, 3 north.
constexpr int kResultsTitle = 358;  // the results sheet's title

struct Turn {
    int x, y, direction;
};
struct Route {
    int portX, portY;
    std::vector<Turn> turns;
};
const Route kTrainingRoutes[] = {
    {0, 4, {{3, 6, 3}, {3, 4, 2}}},         {3, 0, {{3, 6, 3}, {3, 4, 3}, {3, 2, 3}}},
    {5, 2, {{3, 6, 3}, {3, 4, 3}, {3, 2, 0}}}, {7, 6, {{3, 6, 0}, {5, 6, 0}}},
    {5, 8, {{3, 6, 0}, {5, 6, 1}}},         {3, 8, {{3, 6, 1}}},
    {0, 6, {{3, 6, 2}}},
};

// One arrow a turn towards the first waiting car-port whose way is not set for its colour.
void steerTrainingCars(HeadlessGame& runner) {
    using namespace timed_router;
    const auto side = [](Turn t) {  // the level as it lies with cars keeping right
        return gDriveOnLeft ? t : Turn{kBoardColumns - 1 - t.x, t.y, (t.direction & 1) ? t.direction : 2 - t.direction};
    };
    // The colour of the cars on the road comes first, as the ways of two colours may cross.
    const int driving = gActiveCars ? gActiveCars->colour : 0;
    for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < gCarPortCount; ++i) {
        const CarPort& port = *gCarPorts[i];
        const int colour = port.receiveElement();
        if (colour == 0 || port.carsToReceive == 0 || !colourOffered(colour)) continue;
        if (pass == 0 && colour != driving) continue;
        for (const Route& route : kTrainingRoutes) {
            if (side({route.portX, route.portY, 0}).x != port.tileX || route.portY != port.tileY) continue;
            for (Turn stored : route.turns) {
                const Turn t = side(stored);
                if (arrowThere(t.x, t.y, colour, t.direction)) continue;
                runner.moveTo(tileScreenX(t.x), tileScreenY(t.y));
                for (int tries = 0; tries < 10 && gSelectedColour != colour; ++tries) runner.typeKey(kVkUp);
                for (int tries = 0; tries < 4 && gPlacementDirection != t.direction; ++tries) runner.typeKey(kVkLeft);
                runner.pressAt(tileScreenX(t.x), tileScreenY(t.y));
                runner.releaseAt(tileScreenX(t.x), tileScreenY(t.y));
                return;
            }
        }
    }
}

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
        readSlowly(bubble);
        ASSERT_TRUE(tap(button)) << bubble;
    }
    void place(std::initializer_list<Arrow> arrows) {
        for (const Arrow& a : arrows) dragArrow(a.slot, a.column, a.row);
    }
    void go() { ASSERT_TRUE(tap(GuiName::RunButton)); }
    void winAndGoOn(bool last) {
        ASSERT_TRUE(waitFor([this] { return game().runResult == 1; }, 90000));
        if (last) return;
        ASSERT_TRUE(waitFor([this] { return runner.isAttached(GuiName::CompleteNextButton) && game().celebrating; }));
        runner.runFor(500);
        ASSERT_TRUE(tap(GuiName::CompleteNextButton));
        ASSERT_TRUE(waitFor([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }));
    }

    // Shown and taking clicks: the element and everything it lies in visible and enabled.
    bool clickable(int number) {
        if (!runner.isAttached(number)) return false;
        for (const GuiElement* e = runner.element(number); e; e = e->parent)
            if (!e->hasFlags(ElementFlag::Visible) || !e->hasFlags(ElementFlag::Enabled)) return false;
        return true;
    }

    // Nothing drawn after the bubble lies on it.
    std::string coverOf(const GuiElement* bubble) const {
        bool after = false;
        for (const GuiElement* t = gGuiRoot->firstChild; t; t = t->nextSibling) {
            if (t == bubble) {
                after = true;
                continue;
            }
            if (!after || !t->hasFlags(ElementFlag::Visible)) continue;
            const bool apart = t->absoluteX >= bubble->absoluteX + bubble->rect.w || bubble->absoluteX >= t->absoluteX + t->rect.w ||
                               t->absoluteY >= bubble->absoluteY + bubble->rect.h || bubble->absoluteY >= t->absoluteY + t->rect.h;
            if (!apart) return "element " + std::to_string(t->lookupId);
        }
        return "";
    }
    // The board the bubble talks of stays in sight: it covers no gate of a car-port or
    // junction (where arrows and hint marks go), lies on the playfield, clear of the arrow bar
    // while that is shown, and holds its texts. (That it lies over no pixel of a car-port or
    // a spray-shop is measured on the drawn bubbles, in tutorial_bubble_pixels_test.cpp.)
    std::string piecesUnder(const GuiElement& bubble) {
        const Box box = boxOf(bubble);
        // The timed mode's colour panel stands where the arrow bar does.
        const bool barShown = gTimedMode || game().elements.arrowToolbar->hasFlags(ElementFlag::Visible);
        const Box playfield{0, 0, kPlayfieldWidth, barShown ? kArrowBarTop : 480};
        std::string out;
        const auto fault = [&](const std::string& what) { out += (out.empty() ? "" : "; ") + what; };
        if (!box.inside(playfield)) fault("leaves the playfield");
        const auto check = [&](const Box& tile, const std::string& what) {
            if (box.overlaps(tile)) fault("covers the " + what);
        };
        const Level& level = *gCurrentLevel;
        for (int i = 0; i < level.carPortCount; ++i) {
            const CarPort& p = *level.carPorts[i];
            check(gateOnScreen(p), "gate of the car-port at [" + std::to_string(p.tileX) + ", " + std::to_string(p.tileY) + "]");
        }
        for (int y = 0; y < kBoardRows; ++y)
            for (int x = 0; x < kBoardColumns; ++x) {
                const TileCode c = level.tiles[y * kBoardColumns + x];
                if (c >= kTileFirstTJunction && c <= kTileCrossroads)
                    check(tileOnScreen(x, y), "junction at [" + std::to_string(x) + ", " + std::to_string(y) + "]");
            }
        std::function<void(const GuiElement&)> texts = [&](const GuiElement& e) {
            if (!e.hasFlags(ElementFlag::Visible)) return;
            if (const auto* t = dynamic_cast<const TextElement*>(&e)) {
                if (!boxOf(e).inside(box))
                    fault("lets a text out of its box");
                if (t->font && t->text && (t->textFlags & TextFlag::Wrap)) {
                    t->font->wrapLines(t->text, t->scale, t->rect.w);
                    if (gTextLineCount * t->font->lineHeight * t->scale > t->rect.h)
                        fault("wraps \"" + std::string(t->text) + "\" into more lines than its box holds");
                }
            }
            for (const GuiElement* c = e.firstChild; c; c = c->nextSibling) texts(*c);
        };
        texts(bubble);
        return out;
    }
    // A reader who takes half a minute over the bubble: it stays on the screen, on top and
    // whole, with the marks it talks of, and the level neither ends nor moves on meanwhile.
    void readSlowly(int bubble) {
        const int step = gTutorialStep;
        const bool marks = gHintDisplayTimer > 0;
        for (int t = 0; t < 30000; t += 1000) {
            runner.runFor(1000);
            ASSERT_EQ(gTutorialStep, step) << "after " << t + 1000 << " ms";
            ASSERT_EQ(game().runResult, 0) << "the level ended on its own at step " << step;
            ASSERT_TRUE(runner.isAttached(bubble) && runner.element(bubble)->hasFlags(ElementFlag::Visible)) << bubble;
            ASSERT_EQ(coverOf(runner.element(bubble)), "") << "lies on bubble " << bubble;
            if (t == 0) {
                EXPECT_EQ(piecesUnder(*runner.element(bubble)), "") << "bubble " << bubble << " at step " << step;
            }
            if (marks) {
                ASSERT_GT(gHintDisplayTimer, 0) << "the hint marks went at step " << step;
            }
        }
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
    readSlowly(122);
    place({{0, 3, 4}});
    ASSERT_TRUE(stepIs(14));
    readSlowly(123);
    go();
    winAndGoOn(false);

    // Second level: start and stop, then the arrow.
    ASSERT_TRUE(stepIs(21));
    readSlowly(124);
    go();
    ASSERT_TRUE(stepIs(22));
    readSlowly(125);  // the cars run on until the reader stops them
    ASSERT_TRUE(tap(GuiName::RunButton));  // now Stop
    ASSERT_TRUE(stepIs(23));
    readSlowly(126);
    place({{0, 3, 4}});
    go();
    winAndGoOn(false);

    // Third level: the hints.
    ASSERT_TRUE(stepIs(31));
    readSlowly(127);
    ASSERT_TRUE(tap(GuiName::HintButton));
    ASSERT_TRUE(stepIs(32));
    pressBubbleButton(127);
    ASSERT_TRUE(stepIs(33));
    ASSERT_GT(gHintDisplayTimer, 0) << "the marks the bubble talks of are gone";
    readSlowly(141);
    place({{0, 2, 4}, {1, 4, 4}});
    go();
    winAndGoOn(false);

    // Fourth level: car-ports and colours, then fast-forward while the cars run.
    ASSERT_TRUE(stepIs(41));
    pressBubbleButton(129);
    ASSERT_TRUE(stepIs(42));
    pressBubbleButton(130);
    ASSERT_TRUE(stepIs(43));
    readSlowly(131);
    place({{0, 1, 4}, {1, 3, 4}, {2, 5, 4}});
    go();
    ASSERT_TRUE(stepIs(44, 6000));  // five seconds into the run
    waitFor([] { return false; }, 600);  // the bubble read
    EXPECT_EQ(piecesUnder(*runner.element(132)), "") << "bubble 132";
    ASSERT_TRUE(tap(GuiName::FastForwardButton));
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
    readSlowly(136);
    place({{0, 2, 6}, {1, 2, 4}});
    go();
    winAndGoOn(false);

    // Sixth level: the paint shop, and the end of the tutorial.
    ASSERT_TRUE(stepIs(61));
    pressBubbleButton(137);
    ASSERT_TRUE(stepIs(62));
    readSlowly(139);
    place({{0, 3, 4}});
    go();
    winAndGoOn(true);
    ASSERT_TRUE(stepIs(63));
    EXPECT_TRUE(runner.isAttached(138));
    waitFor([] { return false; }, 2000);  // the popup has come in
    EXPECT_EQ(coverOf(runner.element(138)), "") << "the popup lies on the tutorial's last bubble";
    EXPECT_EQ(piecesUnder(*runner.element(138)), "") << "bubble 138";

    const std::vector<int> expected = {11, 12, 13, 14, -1, 21, 22, 23, -1, 31, 32, 33, -1, 41, 42, 43, 44, -1,
                                       51, 52, 53, 54, -1, 61, 62, 63};
    std::vector<int> seen;
    for (int s : steps)
        if (s != 0) seen.push_back(s);
    EXPECT_EQ(seen, expected);
}

TEST_P(Tutorials, TheTimedTutorialRunsFromTheTimedMenuThroughEachOfItsSteps) {
    const bool left = GetParam();
    crtSrand(5);  // the requests' draws, the same whatever ran before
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
    // Then the player keeps the colours flowing, reading and closing every bubble that the
    // requests, misses and bonus cars open, until the level ends.
    for (int frame = 0; game().runResult == 0 && frame < 30 * 60 * 1000 / 16; ++frame) {
        if (gTutorialStep == 0 && frame % 32 == 0) steerTrainingCars(runner);
        if (gTutorialStep != 0) {
            waitFor([] { return false; }, 16);
            for (int bubble : {147, 148, 150, 151, 152})
                if (runner.isAttached(bubble)) pressBubbleButton(bubble);
            continue;
        }
        waitFor([] { return false; }, 16);
        if (frame % 64 == 0) runner.drawFrame();  // the pictures of the game's states, now and then
    }
    std::vector<int> seen;
    for (int s : steps)
        if (s != 0) seen.push_back(s);
    for (int s : {151, 152, 161, 171, 181}) EXPECT_NE(std::find(seen.begin(), seen.end(), s), seen.end()) << s;
    const std::vector<int> start = {101, 102, 103, 104};
    ASSERT_GE(seen.size(), start.size());
    EXPECT_TRUE(std::equal(start.begin(), start.end(), seen.begin()));
    const RunStatistics& stats = gPlaySession.levelStats;
    std::printf("timed tutorial ended with result %d, meter %.2f, clock %d ms, %d delivered, %d not, %d/%d emergency\n",
                game().runResult, gPlaySession.meter, gLevelClockMs, stats.delivered, stats.misdelivered,
                stats.emergencyDelivered, stats.emergencyMisdelivered);

    // The sheet says how the tutorial went. Won, its Next ends the tutorial and the timed game
    // proper begins; run out of time, its Exit leads back to the timed menu. (With these draws
    // the scripted player wins on both sides; it wins about two games in three.)
    ASSERT_NE(game().runResult, 0);
    ASSERT_TRUE(waitFor([this] { return clickable(GuiName::ResultsContinue); }, 20000));
    const bool won = game().runResult == 1;
    const auto* title = dynamic_cast<const TextElement*>(runner.element(kResultsTitle));
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->text, won ? "Tutorial Complete!" : "TUTORIAL FAILED!");
    ASSERT_TRUE(tap(GuiName::ResultsContinue));
    if (won) {
        ASSERT_TRUE(waitFor([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 10000));
        EXPECT_FALSE(gInTimedTutorial);
        EXPECT_EQ(gTutorialStep, 0);
        EXPECT_EQ(gCurrentLevel, gTimedModeBank->levels[0]);
        EXPECT_TRUE(boardTakesInput());
    } else {
        if (waitFor([this] { return clickable(GuiName::NameEntryOk); }, 3000)) {
            ASSERT_TRUE(tap(GuiName::NameEntryOk));
        }
        EXPECT_TRUE(waitFor([this] { return clickable(GuiName::TimedStart); }, 10000));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, Tutorials, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "KeepingLeft" : "KeepingRight"; });
