// The kinds of thought a level asks for, seen in its stored solution's run.
#pragma once

#include <vector>

#include "tools/level_text.h"

// Bits of a level's mechanics, in the order of their words.
namespace Mechanic {
inline constexpr unsigned Empty = 1u << 0;     // an empty junction whose alternation splits a stream
inline constexpr unsigned Spare = 1u << 1;     // an arrow that stays in the toolbar
inline constexpr unsigned Loop = 1u << 2;      // a car goes round a loop
inline constexpr unsigned Zip = 1u << 3;       // two senders' cars at one receiver, or joined and split by an alternation
inline constexpr unsigned TwoSide = 1u << 4;   // a spray-shop paints on both sides
inline constexpr unsigned SendRecv = 1u << 5;  // a car-port sends and receives
inline constexpr unsigned Tile16 = 1u << 6;    // cars pass a mini-roundabout or a three-arm piece
inline constexpr int kCount = 7;
}  // namespace Mechanic

extern const char* const kMechanicWords[Mechanic::kCount];

// The mechanics of the current level's solution run in the live drive side (board and lane
// table set up by a HeadlessBoard); none when the solution does not win.
unsigned solutionMechanics(Level& level, const std::vector<SolutionArrow>& solution);

// The words of the mechanics, joined by commas; "-" for none.
std::string mechanicWords(unsigned mechanics);
