// The placement search's table: one line per level, a summary per bank and for all banks.
#pragma once

#include <string>
#include <vector>

#include "tools/level_search.h"

// One level searched in both drive sides.
struct LevelDepthRow {
    std::string name;
    LevelDepth left, right;
    std::vector<std::string> winners;  // the first few winning placements in left drive
    bool onlySolution() const { return left.onlySolution() && right.onlySolution(); }
    bool carelessWins() const {
        return left.firstFreeWins || right.firstFreeWins || left.pointingWins || right.pointingWins;
    }
    uint64_t endless() const { return left.endless + right.endless; }
    unsigned mechanics() const { return left.mechanics & right.mechanics; }
};

struct BankDepth {
    std::string file;
    std::string name;
    std::vector<LevelDepthRow> levels;
};

std::string depthTable(const std::vector<BankDepth>& banks);
