// The car-port tooltip, the ticker, the gauge needle, the colour cycler and the
// animators, driven update by update as the game drives them.
#include <gtest/gtest.h>

#include "game/widgets/car_port_tooltip_element.h"
#include "game/widgets/colour_cycler_element.h"
#include "game/widgets/frame_animator_element.h"
#include "game/widgets/gauge_needle_element.h"
#include "game/widgets/loop_animation_element.h"
#include "game/widgets/ticker_element.h"
#include "gui/image_element.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/spray_shop.h"
#include "widget_fixture.h"

namespace {

// Packs the colours into a ColourSequence four bits apiece, the first colour in the lowest nibble;
// {1, 2} gives 1 | 2 << 4 = 0x21.
ColourSequence sequence(std::initializer_list<int> colours) {
    ColourSequence s = 0;
    int i = 0;
    for (int c : colours) s |= ColourSequence(c) << (4 * i++);
    return s;
}

// Board at offset zero, game textures 0 to 8 taken from images 14 to 22, a port at tile 2,2 that
// sends {1, 2}, and a spray-shop at 4,4.
class CarPortTooltip : public WidgetFixture {
protected:
    CarPortTooltip() {
        allocateBoard();
        gBoardOffsetX = gBoardOffsetY = 0;
        for (int i = 0; i < 9; ++i) gGameTextures[i] = image(14 + i);
        tooltip = add<CarPortTooltipElement>(nullptr, Rect{0, 0, 16, 16});
        place(port, 2, 2);
        place(shop, 4, 4);
        setPort({1, 2}, {});
    }
    // Empties the texture slots, which hold images of the resource set, so no global still points
    // at them once the fixture is gone.
    ~CarPortTooltip() override {
        for (Texture*& t : gGameTextures) t = nullptr;
        freeBoard();
    }
    // Writes the object into the row-major grid cell y * kBoardColumns + x; the cell it stood in
    // before is left as it was.
    void place(LevelObjectHeader& object, int x, int y) {
        object.tileX = uint8_t(x), object.tileY = uint8_t(y);
        gObjectGrid[y * kBoardColumns + x] = &object;
    }
    // Sets the direction back to 0 (east) each time, and takes the lengths from the lists.
    void setPort(std::initializer_list<int> send, std::initializer_list<int> receive) {
        port.direction = 0;
        port.sendColours = sequence(send), port.sendLength = uint8_t(send.size());
        port.receiveColours = sequence(receive), port.receiveLength = uint8_t(receive.size());
    }
    // Clears the call log and draws the whole root, so only this frame's tinted sprites are
    // counted as cars.
    int carsDrawn() {
        renderer.clearCalls();
        gGuiRoot->draw(renderer);
        return int(renderer.callsOf("drawSpriteTinted").size());
    }
    void updates(int n) {
        for (int i = 0; i < n; ++i) update();
    }

