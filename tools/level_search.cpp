// The placement search. A run's outcome depends only on the arrows of the junctions its cars
// stood on, so the placements form a tree: a run with the open junctions empty tells which
// open junction a car reaches first, and every other arrow there starts a branch of its own.
// Each leaf is one run and stands for every way of filling the junctions no car reached.
#include "tools/level_search.h"

#include <array>
#include <bit>
#include <iterator>
#include <map>
#include <utility>

#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "tools/level_mechanics.h"
#include "tools/level_solution_run.h"

namespace {

constexpr int kStrictRating = 7;  // from this rating the first wrong delivery loses
constexpr int kOpen = -1;
constexpr int kEmpty = 0;  // else 1 + the arrow kind
constexpr size_t kWinnersKept = 4;

struct ArrowKinds {
    std::vector<std::vector<int>> arrowsOf;  // the level's arrow indices by kind
    std::vector<int> kindOf;                 // by arrow index
};

ArrowKinds arrowKinds(const Level& level) {
    ArrowKinds kinds;
    std::map<std::pair<int, int>, int> index;
    for (int i = 0; i < level.arrowCount; ++i) {
        const ArrowPiece& a = *level.arrows[i];
        const auto key = std::make_pair(static_cast<int>(a.direction), a.colourSet);
        auto [it, added] = index.emplace(key, static_cast<int>(kinds.arrowsOf.size()));
        if (added) kinds.arrowsOf.emplace_back();
        kinds.arrowsOf[static_cast<size_t>(it->second)].push_back(i);
        kinds.kindOf.push_back(it->second);
    }
    return kinds;
}

uint64_t choose(int n, int k) {
    uint64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
    return r;
}

// The ways to put some of the remaining arrows on n empty tiles, one a tile.
uint64_t fillings(int n, const std::vector<int>& remaining, size_t kind = 0) {
    if (kind == remaining.size() || n == 0) return 1;
    uint64_t total = 0;
    for (int k = 0; k <= remaining[kind] && k <= n; ++k) total += choose(n, k) * fillings(n - k, remaining, kind + 1);
    return total;
}

class Search {
public:
    Search(Level& level, const ArrowKinds& kinds) : level_(level), kinds_(kinds), run_(level, level.rating >= kStrictRating) {
        assigned_.fill(kEmpty);
        for (int t = 0; t < kTileCount; ++t)
            if (takesArrow(level.tiles[t])) {
                assigned_[static_cast<size_t>(t)] = kOpen;
                ++open_;
            }
        for (const std::vector<int>& arrows : kinds.arrowsOf) remaining_.push_back(static_cast<int>(arrows.size()));
    }

    void run(LevelDepth* depth) {
        depth_ = depth;
        const RunSave start = run_.save();
        explore(start);
        releaseAllCars();
    }

private:
    std::vector<PlacedArrow> placement() const {
        std::vector<PlacedArrow> placed;
        std::vector<size_t> used(kinds_.arrowsOf.size(), 0);
        for (int t = 0; t < kTileCount; ++t) {
            const int v = assigned_[static_cast<size_t>(t)];
            if (v <= kEmpty) continue;
            const size_t kind = static_cast<size_t>(v - 1);
            placed.push_back({kinds_.arrowsOf[kind][used[kind]++], t});
        }
        return placed;
    }

    void placeAssigned() {
        for (const PlacedArrow& p : placement()) run_.place(p);
    }

    // Plays on from the save with the open junctions empty; then each open junction the cars
    // reached, in turn, takes each arrow left while those reached before it stay empty.
    void explore(const RunSave& start) {
        run_.restore(start);
        placeAssigned();
        TileSet open;
        for (int t = 0; t < kTileCount; ++t) open[static_cast<size_t>(t)] = assigned_[static_cast<size_t>(t)] == kOpen;
        std::vector<RunSave> saves;
        const RunRecord record = run_.play(open, &saves);
        ++depth_->runs;
        const uint64_t count = fillings(open_ - static_cast<int>(record.openReached.size()), remaining_);
        switch (record.end) {
            case RunEnd::Won:
                depth_->won += count;
                if (depth_->winners.size() < kWinnersKept) depth_->winners.push_back(placement());
                break;
            case RunEnd::WrongDelivery: depth_->wrongDelivery += count; break;
            case RunEnd::Gridlock: depth_->gridlock += count; break;
            case RunEnd::Endless: depth_->endless += count; break;
        }
        depth_->placements += count;
        const int openBefore = open_;
        for (const auto& [tile, saved] : record.openReached) {
            --open_;
            for (size_t kind = 0; kind < remaining_.size(); ++kind) {
                if (remaining_[kind] == 0) continue;
                --remaining_[kind];
                assigned_[static_cast<size_t>(tile)] = static_cast<int>(kind) + 1;
                explore(saved >= 0 ? saves[static_cast<size_t>(saved)] : start);
                assigned_[static_cast<size_t>(tile)] = kOpen;
                ++remaining_[kind];
            }
            assigned_[static_cast<size_t>(tile)] = kEmpty;
        }
        for (const auto& reached : record.openReached) assigned_[static_cast<size_t>(reached.first)] = kOpen;
        open_ = openBefore;
    }

