// The placement search's table as text.
#include "tools/level_depth_table.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>

#include "tools/level_mechanics.h"

namespace {

// The attribute lets the compiler check the arguments against the pattern.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// vsnprintf cuts a line longer than 511 characters to fit the buffer.
std::string format(const char* pattern, ...) {
    char line[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(line, sizeof line, pattern, args);
    va_end(args);
    return line;
}

// For example, pair(3, 5) gives "3/5".
std::string pair(uint64_t left, uint64_t right) {
    return std::to_string(left) + "/" + std::to_string(right);
}

// The drive sides a careless rule wins in: sides(true, false) gives "left", and neither side gives
// "no".
const char* sides(bool left, bool right) { return left ? (right ? "both" : "left") : (right ? "right" : "no"); }

// The levels that use each mechanic, and those that use at least one.
struct MechanicCount {
    // levels counts every add, usingOne the masks with any bit set, and each[i] the masks with bit
    // i set. add(0b101) raises levels, usingOne, each[0] and each[2].
    int levels = 0, usingOne = 0;
    int each[Mechanic::kCount] = {};
    void add(unsigned mechanics) {
        ++levels;
        usingOne += mechanics != 0;
        for (int i = 0; i < Mechanic::kCount; ++i) each[i] += (mechanics >> i) & 1;
    }
    // For example "2 of 4 levels use a mechanic; empty 1, spare 0, ...", in the order of
    // kMechanicWords.
    std::string text() const {
        std::string out = std::to_string(usingOne) + " of " + std::to_string(levels) + " levels use a mechanic;";
        for (int i = 0; i < Mechanic::kCount; ++i)
            out += std::string(i ? "," : "") + " " + kMechanicWords[i] + " " + std::to_string(each[i]);
        return out;
    }
};

// NN of a file named bank-NN.toml; -1 for another name.
int bankNumber(const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    int number = -1;
    char rest[8] = {};
    // Both the number and up to seven following characters must be read, and those characters must
    // be exactly ".toml". "dir/bank-03.toml" gives 3, while "bank-03.toml.bak" reads ".toml.b" and
    // gives -1.
    return std::sscanf(name.c_str(), "bank-%d%7s", &number, rest) == 2 && std::string(rest) == ".toml" ? number : -1;
}

// A file without a bank-NN.toml name gives -1, so its levels never count as later banks.
constexpr int kFirstMechanicsBank = 3;  // the banks before it teach the arrows themselves

}  // namespace

// After the header, each bank gets a title, a column heading, one row per level and two summary
// lines, and the totals across all banks follow at the end.
std::string depthTable(const std::vector<BankDepth>& banks) {
    std::string out =
        "# Every placement of each level's arrows, played headless in both drive sides (left/right):\n"
        "# placements (each toolbar arrow left in the toolbar or on its own junction, arrows of one\n"
        "# direction and colours interchangeable), those won, gridlocked and never ending; whether the\n"
        "# stored solution is the only winner; whether a careless rule wins: first-free puts each arrow\n"
        "# on the first free junction a car of its colours stands on, pointing on the first free\n"
        "# junction from which the road in its direction, followed through straights and bends, ends\n"
        "# at a car-port expecting the arrow's own colour alone, else at one expecting one of its\n"
        "# colours; the mechanics the stored solution's run uses\n"
        "# in both drive sides: empty (a junction without arrow whose\n"
        "# alternation sends the cars that enter it by one side out by two), spare (an arrow left in the\n"
        "# toolbar), loop (a car comes back into a tile by another side than it left by), zip (a car-port\n"
        "# receives the cars of two senders, or a junction without arrow sends the cars of two senders\n"
        "# that enter it by one side out by two), twoside (a spray-shop paints on both sides), sendrecv\n"
        "# (a car-port sends and receives), tile16 (cars pass a tile 16-20).\n";
    // placements adds only the left drive side; runs adds both sides.
    uint64_t placements = 0, runs = 0;
    int levels = 0, unique = 0, careless = 0, endless = 0;
    // Gathers the levels of every file numbered kFirstMechanicsBank or more, whatever the order of
    // the banks.
    MechanicCount laterBanks;
    for (const BankDepth& bank : banks) {
        out += "\n" + std::filesystem::path(bank.file).filename().string() + "  " + bank.name + "\n";
        out += format("%5s %12s %9s %13s %11s %5s %10s %11s %7s  %-20s  %s\n", "level", "placements", "won",
                      "gridlocked", "endless", "only", "first-free", "pointing", "runs", "name", "mechanics");
        int bankUnique = 0, bankCareless = 0, bankEndless = 0;
        MechanicCount bankMechanics;
        for (size_t i = 0; i < bank.levels.size(); ++i) {
            const LevelDepthRow& r = bank.levels[i];
            // The level number counts from 0 within its bank. The placements column shows the left
            // side only, and won, gridlocked and endless show left/right. "only" needs both sides,
            // and the mechanics are those seen in both.
            out += format("%5zu %12llu %9s %13s %11s %5s %10s %11s %7llu  %-20s  %s\n", i,
                          static_cast<unsigned long long>(r.left.placements), pair(r.left.won, r.right.won).c_str(),
                          pair(r.left.gridlock, r.right.gridlock).c_str(), pair(r.left.endless, r.right.endless).c_str(),
                          r.onlySolution() ? "yes" : "no", sides(r.left.firstFreeWins, r.right.firstFreeWins),
                          sides(r.left.pointingWins, r.right.pointingWins),
                          static_cast<unsigned long long>(r.left.runs + r.right.runs), r.name.c_str(),
                          mechanicWords(r.mechanics()).c_str());
            bankMechanics.add(r.mechanics());
            if (bankNumber(bank.file) >= kFirstMechanicsBank) laterBanks.add(r.mechanics());
            bankUnique += r.onlySolution();
            bankCareless += r.carelessWins();
            // Counts a level once when either side has a placement that never ends.
            bankEndless += r.endless() > 0;
            placements += r.left.placements;
            runs += r.left.runs + r.right.runs;
        }
        out += format("      %zu levels: %d won only by the stored solution, %d won by a careless rule, %d with "
                      "a placement that never ends\n",
                      bank.levels.size(), bankUnique, bankCareless, bankEndless);
        out += "      " + bankMechanics.text() + "\n";
        levels += static_cast<int>(bank.levels.size());
        unique += bankUnique;
        careless += bankCareless;
        endless += bankEndless;
    }
    out += format("\nAll %d levels: %d won only by the stored solution, %d won by a careless rule, %d with a "
                  "placement that never ends; %llu placements, %llu runs played.\n",
                  levels, unique, careless, endless, static_cast<unsigned long long>(placements),
                  static_cast<unsigned long long>(runs));
    // The "Banks 3 on" line appears only when some level came from such a file.
    if (laterBanks.levels > 0)
        out += format("Banks %d on: %s\n", kFirstMechanicsBank, laterBanks.text().c_str());
    return out;
}
