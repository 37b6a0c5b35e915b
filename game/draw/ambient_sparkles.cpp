// Sparkles thrown now and then from fixed points of the screen.
#include "core/crt_random.h"
#include "game/draw/play_drawing.h"
#include "game/effects/particle_system.h"

namespace {
constexpr int kPointX[8] = {88, 256, 424, 128, 256, 384, 256, 256};
constexpr int kPointY[8] = {110, 70, 110, 330, 330, 330, 250, 250};
constexpr int kThresholdMs = 600;
constexpr int kMinGapMs = 300;
constexpr int kSparkleSize = 16, kSparkleCount = 16;

// A colour 1..7: draws of 7 (from 0..7) are thrown again, then the draw is shifted up.
int randomSparkleColour() {
    int c;
    do c = crtRand() & 7;
    while (c == 7);
    return c + 1;
}
}  // namespace

void emitAmbientSparkles(int& sparkleTimerMs, int ms, ParticleSystem& sparkles) {
    sparkleTimerMs += ms;
    while (sparkleTimerMs > kThresholdMs) {
        sparkleTimerMs -= kMinGapMs + (crtRand() & 1023);
        for (int k = 0; k < 2; ++k) {
            const int p = crtRand() & 7;
            const int x = kPointX[p] + (crtRand() & 31) - 16;
            const int y = kPointY[p] + (crtRand() & 31) - 16;
            const int colour = randomSparkleColour();
            sparkles.burstUpward(x, y, kSparkleSize, kSparkleCount, colour, colour);
        }
    }
}