    Level& level_;
    const ArrowKinds& kinds_;
    PuzzleRun run_;
    std::array<int, kTileCount> assigned_{};
    int open_ = 0;
    std::vector<int> remaining_;
    LevelDepth* depth_ = nullptr;
};

bool isFree(const std::vector<PlacedArrow>& placed, int tile) {
    for (const PlacedArrow& p : placed)
        if (p.tile == tile) return false;
    return true;
}

// The colours 1..7 a car-port expects, as bits 1 << colour (grey, which every arrow steers,
// left out).
unsigned expectedColours(const CarPort& port) {
    unsigned colours = 0;
    for (int k = 0; k < port.receiveLength; ++k) colours |= 1u << sequenceElement(port.receiveColours, k);
    return colours & ~1u;
}

// The car-port expects the arrow's own colour alone (exact), or one of the colours it steers.
bool expectsColoursOf(const CarPort& port, const ArrowPiece& arrow, bool exact) {
    const unsigned expected = expectedColours(port);
    if (exact) return arrow.colourSet >= 1 && arrow.colourSet <= 7 && expected == 1u << arrow.colourSet;
    for (int colour = 1; colour <= 7; ++colour)
        if ((expected >> colour & 1) && arrow.admitsColour(colour)) return true;
    return false;
}

// The sides a road tile joins, for the straights and bends (the tiles with a single way on);
// 0 for the others. Their shapes are mirrored east-west when cars keep right.
unsigned roadSides(TileCode code) {
    constexpr unsigned kEast = 1u << Direction::East, kSouth = 1u << Direction::South;
    constexpr unsigned kWest = 1u << Direction::West, kNorth = 1u << Direction::North;
    static constexpr unsigned kStored[] = {0, kNorth | kSouth, kEast | kWest, kNorth | kEast,
                                           kNorth | kWest, kSouth | kEast, kSouth | kWest};
    if (code >= std::size(kStored)) return 0;
    const unsigned sides = kStored[code];
    if (isDriveOnLeft()) return sides;
    return (sides & (kNorth | kSouth)) | (sides & kEast ? kWest : 0) | (sides & kWest ? kEast : 0);
}

// The car-port at which the road leaving the junction in the direction ends, followed through
// the straights and bends; null when it stops at a junction or at any other piece first.
const CarPort* carPortAhead(const Level& level, int tile, int direction) {
    static constexpr int kDx[4] = {1, 0, -1, 0};
    static constexpr int kDy[4] = {0, 1, 0, -1};
    if (direction < 0 || direction > Direction::North) return nullptr;
    int x = tile % kBoardColumns, y = tile / kBoardColumns;
    for (int step = 0; step < kTileCount; ++step) {
        x += kDx[direction];
        y += kDy[direction];
        if (x < 0 || x >= kBoardColumns || y < 0 || y >= kBoardRows) return nullptr;
        for (int i = 0; i < level.carPortCount; ++i)
            if (level.carPorts[i]->tileX == x && level.carPorts[i]->tileY == y) return level.carPorts[i];
        const unsigned entry = 1u << ((direction + 2) % 4);
        const unsigned sides = roadSides(level.tiles[y * kBoardColumns + x]);
        if (!(sides & entry)) return nullptr;
        direction = std::countr_zero(sides & ~entry);
    }
    return nullptr;
}

// Each arrow in toolbar order on the first free junction a car of its colours stands on, in
// a run with the arrows placed before it.
std::vector<PlacedArrow> firstFreePlacement(Level& level) {
    std::vector<PlacedArrow> placed;
    for (int i = 0; i < level.arrowCount; ++i) {
        const RunRecord run = playPlacement(level, placed, false, true);
        for (const auto& [tile, colour] : run.colourStands)
            if (level.arrows[i]->admitsColour(colour) && isFree(placed, tile)) {
                placed.push_back({i, tile});
                break;
            }
    }
    return placed;
}

}  // namespace

std::vector<PlacedArrow> pointingPlacement(const Level& level) {
    std::vector<PlacedArrow> placed;
    for (int i = 0; i < level.arrowCount; ++i) {
        const ArrowPiece& arrow = *level.arrows[i];
        bool done = false;
        for (bool exact : {true, false})
            for (int tile = 0; tile < kTileCount && !done; ++tile) {
                const CarPort* port = carPortAhead(level, tile, arrow.direction);
                if (takesArrow(level.tiles[tile]) && isFree(placed, tile) && port && expectsColoursOf(*port, arrow, exact)) {
                    placed.push_back({i, tile});
                    done = true;
                }
            }
    }
    return placed;
}

LevelDepth searchLevel(Level& level, const std::vector<SolutionArrow>& solution) {
    LevelDepth depth;
    const ArrowKinds kinds = arrowKinds(level);
    Search(level, kinds).run(&depth);
    const bool strict = level.rating >= kStrictRating;
    depth.solutionWins = solutionWins(level, solution, nullptr);
    depth.mechanics = solutionMechanics(level, solution);
    depth.firstFreeWins = playPlacement(level, firstFreePlacement(level), strict).end == RunEnd::Won;
    depth.pointingWins = playPlacement(level, pointingPlacement(level), strict).end == RunEnd::Won;
    return depth;
}
