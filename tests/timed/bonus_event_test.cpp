// Bonus events: the weighted pick on a scripted generator, the timer's life, each effect's amount.
#include <gtest/gtest.h>

#include "game/timed/bonus_effects.h"
#include "game/timed/bonus_event.h"
#include "gui/text_element.h"
#include "timed_fixture.h"

namespace {

// Keeps every event it is asked to apply, in order, and ignores the two numeric arguments.
struct RecordingTarget : BonusEventTarget {
    std::vector<BonusEvent> applied;
    void applyBonusEvent(BonusEvent event, int32_t, int32_t) override { applied.push_back(event); }
};

// Sums the per-event weights for one mode and difficulty. That sum turns a slice position into a
// scripted draw.
int totalWeight(bool tutorial, int difficulty) {
    int total = 0;
    for (int e = 0; e < kBonusEventCount; ++e) total += bonusWeightsFor(tutorial, difficulty)[e];
    return total;
}

// One weighted-pick scenario. More than one slice is listed when the first event drawn is refused
// and the pick draws again.
struct PickCase {
    const char* what;
    bool tutorial;
    int difficulty;
    BonusEvent previous;
    int32_t clockMs;
    float meter;
    std::vector<int> slices;  // the weighted draws, as slice positions r
    BonusEvent expected;
};

class BonusPickTest : public TimedBoardTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(BonusPickTest, DrawsTheEventOfItsSlice) {
    const PickCase& c = GetParam();
    const int total = totalWeight(c.tutorial, c.difficulty);
    std::vector<int> script = {32767};  // the extra draw only advances the generator
    // Each slice r becomes the smallest draw that lands on it. For the difficulty-2 total of 79, r
    // = 20 needs d ≥ 20 × 32768 / 79 ≈ 8295.7, so d = 8296.
    for (int r : c.slices) script.push_back(drawForIndex(r, total));
    RandomScript::set(script);
    gPreviousBonusEvent = c.previous;
    BonusEventTimer timer;
    const bool started = pickBonusEvent(timer, {c.tutorial, c.difficulty, c.clockMs, c.meter});
    EXPECT_TRUE(started);
    EXPECT_EQ(timer.event(), c.expected);
    EXPECT_EQ(gPreviousBonusEvent, c.expected);
    // The pick took the leading draw plus exactly one per listed slice, so it made neither more
    // nor fewer retries than the case expects.
    EXPECT_EQ(RandomScript::drawn, script.size());
    timer.stop();
}

// Difficulty 2 weighs 79 in all: PayRise500 holds 0..19, PayRise1000 20..34, DoinOvertime
// 67..69, ExtraTime 74..78. The tutorial's 110 are all pay rises.
INSTANTIATE_TEST_SUITE_P(Slices, BonusPickTest, ::testing::Values(
    PickCase{"first slice", false, 2, BonusEvent::None, 300000, 0, {0}, BonusEvent::PayRise500},
    PickCase{"its last value", false, 2, BonusEvent::None, 300000, 0, {19}, BonusEvent::PayRise500},
    PickCase{"the next slice", false, 2, BonusEvent::None, 300000, 0, {20}, BonusEvent::PayRise1000},
    PickCase{"the last slice", false, 2, BonusEvent::None, 300000, 0, {78}, BonusEvent::ExtraTime},
    PickCase{"previous drawn again", false, 2, BonusEvent::PayRise500, 300000, 0, {5, 20}, BonusEvent::PayRise1000},
    PickCase{"overtime at 45 s", false, 2, BonusEvent::None, 45000, -0.5f, {67}, BonusEvent::DoinOvertime},
    PickCase{"overtime short of time", false, 2, BonusEvent::None, 44999, 0, {69, 0}, BonusEvent::PayRise500},
    PickCase{"overtime, meter low", false, 2, BonusEvent::None, 300000, -0.51f, {68, 78}, BonusEvent::ExtraTime},
    PickCase{"tutorial's last value", true, 2, BonusEvent::None, 300000, 0, {109}, BonusEvent::PayRise5000},
    PickCase{"difficulty 9 as 4", false, 9, BonusEvent::None, 300000, 0, {105}, BonusEvent::ExtraTime}));

// Nothing is applied after 999 ms. By 1000 ms, counting a zero-length tick, the event has been
// applied exactly once and is still reported. One more tick ends it without a second application.
TEST_F(TimedBoardTest, TimerAppliesOnceAfterItsDelayThenEnds) {
    RecordingTarget target;
    BonusEventTimer timer;
    ASSERT_TRUE(timer.start(BonusEvent::TimeOff, 2));
    timer.tick(target, 999);
    EXPECT_TRUE(target.applied.empty());
    timer.tick(target, 1);
    timer.tick(target, 0);
    ASSERT_EQ(target.applied.size(), 1u);
    EXPECT_EQ(timer.event(), BonusEvent::TimeOff);
    timer.tick(target, 16);
    EXPECT_EQ(timer.event(), BonusEvent::None);
    EXPECT_EQ(target.applied.size(), 1u);

    // An event value one past the last is refused. The timer stays idle, and even a 5000 ms tick
    // applies nothing.
    EXPECT_FALSE(timer.start(static_cast<BonusEvent>(kBonusEventCount), 2));
    EXPECT_EQ(timer.event(), BonusEvent::None);
    timer.tick(target, 5000);
    EXPECT_EQ(target.applied.size(), 1u);
}

// Starting an event rewrites all three bound banner texts. The pay-rise figure is multiplied by
// the difficulty, so 5000 × 3 gives 15000. EmptyStreets leaves the first line blank.
TEST_F(TimedBoardTest, BannerTextsOfPayRiseAndEmptyStreets) {
    TextElement title({0, 0, 100, 20}, nullptr, "");
    TextElement first({0, 0, 100, 20}, nullptr, "");
    TextElement second({0, 0, 100, 20}, nullptr, "");
    BonusEventTimer timer;
    timer.bindBanner(&title, &first, &second);
    timer.start(BonusEvent::PayRise5000, 3);
    EXPECT_STREQ(title.text, "PAY RISE!");
    EXPECT_STREQ(first.text, "You get 15000");
    EXPECT_STREQ(second.text, "bonus points!");
    timer.start(BonusEvent::EmptyStreets, 3);
    EXPECT_STREQ(first.text, "");
    EXPECT_STREQ(second.text, "Miracles can happen...");
    timer.stop();
}

// A pay rise is its base amount times the difficulty: 5000 × 3 = 15000 and 500 × 2 = 1000. Any
// other event gives 0.
TEST_F(TimedBoardTest, EffectAmounts) {
    EXPECT_EQ(payRiseAmount(BonusEvent::PayRise5000, 3), 15000);
    EXPECT_EQ(payRiseAmount(BonusEvent::PayRise500, 2), 1000);
    EXPECT_EQ(payRiseAmount(BonusEvent::TimeOff, 3), 0);

    gPlaySession.meter = 0.9f;
    applyTimeOff();
    EXPECT_FLOAT_EQ(gPlaySession.meter, 1.0f);

    int32_t clock = 1000;
    // Extra time adds 30000 ms, so the clock goes from 1000 to 31000.
    applyExtraTime(clock);
    EXPECT_EQ(clock, 31000);
    gPlaySession.meter = -0.8f;
    applyOvertime(clock);  // too low a meter: nothing at all
    EXPECT_EQ(clock, 31000);
    EXPECT_FLOAT_EQ(gPlaySession.meter, -0.8f);
    gPlaySession.meter = 0.0f;
    // Overtime at meter 0 adds 30000 ms and lowers the meter by 0.25. At -0.8 it changes neither.
    applyOvertime(clock);
    EXPECT_EQ(clock, 61000);
    EXPECT_FLOAT_EQ(gPlaySession.meter, -0.25f);
}

TEST_F(TimedBoardTest, SpeedEventsHalveAndDoubleWithinTheLaneLimitAndEndRestored) {
    gPlaySession.baseSpeed = 4;
    CarPort& port = addPort();
    std::vector<Car*> cars;
    for (int speed : {1, 2, 3, 4, 7, 8}) cars.push_back(&carOfSpeed(CarColour::Red, speed));

    // Halving truncates but never goes below 1. The base speed 4 becomes port speed 2, and cars at
    // 1, 2, 3, 4, 7, 8 become 1, 1, 1, 2, 3, 4.
    applySpeedFactor(0.5f);
    EXPECT_EQ(port.carSpeed, 2);
    std::vector<int> halved;
    for (Car* car : cars) halved.push_back(car->speed);
    EXPECT_EQ(halved, (std::vector<int>{1, 1, 1, 2, 3, 4}));

    BonusEventTimer timer;
    timer.start(BonusEvent::EasyDrivin, 2);
    EXPECT_EQ(timer.durationMs(), 25000);
    // Ending the speed event sets every car to the base speed 4, not back to its speed before
    // halving.
    timer.start(BonusEvent::PayRise500, 2);  // a new event ends the speed event at once
    EXPECT_FLOAT_EQ(gPlaySession.speedFactor, 1.0f);
    for (Car* car : cars) EXPECT_EQ(car->speed, 4);

    for (Car* car : cars) car->speed = 1;
    cars[1]->speed = 4;
    cars[2]->speed = 7;
    cars[3]->speed = 8;
    // Doubling caps at 8: 1 becomes 2, 4 becomes 8, and 7 and 8 both become 8. The port's speed
    // doubles from 4 to 8, and ending the event restores 4.
    applySpeedFactor(2.0f);
    EXPECT_EQ(port.carSpeed, 8);
    EXPECT_EQ(cars[0]->speed, 2);
    EXPECT_EQ(cars[1]->speed, 8);
    EXPECT_EQ(cars[2]->speed, 8);  // never past what the lane simulation steps through
    EXPECT_EQ(cars[3]->speed, 8);
    endSpeedEvent(BonusEvent::GettingLate);
    EXPECT_EQ(port.carSpeed, 4);
    timer.stop();
}

TEST_F(TimedBoardTest, AllowedColourDrawsEndEvenWhenNoneIsAllowed) {
    // Draws go on until an allowed colour comes up. Here the third draw succeeds, after two
    // refusals.
    RandomScript::set({drawForIndex(7, 8), drawForIndex(0, 8), drawForIndex(4, 8)});
    EXPECT_EQ(randomAllowedColour(1 << CarColour::Magenta), CarColour::Magenta);  // 8 and red refused
    EXPECT_EQ(RandomScript::drawn, 3u);

    RandomScript::set({});
    // A mask with no plain colour, or an empty mask, returns 0 at once without drawing.
    EXPECT_EQ(randomAllowedColour(1 << CarColour::Emergency), 0);
    EXPECT_EQ(randomAllowedColour(0), 0);
    EXPECT_EQ(RandomScript::drawn, 0u);
}

TEST_F(TimedBoardTest, ChangingMindsSwapsOrdersAndKeepsIndexes) {
    CarPort& a = addPort();
    CarPort& b = addPort();
    a.sendColours = 1, a.sendLength = 1, a.carsLeftToSend = 5, a.sendIndex = 0, a.carSpeed = 2;
    a.receiveColours = 4, a.receiveLength = 1, a.carsToReceive = 65535, a.receiveIndex = 0;
    b.sendColours = 2, b.sendLength = 1, b.carsLeftToSend = 3, b.sendIndex = 1, b.carSpeed = 4;
    b.receiveColours = 0, b.receiveLength = 0, b.carsToReceive = 0, b.receiveIndex = 1;
    // First pair of each half differs; every other draw is 0, so pairs of the same car-port.
    std::vector<int> script(128, 0);
    // Each half of the 128 draws is taken in pairs. Pair (0,1) of the first half swaps the send
    // orders, and pair (1,0) of the second half swaps the receive orders. The all-zero pairs name
    // one car-port twice and change nothing.
    script[1] = drawForIndex(1, 2);
    script[64] = drawForIndex(1, 2);
    RandomScript::set(script);
    changeMinds();
    EXPECT_EQ(RandomScript::drawn, 128u);
    // Sending carries its colours, count and speed across, and receiving carries its colours and
    // count. sendIndex and receiveIndex stay with their car-port.
    EXPECT_EQ(a.sendColours, 2u);
    EXPECT_EQ(a.carsLeftToSend, 3);
    EXPECT_EQ(a.carSpeed, 4);
    EXPECT_EQ(b.sendColours, 1u);
    EXPECT_EQ(a.receiveColours, 0u);
    EXPECT_EQ(b.receiveColours, 4u);
    EXPECT_EQ(b.carsToReceive, 65535);
    EXPECT_EQ(a.sendIndex, 0);
    EXPECT_EQ(b.sendIndex, 1);
    EXPECT_EQ(b.receiveIndex, 1);

    // With fewer than two car-ports every pair is one car-port: the draws go on, nothing moves.
    while (gCarPortCount > 0) delete ports[--gCarPortCount];
    RandomScript::set({});
    changeMinds();
    // All 128 draws are taken even with no car-ports. The empty script answers each one with 0.
    EXPECT_EQ(RandomScript::drawn, 128u);
}

}  // namespace
