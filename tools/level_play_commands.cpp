// corvanel-tool level check|search: the solutions of level banks run headless and every
// placement of their arrows searched; also the whole of corvanel-level-search.
#include "tools/level_play_commands.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/level.h"
#include "tools/file_bytes.h"
#include "tools/level_depth_rows.h"
#include "tools/level_depth_table.h"
#include "tools/level_identities.h"
#include "tools/level_solution_run.h"

namespace {

// The arrows of a placement in left drive, where the tiles are those of the text.
std::string describe(const Level& level, const std::vector<PlacedArrow>& placed) {
    static const char* const kDirections[4] = {"east", "south", "west", "north"};
    std::string text;
    for (const PlacedArrow& p : placed) {
        const ArrowPiece& arrow = *level.arrows[p.arrow];
        text += (text.empty() ? "" : ", ") + std::string(arrow.direction <= 3 ? kDirections[arrow.direction] : "?") +
                " colours " + std::to_string(arrow.colourSet) + " on [" + std::to_string(p.tile % kBoardColumns) +
                ", " + std::to_string(p.tile / kBoardColumns) + "]";
    }
    return text.empty() ? "no arrows" : text;
}

int levelUsage() {
    std::fprintf(stderr, "usage: %s\n", kLevelPlayUsage);
    return 2;
}

bool readLaneTable(const char* command, const char* path, std::vector<uint8_t>* lanes) {
    if (readFileBytes(path, lanes) && lanes->size() == static_cast<size_t>(kLaneTableSize)) return true;
    std::fprintf(stderr, "level %s: %s: not a lane table\n", command, path);
    return false;
}

// Each level of the bank searched in both drive sides.
BankDepth searchBank(const char* file, BankSource& source) {
    LevelBank& bank = *source.bank;
    BankDepth depth{file, bank.name.text(), {}};
    for (int i = 0; i < bank.levelCount; ++i) depth.levels.push_back({bank.levels[i]->name.text(), {}, {}, {}});
    for (bool left : {true, false}) {
        setDriveSide(left, bank.levels, bank.levelCount);
        for (int i = 0; i < bank.levelCount; ++i) {
            LevelDepthRow& row = depth.levels[static_cast<size_t>(i)];
            (left ? row.left : row.right) = searchLevel(*bank.levels[i], source.solutions[static_cast<size_t>(i)]);
            if (left)
                for (const std::vector<PlacedArrow>& winner : row.left.winners)
                    row.winners.push_back(describe(*bank.levels[i], winner));
        }
    }
    setDriveSide(true, bank.levels, bank.levelCount);
    return depth;
}

}  // namespace

bool readBankSource(const std::string& path, BankSource* source) {
    std::vector<uint8_t> bytes;
    if (!readFileBytes(path, &bytes)) {
        std::fprintf(stderr, "level: %s: cannot be read\n", path.c_str());
        return false;
    }
    std::string error;
    if (!parseBankText(std::string(bytes.begin(), bytes.end()), path, source, &error)) {
        std::fprintf(stderr, "level: %s\n", error.c_str());
        return false;
    }
    return true;
}

namespace {

struct PlayArguments {
    bool solutionsOnly = false;
    bool identitiesOnly = false;  // no lane table then
    const char* out = nullptr;
    const char* rows = nullptr;
    const char* lanes = nullptr;
    std::vector<const char*> sources;
};

bool parsePlayArguments(int argc, char** argv, bool check, PlayArguments* a) {
    for (int i = 1; i < argc; ++i) {
        if (check && std::strcmp(argv[i], "--solutions") == 0) a->solutionsOnly = true;
        else if (check && std::strcmp(argv[i], "--identities") == 0) a->identitiesOnly = true;
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) a->out = argv[++i];
        else if (std::strcmp(argv[i], "--rows") == 0 && i + 1 < argc) a->rows = argv[++i];
        else if (argv[i][0] == '-') return false;
        else if (!a->lanes && !a->identitiesOnly) a->lanes = argv[i];
        else a->sources.push_back(argv[i]);
    }
    if (a->identitiesOnly) return !a->sources.empty() && !a->solutionsOnly && !a->out && !a->rows;
    return a->lanes && !a->sources.empty() && !(a->solutionsOnly && (a->out || a->rows));
}

bool writeText(const char* out, const std::string& text) {
    if (!out) {
        std::fputs(text.c_str(), stdout);
        return true;
    }
    if (writeFileBytes(out, reinterpret_cast<const uint8_t*>(text.data()), text.size())) return true;
    std::fprintf(stderr, "level: %s: cannot be written\n", out);
    return false;
}

