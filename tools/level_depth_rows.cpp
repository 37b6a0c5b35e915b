// One line per bank ("bank", its file and name) and per level ("level", the numbers of each
// drive side, its name); fields split by tabs.
#include "tools/level_depth_rows.h"

#include <sstream>

namespace {

// Numbers per drive side. A level line holds "level", ten numbers for left, ten for right, and the
// name: 2 + 2 * 10 = 22 fields, the count parseDepthRows demands.
constexpr int kSideFields = 10;

// Every field, the last one too, is followed by a tab, so the name comes straight after the right
// side. The three flags are written as 0 or 1.
void writeSide(std::ostringstream& out, const LevelDepth& d) {
    out << d.placements << '\t' << d.won << '\t' << d.wrongDelivery << '\t' << d.gridlock << '\t' << d.endless
        << '\t' << d.runs << '\t' << d.solutionWins << '\t' << d.firstFreeWins << '\t' << d.pointingWins << '\t'
        << d.mechanics << '\t';
}

// Ten numbers separated by whitespace; a missing or non-numeric one fails. Members not in the rows
// are reset to LevelDepth's defaults, and any nonzero flag value reads as true.
bool readSide(std::istringstream& in, LevelDepth* d) {
    uint64_t v[kSideFields];
    for (uint64_t& x : v)
        if (!(in >> x)) return false;
    *d = LevelDepth{};
    d->placements = v[0];
    d->won = v[1];
    d->wrongDelivery = v[2];
    d->gridlock = v[3];
    d->endless = v[4];
    d->runs = v[5];
    d->solutionWins = v[6] != 0;
    d->firstFreeWins = v[7] != 0;
    d->pointingWins = v[8] != 0;
    d->mechanics = static_cast<unsigned>(v[9]);
    return true;
}

// Splits at every tab without trimming, so there is always at least one field. An empty line gives
// one empty field, and two tabs in a row give an empty field between them.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line)
        if (c == '\t') out.emplace_back();
        else out.back() += c;
    return out;
}

}  // namespace

std::string depthRows(const std::vector<BankDepth>& banks) {
    std::ostringstream out;
    for (const BankDepth& bank : banks) {
        out << "bank\t" << bank.file << '\t' << bank.name << '\n';
        for (const LevelDepthRow& row : bank.levels) {
            out << "level\t";
            writeSide(out, row.left);
            writeSide(out, row.right);
            out << row.name << '\n';
        }
    }
    return out.str();
}

// Fails on a level line before any bank line, and on any other kind of line or field count, an
// empty line included. Banks appended before the failure stay in *banks. The name is the last
// field and may hold spaces but not tabs.
bool parseDepthRows(const std::string& text, std::vector<BankDepth>* banks) {
    std::istringstream lines(text);
    std::string line;
    bool inBank = false;
    while (std::getline(lines, line)) {
        const std::vector<std::string> f = fields(line);
        if (f[0] == "bank" && f.size() == 3) {
            banks->push_back({f[1], f[2], {}});
            inBank = true;
            continue;
        }
        if (f[0] != "level" || !inBank || f.size() != 2 + 2 * kSideFields) return false;
        std::string numbers;
        // The numeric fields, without the name, are joined again with spaces for readSide's >>.
        for (size_t i = 1; i + 1 < f.size(); ++i) numbers += f[i] + ' ';
        std::istringstream in(numbers);
        LevelDepthRow row{f.back(), {}, {}, {}};
        if (!readSide(in, &row.left) || !readSide(in, &row.right)) return false;
        banks->back().levels.push_back(row);
    }
    return true;
}