    CarPort port;
    SprayShop shop;
    CarPortTooltipElement* tooltip;
};

// A send of three 1s and a lone receive colour give no row, so the tooltip stays hidden; otherwise
// each shown car adds 32 pixels to a 2-pixel frame (2 cars: 66 wide, 3 cars: 98), and each row
// adds 32 (one row: 34 high, two: 66).
TEST_F(CarPortTooltip, ShowsARowPerSequenceOfMoreThanOneColour) {
    struct Case {
        std::initializer_list<int> send, receive;
        int rows, width, height, cars;
    } cases[] = {
        {{1, 1, 1}, {4}, 0, 0, 0, 0},
        {{1, 2}, {}, TooltipRow::Send, 66, 34, 2},
        {{1, 2}, {4, 1}, TooltipRow::Send | TooltipRow::Receive, 66, 66, 4},
        {{3}, {4, 1, 2}, TooltipRow::Receive, 98, 34, 3},
    };
    // Hides the tooltip and drops its port first, so each showFor starts fresh; the pointer then
    // rests on the port's tile (tiles are 64 by 48 with the board offset at zero), and the update
    // keeps the tooltip up for the draw.
    for (const Case& c : cases) {
        tooltip->showFor(nullptr);
        tooltip->carPort = nullptr;
        setPort(c.send, c.receive);
        tooltip->showFor(&port);
        EXPECT_EQ(tooltip->rows, c.rows);
        EXPECT_EQ(tooltip->showing, c.rows != 0);
        if (!c.rows) continue;
        EXPECT_EQ(tooltip->rect.w, c.width);
        EXPECT_EQ(tooltip->rect.h, c.height);
        EXPECT_EQ(tooltip->innerBox->rect.w, c.width - 2);
        pollAt(2 * 64 + 10, 2 * 48 + 10);
        update();
        EXPECT_EQ(carsDrawn(), c.cars);
    }
}

// Wherever the port stands, the tooltip keeps to the board and off the port's picture, where
// the pointer that asked for it rests.
TEST_F(CarPortTooltip, StandsBesideItsPortOnTheBoard) {
    // The third and fourth cases turn the port to directions 1 and 3. In the second case the
    // tooltip is 66 by 66, as in the first test, and its bottom, 115 + 66 = 181, stays above the
    // port's picture, which starts at 4 * 48 - 9 = 183.
    struct Case {
        int x, y, direction;
        std::initializer_list<int> send, receive;
        float left, top;
    } cases[] = {
        {7, 0, 0, {1, 2, 4, 1}, {}, 382, 51},   // no room above: below, pushed in from the right
        {3, 4, 2, {1, 2}, {4, 1}, 191, 115},    // two rows above it
        {0, 8, 1, {1, 2, 4}, {}, 66, 344},      // a column on its right, kept off the bottom
        {7, 3, 3, {1, 2, 4}, {3, 1}, 380, 115}, // two columns on its left
    };
    for (const Case& c : cases) {
        tooltip->showFor(nullptr);
        tooltip->carPort = nullptr;
        setPort(c.send, c.receive);
        port.direction = uint8_t(c.direction);
        place(port, c.x, c.y);
        tooltip->showFor(&port);
        const Rect r = tooltip->rect;
        EXPECT_EQ(r.x, c.left) << c.x << ", " << c.y;
        EXPECT_EQ(r.y, c.top) << c.x << ", " << c.y;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 512 && r.y + r.h <= 442) << c.x << ", " << c.y;
        // The port's picture is the tile's 64 pixels wide and runs 58 pixels down from 9 pixels
        // above the tile.
        const float portLeft = c.x * 64.0f, portTop = c.y * 48.0f - 9;
        EXPECT_TRUE(r.x + r.w <= portLeft || r.x >= portLeft + 64 || r.y + r.h <= portTop || r.y >= portTop + 58)
            << "the tooltip of the port at " << c.x << ", " << c.y << " lies on it";
        EXPECT_EQ(tooltip->parent, gGuiRoot);
        // Empties this case's cell, because place only writes the new one.
        gObjectGrid[c.y * kBoardColumns + c.x] = nullptr;
    }
}

// Fading in adds 8 a update up to 127: 15 updates give 120 and the sixteenth stops at 127 instead
// of 128. Fading out takes 8 from 127 each update, from the update that hides the tooltip on:
// after 15 updates 7 is left, so it stays visible, and the sixteenth reaches 0.
TEST_F(CarPortTooltip, FadesInAndOutInSixteenUpdatesAndFollowsThePointer) {
    pollAt(2 * 64 + 10, 2 * 48 + 10);
    tooltip->showFor(&port);
    updates(15);
    EXPECT_EQ(tooltip->fade, 120);
    update();
    EXPECT_EQ(tooltip->fade, 127);
    EXPECT_EQ(tooltip->colour >> 24, 254u);  // as good as opaque

    pollAt(4 * 64 + 10, 4 * 48 + 10);  // a spray-shop keeps it
    updates(2);
    pollAt(600, 200);  // off the board too
    updates(2);
    EXPECT_TRUE(tooltip->showing);
    pollAt(5 * 64 + 10, 10);  // an empty tile does not
    update();
    EXPECT_FALSE(tooltip->showing);
    updates(14);
    EXPECT_TRUE(tooltip->flags & ElementFlag::Visible);
    update();
    EXPECT_FALSE(tooltip->flags & ElementFlag::Visible);
    EXPECT_EQ(tooltip->fade, 0);
    EXPECT_EQ(tooltip->carPort, nullptr);
}

// With tree 15 disabled, showFor takes no port; once the port's grid cell is emptied, the next
// update lets the port go and no cars are drawn.
TEST_F(CarPortTooltip, AskedForNothingWhileTheBoardIsOffAndForgetsAPortThatLeftTheBoard) {
    tree(15)->flags &= ~ElementFlag::Enabled;
    tooltip->showFor(&port);
    EXPECT_EQ(tooltip->carPort, nullptr);
    tree(15)->flags |= ElementFlag::Enabled;

    pollAt(2 * 64 + 10, 2 * 48 + 10);
    tooltip->showFor(&port);
    updates(3);
    gObjectGrid[2 * kBoardColumns + 2] = nullptr;  // a new level: the port is gone
    update();
    EXPECT_EQ(tooltip->carPort, nullptr);
    EXPECT_EQ(carsDrawn(), 0);
}

