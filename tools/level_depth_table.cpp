// The placement search's table as text.
#include "tools/level_depth_table.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>

namespace {

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

std::string format(const char* pattern, ...) {
    char line[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(line, sizeof line, pattern, args);
    va_end(args);
    return line;
}

std::string pair(uint64_t left, uint64_t right) {
    return std::to_string(left) + "/" + std::to_string(right);
}

const char* sides(bool left, bool right) { return left ? (right ? "both" : "left") : (right ? "right" : "no"); }

}  // namespace

std::string depthTable(const std::vector<BankDepth>& banks) {
    std::string out =
        "# Every placement of each level's arrows, played headless in both drive sides (left/right):\n"
        "# placements (each toolbar arrow left in the toolbar or on its own junction, arrows of one\n"
        "# direction and colours interchangeable), those won, gridlocked and never ending; whether the\n"
        "# stored solution is the only winner; whether a careless rule wins: first-free puts each arrow\n"
        "# on the first free junction a car of its colours stands on, straight-in on the first junction\n"
        "# from which it points straight into a car-port expecting one of its colours.\n";
    uint64_t placements = 0, runs = 0;
    int levels = 0, unique = 0, careless = 0, endless = 0;
    for (const BankDepth& bank : banks) {
        out += "\n" + std::filesystem::path(bank.file).filename().string() + "  " + bank.name + "\n";
        out += format("%5s %12s %9s %13s %11s %5s %10s %11s %7s  %s\n", "level", "placements", "won",
                      "gridlocked", "endless", "only", "first-free", "straight-in", "runs", "name");
        int bankUnique = 0, bankCareless = 0, bankEndless = 0;
        for (size_t i = 0; i < bank.levels.size(); ++i) {
            const LevelDepthRow& r = bank.levels[i];
            out += format("%5zu %12llu %9s %13s %11s %5s %10s %11s %7llu  %s\n", i,
                          static_cast<unsigned long long>(r.left.placements), pair(r.left.won, r.right.won).c_str(),
                          pair(r.left.gridlock, r.right.gridlock).c_str(), pair(r.left.endless, r.right.endless).c_str(),
                          r.onlySolution() ? "yes" : "no", sides(r.left.firstFreeWins, r.right.firstFreeWins),
                          sides(r.left.straightInWins, r.right.straightInWins),
                          static_cast<unsigned long long>(r.left.runs + r.right.runs), r.name.c_str());
            bankUnique += r.onlySolution();
            bankCareless += r.carelessWins();
            bankEndless += r.endless() > 0;
            placements += r.left.placements;
            runs += r.left.runs + r.right.runs;
        }
        out += format("      %zu levels: %d won only by the stored solution, %d won by a careless rule, %d with "
                      "a placement that never ends\n",
                      bank.levels.size(), bankUnique, bankCareless, bankEndless);
        levels += static_cast<int>(bank.levels.size());
        unique += bankUnique;
        careless += bankCareless;
        endless += bankEndless;
    }
    out += format("\nAll %d levels: %d won only by the stored solution, %d won by a careless rule, %d with a "
                  "placement that never ends; %llu placements, %llu runs played.\n",
                  levels, unique, careless, endless, static_cast<unsigned long long>(placements),
                  static_cast<unsigned long long>(runs));
    return out;
}
