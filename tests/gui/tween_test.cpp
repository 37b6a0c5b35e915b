// Tween easing, wrapping and chains.
#include <gtest/gtest.h>

#include "gui/tween.h"

namespace {
// A two-second pulse from 1.5 toward 1.25 and back. At u = 0.25 the curve gives 0.25, so the value
// is 1.5 - 0.25 * 0.25 = 1.4375.
Tween pulse(float* target) {
    Tween t;
    t.target = target;
    t.duration = 2.0f;
    t.easing = TweenEasing::TriangleSquared;
    t.from = 1.5f;
    t.to = 1.25f;
    return t;
}
}  // namespace

TEST(Tween, EasingCurvesAtTheirSamplePoints) {
    struct Case {
        int easing;
        float at[5];  // u = 0, 0.25, 0.5, 0.75, 1
    };
    const Case cases[] = {
        {TweenEasing::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
        {99, {0, 0.25f, 0.5f, 0.75f, 1}},
        {TweenEasing::EaseIn, {0, 0.0625f, 0.25f, 0.5625f, 1}},
        {TweenEasing::EaseOut, {0, 0.4375f, 0.75f, 0.9375f, 1}},
        {TweenEasing::Triangle, {0, 0.5f, 1, 0.5f, 0}},
        {TweenEasing::Bump, {0, 0.25f, 1, 0.75f, 0}},
        {TweenEasing::TriangleSquared, {0, 0.25f, 1, 0.25f, 0}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(tweenEasing(c.easing, i * 0.25f), c.at[i]) << c.easing << " " << i;
}

TEST(Tween, ThePulseSwingsBetweenItsEnds) {
    float value = 0;
    Tween t = pulse(&value);
    t.advance(0.5f);
    EXPECT_FLOAT_EQ(t.progress, 0.25f);
    EXPECT_FLOAT_EQ(value, 1.4375f);
    t.advance(0.5f);
    // At u = 0.5 the curve peaks at 1, giving the far end, 1.25.
    EXPECT_FLOAT_EQ(value, 1.25f);
    t.advance(1.0f);  // exactly the duration: it stays, at u = 1
    EXPECT_FLOAT_EQ(t.position, 2.0f);
    EXPECT_FLOAT_EQ(value, 1.5f);
}

TEST(Tween, AStepLongerThanThePeriodWrapsAsOftenAsNeeded) {
    float value = 0;
    Tween t = pulse(&value);
    // 5.5 wraps by the period of 2 twice, leaving 1.5.
    t.advance(5.5f);
    EXPECT_FLOAT_EQ(t.position, 1.5f);
}

TEST(Tween, ATweenWithoutAPeriodSitsAtItsEnd) {
    for (float duration : {0.0f, -1.0f}) {
        float value = 0;
        Tween t;
        t.target = &value;
        t.duration = duration;
        t.from = 2;
        t.to = 4;
        t.advance(0.016f);  // returns: the wrap never loops
        // A zero or negative duration puts the target straight at its end value, 4.
        EXPECT_FLOAT_EQ(value, 4.0f) << duration;
    }
}

TEST(Tween, AdvanceMovesTheWholeChain) {
    float a = 0, b = 0;
    Tween first = pulse(&a);
    Tween second;
    second.target = &b;
    second.duration = 1.0f;
    second.from = 0;
    second.to = 10;
    first.next = &second;
    first.advance(0.25f);
    // second eases linearly from 0 to 10 over one second, so 0.25 s gives 2.5. The first tween
    // moves too, away from its peak.
    EXPECT_FLOAT_EQ(b, 2.5f);
    EXPECT_GT(a, 1.25f);
}