// The frame is 1 pixel wide, so the cars start at the rect plus 1. Keeping left puts the send row
// on top, with the receive row 32 below; keeping right swaps them. A car's texture is indexed by
// its colour, so send {1, 2} drawn last colour first starts with texture 2. The fifth argument is
// 64 heading east and 192 heading west.
TEST_F(CarPortTooltip, RowsStandByTheDriveSide) {
    setPort({1, 2}, {4, 1});
    tooltip->showFor(&port);  // an east port: send row, then receive row
    pollAt(2 * 64 + 10, 2 * 48 + 10);
    update();
    const int X = int(tooltip->rect.x) + 1, Y = int(tooltip->rect.y) + 1;
    struct Case {
        uint8_t driveOnLeft;
        int sendY, receiveY;
    } cases[] = {{1, Y, Y + 32}, {0, Y + 32, Y}};
    for (const Case& c : cases) {
        gDriveOnLeft = c.driveOnLeft;
        renderer.clearCalls();
        gGuiRoot->draw(renderer);
        const auto cars = renderer.callsOf("drawSpriteTinted");
        ASSERT_EQ(cars.size(), 4u);
        // Send cars last colour first, heading east; receive cars first colour first, heading west.
        EXPECT_EQ(cars[0].texture, gGameTextures[2]);
        EXPECT_EQ(cars[0].args[0], X);
        EXPECT_EQ(cars[0].args[1], c.sendY);
        EXPECT_EQ(cars[0].args[4], 64);
        EXPECT_EQ(cars[2].texture, gGameTextures[4]);
        EXPECT_EQ(cars[3].args[0], X + 32);
        EXPECT_EQ(cars[2].args[1], c.receiveY);
        EXPECT_EQ(cars[2].args[4], 192);
    }
    // Sets the global back to 1, the first case's value, so later tests do not see the second
    // case's side.
    gDriveOnLeft = 1;
}

// Shows tree 158 at 16,336 with a host element 1383 in it, makes trees 81 to 90 the ten 200 by 96
// items, and restarts a ticker the size of the host.
class Ticker : public WidgetFixture {
protected:
    TickerElement* ticker(float height) {
        GuiElement* host = element(showTree(158, Rect{16, 336, 232, 132}), 1383, Rect{16, 28, 200, height});
        for (int i = 0; i < 10; ++i) tree(81 + i)->rect = Rect{0, 0, 200, 96};
        auto* t = new TickerElement(Rect{0, 0, 200, height});
        host->appendChild(t);
        t->restart();
        return t;
    }
};

// At height 128 each item takes 128 updates: the 128th brings in the next item at y 128, under the
// window. Nine cycles later tree 90 goes out and tree 81 comes back in.
TEST_F(Ticker, SwapsInTheNextItemInTheUpdateTheLastReachesTheTopAndWrapsAfterTheTenth) {
    TickerElement* t = ticker(128);
    EXPECT_EQ(t->clipRect->h, 96);
    for (int i = 0; i < 127; ++i) update();
    EXPECT_EQ(t->outgoing, nullptr);
    update();
    EXPECT_EQ(t->outgoing, tree(81));
    EXPECT_EQ(t->incoming, tree(82));
    EXPECT_EQ(tree(82)->parent, t);
    EXPECT_EQ(tree(82)->rect.y, 128);
    for (int i = 0; i < 9 * 128; ++i) update();
    EXPECT_EQ(t->outgoing, tree(90));
    EXPECT_EQ(t->incoming, tree(81));
    EXPECT_EQ(tree(89)->parent, nullptr);  // taken out, not deleted
}

// A height of 127.5 still swaps on the 128th update.
TEST_F(Ticker, AnItemBetweenWholePixelsStillSwaps) {
    TickerElement* t = ticker(127.5f);
    for (int i = 0; i < 128; ++i) update();
    EXPECT_EQ(t->incoming, tree(82));
}

