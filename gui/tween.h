// A float driven over a fixed period along an easing curve, looping; tweens chain so
// that one advance moves several.
#pragma once

namespace TweenEasing {
inline constexpr int Linear = 0;  // also every code not listed
inline constexpr int EaseIn = 2;
inline constexpr int EaseOut = 3;
inline constexpr int Triangle = 4;         // there and back
inline constexpr int Bump = 5;             // there and back, eased
inline constexpr int TriangleSquared = 6;  // there and back, squared
}  // namespace TweenEasing

// Progress 0..1 of the easing at u = position / duration.
float tweenEasing(int easing, float u);

class Tween {
public:
    virtual ~Tween() = default;
    virtual void apply();       // writes from + (to - from) * progress into the target
    void advance(float dt);     // seconds; this tween and every one along next

    float* target = nullptr;
    float duration = 1.0f;      // seconds
    float position = 0.0f;      // seconds into the period
    float progress = 0.0f;      // eased, 0..1
    int easing = TweenEasing::Linear;
    Tween* next = nullptr;
    float from = 0.0f;
    float to = 1.0f;
};
