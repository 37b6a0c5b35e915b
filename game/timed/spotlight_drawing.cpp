// The spotlight drawn as a shaded ring around the circle that closes in on its car-port.
#include <cmath>

#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/timed/spotlight.h"
#include "render/renderer.h"

void Game::drawSpotlight(Renderer& r) {
    constexpr int kSegments = 32;
    constexpr float kOuterRadius = 512.0f;
    constexpr ArgbColour kShade = 0x80000000;
    if (gPaused || !gSpotlight.running) return;
    // m falls from 1 at a 1000 ms timer to 0, and negative timers clamp to 0 so the circle rests
    // on its target. For example, 250 ms gives m 0.25 and radius 0.75*42 + 0.25*1024 = 287.5.
    const float m = static_cast<float>(gSpotlight.timerMs > 0 ? gSpotlight.timerMs : 0) / 1000.0f;
    const float cx = std::trunc((1 - m) * gSpotlight.targetX + m * gSpotlight.startX);
    const float cy = std::trunc((1 - m) * gSpotlight.targetY + m * gSpotlight.startY);
    const float radius = (1 - m) * gSpotlight.endRadius + m * gSpotlight.startRadius;
    // Pi/16 per segment, so 32 segments go once round the circle.
    const float step = 3.14159265f / 16.0f;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const Point3 in0{cx + radius * std::cos(a0), cy + radius * std::sin(a0), r.depth};
        const Point3 in1{cx + radius * std::cos(a1), cy + radius * std::sin(a1), r.depth};
        const Point3 out0{cx + kOuterRadius * std::cos(a0), cy + kOuterRadius * std::sin(a0), r.depth};
        const Point3 out1{cx + kOuterRadius * std::cos(a1), cy + kOuterRadius * std::sin(a1), r.depth};
        // Two triangles per segment fill the ring between the closing circle and radius 512 with
        // half-alpha black.
        r.drawTriangle3D(kShade, &in0, &out0, &out1);
        r.drawTriangle3D(kShade, &in0, &out1, &in1);
    }
}