// The needle stays under its target for 99 updates and lands on it exactly on the 100th. At width
// 26 the aim point is on the pivot, so no needle lines are drawn.
TEST_F(WidgetFixture, GaugeNeedleReachesItsTargetInAHundredUpdatesAndNeedsTwoPointsToPoint) {
    auto* gauge = add<GaugeNeedleElement>(nullptr, Rect{524, 150, 100, 112});
    gauge->target = 1;
    for (int i = 0; i < 99; ++i) update();
    EXPECT_LT(gauge->value, 1.0f);
    update();
    EXPECT_EQ(gauge->value, 1.0f);
    gGuiRoot->draw(renderer);
    EXPECT_EQ(renderer.count("drawLineCurrent"), 7);

    gauge->rect.w = 26;  // the aim point on the pivot
    gauge->value = gauge->target = 0;
    renderer.clearCalls();
    gGuiRoot->draw(renderer);
    EXPECT_EQ(renderer.count("drawLineCurrent"), 0);
    EXPECT_EQ(renderer.count("drawSprite"), 3);  // the face and its studs
}

// 875 ms lies halfway between red at 1000 and white at 750, so the green and blue channels are
// (0x80 + 0xFF) / 2 = 0xBF. The hidden cycler still writes the colour through the hook on update,
// but draws no tinted sprite.
TEST_F(WidgetFixture, ColourCyclerRunsRedWhiteBlueWhiteIntoTheEmergencyColour) {
    const std::pair<int, ArgbColour> cases[] = {
        {1000, 0xFFFF8080}, {750, 0xFFFFFFFF}, {500, 0xFF8080FF}, {250, 0xFFFFFFFF}, {0, 0xFFFF8080}, {875, 0xFFFFBFBF}};
    for (const auto& [ms, colour] : cases) EXPECT_EQ(emergencyCycleColour(ms), colour) << ms;

    ArgbColour emergency = 0;
    gWidgetHooks.emergencyColour = &emergency;
    auto* cycler = add<ColourCyclerElement>(nullptr, Rect{100, 100, 32, 24});
    cycler->flags &= ~ElementFlag::Visible;  // hidden, as the game makes it
    cycler->timerMs = 500;
    cycler->update(0);
    cycler->draw(renderer);
    EXPECT_EQ(emergency, 0xFF8080FFu);
    EXPECT_EQ(renderer.count("drawSpriteTinted"), 0);
}

// 8000 ms at 16 ms an update is 500 updates, so each of the 16 phases lasts 500 ms. Only the even
// phases are recorded, and the 32-pixel frame goes out 32, 64, 96 and then back. After the full
// loop the phase is 0 again.
TEST_F(WidgetFixture, LoopAnimationCyclesItsSixteenPhasesInEightSeconds) {
    GuiElement* host = showTree(100, Rect{0, 0, 200, 200});
    for (int id : {2697, 2699, 2704, 2706}) element(host, id, Rect{0, 0, 10, 10});
    auto* e = element<ImageElement>(host, 2703, Rect{0, 0, 32, 32}, image(5), Rect{0, 0, 32, 32});
    auto* animation = new LoopAnimationAElement(Rect{0, 0, 200, 200});
    host->appendChild(animation);
    std::vector<float> frames;
    for (int ms = 0; ms < 8000; ms += 16) {
        const int phase = animation->phase;
        update();
        if (animation->phase != phase && animation->phase % 2 == 0) frames.push_back(e->sourceRect.x);
    }
    EXPECT_EQ(frames, (std::vector<float>{32, 64, 96, 0, 96, 64, 32, 0}));
    EXPECT_EQ(animation->phase, 0);
    EXPECT_FALSE(animation->a->flags & ElementFlag::Visible);  // phase 0 shows B and C
    EXPECT_TRUE(animation->c->flags & ElementFlag::Visible);
}

// Setting the timer to zero before each update makes each update step exactly one frame: the host
// runs through rects 213 to 216, starting at 214 and back on it by the fifth update.
TEST_F(WidgetFixture, FrameAnimatorStepsItsHostThroughFourFrames) {
    auto* host = element<ImageElement>(showTree(100, Rect{0, 0, 64, 64}), 2813, Rect{0, 0, 64, 64}, image(5), Rect{0, 0, 1, 1});
    auto* animator = new FrameAnimatorElement(host);
    host->appendChild(animator);
    std::vector<float> frames;
    for (int i = 0; i < 5; ++i) {
        animator->timerMs = 0;
        update();
        frames.push_back(host->sourceRect.x);
    }
    EXPECT_EQ(frames, (std::vector<float>{214, 215, 216, 213, 214}));  // the rects' x are their numbers
}

}  // namespace
