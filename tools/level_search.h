// Every placement of a level's arrows played headless: how many win, gridlock or never end,
// and whether two careless ways of placing them win.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/level_solution_run.h"
#include "tools/level_text.h"

// What the placements of one level do in the live drive side. A placement leaves each arrow
// of the toolbar there or puts it on a tile that takes an arrow, one arrow a tile; arrows of
// the same direction and colours are interchangeable, so placements that differ only by
// which of them lies where are one.
struct LevelDepth {
    uint64_t placements = 0;
    uint64_t won = 0;
    uint64_t wrongDelivery = 0;
    uint64_t gridlock = 0;
    uint64_t endless = 0;
    uint64_t runs = 0;           // runs played; the others were known from a run before
    std::vector<std::vector<PlacedArrow>> winners;  // the first few, on live tiles; junctions no car reached stay empty
    bool solutionWins = false;
    unsigned mechanics = 0;      // Mechanic bits of the solution's run
    bool firstFreeWins = false;  // each arrow on the first free junction a car of its colours stands on
    bool pointingWins = false;   // each arrow on the first free junction from which it points,
                                 // along the road, at a car-port that expects its colour
    bool onlySolution() const { return solutionWins && won == 1; }
};

// Plays the current level of the live drive side (board and lane table set up by a
// HeadlessBoard); the solution is in the stored orientation.
LevelDepth searchLevel(Level& level, const std::vector<SolutionArrow>& solution);

// The careless rule of pointing (live drive side): each arrow in toolbar order on the first
// free junction, in tile order, from which the road in its direction ends at a car-port that
// expects the arrow's own colour alone; failing that, on the first from which it ends at one
// that expects one of the colours the arrow steers; else it stays in the toolbar. The road is
// followed through the straights and bends, and stops at a junction or any other piece.
std::vector<PlacedArrow> pointingPlacement(const Level& level);
