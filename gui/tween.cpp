// Tween easing and advance.
#include "gui/tween.h"

// Maps u, the fraction of the period passed (0..1), to progress. EaseIn squares u; EaseOut mirrors
// that curve. Triangle and its variants peak at u = 0.5 and fall back to 0 at u = 1, so a looping
// tween starts each period where the last one ended. For example, Triangle at u = 0.75 gives 2 *
// 0.25 = 0.5.
float tweenEasing(int easing, float u) {
    switch (easing) {
    case TweenEasing::EaseIn:
        return u * u;
    case TweenEasing::EaseOut:
        return 1.0f - (1.0f - u) * (1.0f - u);
    case TweenEasing::Triangle:
        return u <= 0.5f ? 2.0f * u : 2.0f * (1.0f - u);
    case TweenEasing::Bump: {
        if (u <= 0.5f) return (2.0f * u) * (2.0f * u);
        const float d = 2.0f * u - 1.0f;
        return 1.0f - d * d;
    }
    case TweenEasing::TriangleSquared: {
        const float d = u <= 0.5f ? 2.0f * u : 2.0f * (1.0f - u);
        return d * d;
    }
    default:
        return u;
    }
}

// At progress 0 this writes from and at 1 it writes to, so a Triangle tween writes to at the
// middle of its period.
void Tween::apply() { *target = from + (to - from) * progress; }

void Tween::advance(float dt) {
    for (Tween* t = this; t; t = t->next) {
        float u;
        if (t->duration > 0.0f) {
            t->position += dt;
            while (t->position > t->duration) t->position -= t->duration;
            u = t->position / t->duration;
        } else {
            // A tween without a period would never leave the wrap above: it sits at its end.
            t->position = 0.0f;
            u = 1.0f;
        }
        t->progress = tweenEasing(t->easing, u);
        t->apply();
    }
}
