// A level's stored solution run on a headless board: the check every built-in level passes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/level_text.h"

// Sets up the board arrays, the car pool and the lane table for headless runs, and frees them.
class HeadlessBoard {
public:
    explicit HeadlessBoard(const uint8_t* laneTable);
    ~HeadlessBoard();
    HeadlessBoard(const HeadlessBoard&) = delete;
    HeadlessBoard& operator=(const HeadlessBoard&) = delete;
};

// One puzzle run with the given arrows placed (their tiles in the stored orientation): won
// when every car sent was delivered to a car-port that expects it; lost at the first wrong
// delivery (the rule of levels rated 7 and up, and stricter than the others need), a gridlock
// or the time. *report says how far it got.
bool solutionWins(Level& level, const std::vector<SolutionArrow>& arrows, std::string* report);

// What is wrong with a bank's levels in the live drive side: each entry names a level that is
// not valid, is not won by its solution, or is won with one of its arrows left out.
std::vector<std::string> solutionFaults(LevelBank& bank, const std::vector<std::vector<SolutionArrow>>& solutions,
                                        const std::string& where);
