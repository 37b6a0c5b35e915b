// Counters: rolling digits towards their value on the shared step timer, and the slot layout.
#include <vector>

#include "gui/counter_element.h"
#include "gui_fixture.h"
#include "render/pixel_texture.h"

namespace {
class Counters : public GuiFixture {
protected:
    Counters() { gCounterStepTimer = kCounterStepMs; }
    CounterElement* counter(int digits, int value) {
        auto* c = add<CounterElement>(nullptr, digits);
        c->value = value;
        return c;
    }
    // Updates in 25 ms steps until nothing rolls any more; returns the number of steps.
    int settle(CounterElement* c) {
        for (int steps = 0; steps < 200; ++steps) {
            const std::vector<int> before = c->rollPositions;
            gGuiRoot->update(kCounterStepMs);
            if (c->rollPositions == before) return steps;
        }
        return -1;
    }
};
}  // namespace

TEST_F(Counters, DigitsRollUpOneFramePerStepUntilTheyShowTheValue) {
    CounterElement* c = counter(3, 42);
    EXPECT_EQ(c->rect.w, 39.0f);
    EXPECT_EQ(c->rect.h, 16.0f);
    gGuiRoot->update(24);
    EXPECT_EQ(c->rollPositions, (std::vector<int>{0, 0, 0}));  // the timer has not run out
    gGuiRoot->update(1);
    EXPECT_EQ(c->rollPositions, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(gCounterStepTimer, 25);
    EXPECT_EQ(settle(c), 15);
    EXPECT_EQ(c->rollPositions, (std::vector<int>{8, 16, 0}));
}

// A counter at rest skips its digits; a new value rolls them again, and so does going back
// to the value it rested at before it has reached the new one.
TEST_F(Counters, ACounterAtRestRollsAgainWhenItsValueChanges) {
    CounterElement* c = counter(3, 42);
    EXPECT_EQ(settle(c), 16);
    c->value = 7;
    for (int step = 0; step < 3; ++step) gGuiRoot->update(kCounterStepMs);
    EXPECT_EQ(c->rollPositions, (std::vector<int>{11, 19, 0}));
    c->value = 42;
    EXPECT_EQ(settle(c), 37);  // on up from 11 and 19 round to 8 and 16
    EXPECT_EQ(c->rollPositions, (std::vector<int>{8, 16, 0}));
}

TEST_F(Counters, RollingDownFromZeroToNineTakesFourSteps) {
    CounterElement* c = counter(1, 9);
    c->rollUp = false;
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        gGuiRoot->update(kCounterStepMs);
        seen.push_back(c->rollPositions[0]);
    }
    EXPECT_EQ(seen, (std::vector<int>{39, 38, 37, 36, 36}));
}

TEST_F(Counters, CountersShareOneTimerAndTheOvershootCarries) {
    CounterElement* a = counter(1, 5);
    CounterElement* b = counter(1, 5);
    gGuiRoot->update(30);  // a takes the step; the timer is 20 when b counts it down to -10
    EXPECT_EQ(a->rollPositions[0], 1);
    EXPECT_EQ(b->rollPositions[0], 1);
    EXPECT_EQ(gCounterStepTimer, 15);
    gGuiRoot->update(10);  // a: 5, no step; b: -5, a step
    EXPECT_EQ(a->rollPositions[0], 1);
    EXPECT_EQ(b->rollPositions[0], 2);
}

TEST_F(Counters, SnapJumpsEveryDigitToItsTarget) {
    CounterElement* c = counter(3, 305);
    c->snapToValue();
    EXPECT_EQ(c->rollPositions, (std::vector<int>{20, 0, 12}));
}

TEST_F(Counters, ANegativeValueSettlesOnZero) {
    CounterElement* c = counter(2, 17);
    c->snapToValue();
    c->value = -17;
    EXPECT_GE(settle(c), 0);
    EXPECT_EQ(c->rollPositions, (std::vector<int>{0, 0}));
    c->snapToValue();
    EXPECT_EQ(c->rollPositions, (std::vector<int>{0, 0}));
}

TEST_F(Counters, DigitsSeparatorsAndGapsAreLaidOutLeftwardsFromTheUnits) {
    PixelTexture sheet;
    gDigitGlyphTexture = &sheet;
    CounterElement* c = counter(7, 12345);
    c->formatMask = 0x820 | (1 << 12);  // slots 3 and 6 gaps, slot 7 a separator
    c->rect.x = 200;
    c->rect.y = 10;
    c->snapToValue();
    gGuiRoot->update(0);
    gGuiRoot->draw(renderer);
    gDigitGlyphTexture = nullptr;

    const auto sprites = renderer.callsOf("drawSprite");
    ASSERT_EQ(sprites.size(), 5u);  // 7 slots: four digits, two gaps, a separator
    const std::vector<float> expectedX = {200, 186, 167, 153, 134};
    const std::vector<float> expectedV = {80, 64, 48, 32, 160};  // digits 5, 4, 3, 2; separator row
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& a = sprites[i].args;
        EXPECT_EQ(sprites[i].texture, &sheet);
        EXPECT_EQ(a[0], expectedX[i]) << i;
        EXPECT_EQ(a[1], 10.0f) << i;
        EXPECT_EQ(a[2] - a[0], 13.0f) << i;
        EXPECT_EQ(a[3] - a[1], 16.0f) << i;
        EXPECT_EQ(a[4], 2.0f) << i;
        EXPECT_EQ(a[5], expectedV[i]) << i;
        EXPECT_EQ(a[6], 15.0f) << i;
        EXPECT_EQ(a[7] - a[5], 16.0f) << i;
    }
}

TEST_F(Counters, ARollFramePicksItsColumn) {
    CounterElement* c = counter(1, 0);
    c->rollPositions[0] = 27;  // digit 6, frame 3
    gGuiRoot->update(0);
    gGuiRoot->draw(renderer);
    const std::vector<float> a = renderer.callsOf("drawSprite").at(0).args;
    EXPECT_EQ(a[4], 50.0f);
    EXPECT_EQ(a[5], 96.0f);
    EXPECT_EQ(a[6], 63.0f);
}
