// What the passes need to leave a car out: how long a cruise may last, and a left-out car's
// animation phases afterwards. A car cruises while its ticks only move it on and run its
// animation: up to the next sub-cell centre (where it plans), a point of the 8-unit grid on a
// tile with a car-port or spray-shop, or the edge of the board.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/board_types.h"

inline constexpr int kAnimationPhases = 36;

// How the passes leave a car out: not at all, cruising, or waiting (with its wait counted in
// the timed mode).
enum LeftOutAs : uint8_t { kNotLeftOut, kCruising, kWaiting, kWaitingCounted };
inline constexpr int kLongestCruise = 255;  // passes a car is left out of at once

inline int nextPhase(int phase) { return phase + 1 >= kAnimationPhases ? 0 : phase + 1; }

// (phase + n) % kAnimationPhases for a phase in range and n up to a cruise.
inline constexpr auto kPhaseAfter = [] {
    std::array<uint8_t, kAnimationPhases + kLongestCruise + 1> phases{};
    for (size_t i = 0; i < phases.size(); ++i) phases[i] = static_cast<uint8_t>(i % kAnimationPhases);
    return phases;
}();

// The phase n ticks on.
inline int phaseAfter(int phase, int n) {
    if (static_cast<unsigned>(phase) < kAnimationPhases && static_cast<unsigned>(n) <= kLongestCruise)
        return kPhaseAfter[static_cast<size_t>(phase + n)];
    for (; n > 0; --n) phase = nextPhase(phase);
    return phase;
}

// By speed 0..4: log2 of the speeds that keep a car aligned (and its move the same) from tick
// to tick and meet every point of the 8-unit grid on the way; -1 for the others.
inline constexpr int8_t kCruiseShift[5] = {-1, 0, 1, -1, 2};

// By shift, heading and the position's x and y modulo 8: the ticks until the car next stands
// on the 8-unit grid, or 0 when it is not aligned to its speed or never meets the grid.
inline constexpr auto kGridTicks = [] {
    std::array<uint8_t, 3 * 8 * 64> ticks{};
    for (int shift = 0; shift < 3; ++shift)
        for (int h = 0; h < 8; ++h)
            for (int x = 0; x < 8; ++x)
                for (int y = 0; y < 8; ++y) {
                    const int s = 1 << shift;
                    if ((x | y) & (s - 1)) continue;
                    int cx = x;
                    int cy = y;
                    for (int t = 1; t <= 8; ++t) {
                        cx += s * kHeadingDeltaColumn[h];
                        cy += s * kHeadingDeltaRow[h];
                        if (((cx | cy) & 7) == 0) {
                            ticks[static_cast<size_t>(((shift * 8 + h) * 8 + x) * 8 + y)] = static_cast<uint8_t>(t);
                            break;
                        }
                    }
                }
    return ticks;
}();

// Ticks before a coordinate v moving by d << shift (d is -1, 0 or 1) leaves the board's
// [-16, end): it reaches the far edge on the grid, but the near one a tick after it.
inline int ticksOnBoard(int v, int d, int shift, int end) {
    if (d > 0) return (end - v - 1) >> shift;
    if (d < 0) return (v + 16) >> shift;
    return kLongestCruise;
}

// A waiting car's motion phase runs on to 0 and stays there: the phase n ticks on.
inline int phaseRunDownAfter(int phase, int n) {
    if (phase == 0) return 0;
    if (static_cast<unsigned>(phase) < kAnimationPhases) return phase + n >= kAnimationPhases ? 0 : phase + n;
    for (; n > 0 && phase != 0; --n) phase = nextPhase(phase);
    return phase;
}