// The table to FILE (or the output when there is neither FILE nor a rows file), the rows to theirs.
bool writeResults(const PlayArguments& a, const std::vector<BankDepth>& banks) {
    if ((a.out || !a.rows) && !writeText(a.out, depthTable(banks))) return false;
    return !a.rows || writeText(a.rows, depthRows(banks));
}

std::vector<std::string> depthFaults(const BankDepth& depth) {
    std::vector<std::string> faults;
    for (size_t k = 0; k < depth.levels.size(); ++k) {
        const LevelDepthRow& row = depth.levels[k];
        const std::string name = depth.file + " level " + std::to_string(k);
        if (!row.onlySolution()) {
            faults.push_back(name + ": the stored solution is not the only winning placement (" +
                             std::to_string(row.left.won) + " win in left drive, " + std::to_string(row.right.won) +
                             " in right drive)");
            for (const std::string& winner : row.winners) faults.back() += "\n    won by " + winner;
        }
        if (row.endless() > 0)
            faults.push_back(name + ": " + std::to_string(row.left.endless) + " placements in left drive and " +
                             std::to_string(row.right.endless) + " in right drive never end");
    }
    return faults;
}

}  // namespace

// "level check [--solutions] LANES SRC.toml... [--out FILE] [--rows FILE]": no two levels of the
// banks with one identity; every level valid and won by its solution in both drive sides, and
// not won with any one solution arrow left out; unless --solutions (the timed bank, whose
// arrows go down while the cars drive), also won by no other placement and without a placement
// whose run never ends, the search's table written to FILE (its rows, for "level table", to the
// rows file). "level check --identities SRC.toml...": the identities alone. One line per fault.
int levelCheck(int argc, char** argv) {
    PlayArguments a;
    if (!parsePlayArguments(argc, argv, true, &a)) return levelUsage();
    std::vector<uint8_t> lanes;
    if (!a.identitiesOnly && !readLaneTable("check", a.lanes, &lanes)) return 1;
    std::optional<HeadlessBoard> board;
    if (!a.identitiesOnly) board.emplace(lanes.data());
    std::vector<BankSource> sources(a.sources.size());
    std::vector<IdentifiedBank> identified;
    for (size_t k = 0; k < sources.size(); ++k) {
        if (!readBankSource(a.sources[k], &sources[k])) return 1;
        identified.push_back({a.sources[k], sources[k].bank.get()});
    }
    int failed = 0;
    auto fault = [&](const std::string& text) {
        std::printf("%s\n", text.c_str());
        ++failed;
    };
    for (const std::string& f : identityFaults(identified)) fault(f);
    if (a.identitiesOnly) return failed == 0 ? 0 : 1;
    std::vector<BankDepth> banks;
    for (size_t k = 0; k < sources.size(); ++k) {
        const char* file = a.sources[k];
        BankSource& source = sources[k];
        LevelBank& bank = *source.bank;
        for (bool left : {true, false}) {
            setDriveSide(left, bank.levels, bank.levelCount);
            for (const std::string& f : solutionFaults(bank, source.solutions, file)) fault(f);
        }
        setDriveSide(true, bank.levels, bank.levelCount);
        if (a.solutionsOnly) continue;
        banks.push_back(searchBank(file, source));
        for (const std::string& f : depthFaults(banks.back())) fault(f);
    }
    if ((a.out || a.rows) && !writeResults(a, banks)) return 1;
    return failed == 0 ? 0 : 1;
}

// "level search LANES SRC.toml... [--out FILE] [--rows FILE]": the table of every placement of
// every level.
int levelSearch(int argc, char** argv) {
    PlayArguments a;
    if (!parsePlayArguments(argc, argv, false, &a)) return levelUsage();
    std::vector<uint8_t> lanes;
    if (!readLaneTable("search", a.lanes, &lanes)) return 1;
    HeadlessBoard board(lanes.data());
    std::vector<BankDepth> banks;
    for (const char* file : a.sources) {
        BankSource source;
        if (!readBankSource(file, &source)) return 1;
        banks.push_back(searchBank(file, source));
    }
    return writeResults(a, banks) ? 0 : 1;
}

// "level table ROWS... [--out FILE]": the table of banks searched apart, from their rows.
int levelTable(int argc, char** argv) {
    const char* out = nullptr;
    std::vector<BankDepth> banks;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
            continue;
        }
        std::vector<uint8_t> bytes;
        if (argv[i][0] == '-') return levelUsage();
        if (!readFileBytes(argv[i], &bytes) || !parseDepthRows(std::string(bytes.begin(), bytes.end()), &banks)) {
            std::fprintf(stderr, "level table: %s: not the rows of a search\n", argv[i]);
            return 1;
        }
    }
    if (banks.empty()) return levelUsage();
    return writeText(out, depthTable(banks)) ? 0 : 1;
}
