// Headless runs of placed arrows, stepped as the puzzle run steps the board.
#include "tools/level_solution_run.h"

#include <algorithm>
#include <bitset>

#include "core/crt_random.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/game_mode.h"
#include "model/level.h"
#include "model/spray_shop.h"

namespace {

// Each step advances the ports, the spray shops and the cars by 16 ms of game time.
constexpr int kStepMs = 16;
// 12000 steps x 16 ms = 192 s. A run that reaches the cap leaves play without setting the record's
// end.
constexpr int kCapTicks = 12000;  // 192 s of game time: far beyond any run whose cars find their ports
// If there are cars but none of them moves for 3000 ms, the run ends in gridlock. That takes 188
// still steps, since 187 x 16 = 2992.
constexpr int kGridlockMs = 3000;

// Sub-cells are 16 units wide with their centres at 8: x = 24 is a centre, and x = 26 is not.
bool atSubCellCentre(IntPoint p) { return (p.x & 15) == 8 && (p.y & 15) == 8; }

// A tile side holds four lane cells, so lane cell (9, 5) lies on tile column 2, row 1.
int tileOfCell(int col, int row) { return (row >> 2) * kBoardColumns + (col >> 2); }

// Values of the destinations_ entries: kUnknown until the cell is walked, kUndecided when no
// single car-port is certain, and otherwise the port's index.
constexpr int16_t kUnknown = -2;
constexpr int16_t kUndecided = -1;

// Whether the roads hold a loop: two neighbouring tiles are joined where lanes cross their
// common edge, and a join between tiles already connected closes a loop.
bool roadsHoldALoop() {
    // Union-find over the tiles, with path halving. Each tile is joined only to its east and south
    // neighbours, so every shared edge is looked at once.
    int parent[kTileCount];
    for (int t = 0; t < kTileCount; ++t) parent[t] = t;
    auto root = [&](int t) {
        while (parent[t] != t) t = parent[t] = parent[parent[t]];
        return t;
    };
    // Two cells count as joined when both hold any lane at all; the directions of the lanes are
    // not compared.
    auto joined = [](int cellA, int cellB) { return gLaneMap[cellA] != 0 && gLaneMap[cellB] != 0; };
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            const int t = r * kBoardColumns + c;
            bool east = false, south = false;
            for (int i = 0; i < kSubCellsPerTile; ++i) {
                if (c + 1 < kBoardColumns)
                    east |= joined(laneCellIndex(4 * c + 3, 4 * r + i), laneCellIndex(4 * c + 4, 4 * r + i));
                if (r + 1 < kBoardRows)
                    south |= joined(laneCellIndex(4 * c + i, 4 * r + 3), laneCellIndex(4 * c + i, 4 * r + 4));
            }
            for (int other : {east ? t + 1 : -1, south ? t + kBoardColumns : -1}) {
                if (other < 0) continue;
                if (root(t) == root(other)) return true;
                parent[root(t)] = root(other);
            }
        }
    return false;
}

bool carsLeftToSend() {
    for (int i = 0; i < gCarPortCount; ++i)
        if (gCarPorts[i]->carsLeftToSend > 0 && gCarPorts[i]->sendLength > 0) return true;
    return false;
}

// The pool's records lie in one array; its first record is the lowest of them.
Car* carPool() {
    Car* first = nullptr;
    for (Car* lists : {gFreeCars, gActiveCars})
        for (Car* car = lists; car; car = car->next)
            if (!first || car < first) first = car;
    return first;
}

}  // namespace

HeadlessBoard::HeadlessBoard(const uint8_t* laneTable) {
    // The globals are reset before the pool and board are allocated and the lane table is
    // installed; the destructor frees both and puts the state back to FrontEnd.
    resetPlayfieldGlobals();
    allocateCarPool();
    allocateBoard();
    installLaneTable(laneTable);
    gGameState = GameState::Running;
    gTimedMode = false;
}

HeadlessBoard::~HeadlessBoard() {
    freeCarPool();
    freeBoard();
    gGameState = GameState::FrontEnd;
}

// The tile codes from the first T-junction through the crossroads, both included, are the tiles
// that take an arrow.
bool takesArrow(TileCode code) { return code >= kTileFirstTJunction && code <= kTileCrossroads; }

PuzzleRun::PuzzleRun(Level& level, bool strict, bool whole) : level_(level) {
    releaseAllCars();
    // With a fixed seed, every run of the same placement plays out alike.
    crtSrand(1);
    setCurrentLevel(&level, true);
    countCarsToSend();
    pool_ = carPool();
    // Unless the whole run is wanted, a strict level, or one whose roads hold no loop, ends at the
    // first wrong delivery or doomed car. Otherwise a misdelivery ends the run only once every car
    // has arrived.
    decidedAtFirstWrong_ = !whole && (strict || !roadsHoldALoop());
    destinations_.assign(kLaneCellCount * 8, kUnknown);
}

// The car-port whose closed end a car reaches from the centre of the sub-cell, arriving there
// with the heading, when no junction, spray-shop or random turn lies on its way; else
// kUndecided.
int PuzzleRun::destination(int cell, int heading) {
    int16_t& known = destinations_[static_cast<size_t>(cell * 8 + heading)];
    if (known != kUnknown) return known;
    // The entry is marked before the walk, so every early return below leaves kUndecided cached.
    known = kUndecided;
    int c = cell, h = heading;
    // The walk is bounded by the cell count, so a lane loop with no port on it gives kUndecided.
    for (int steps = 0; steps < kLaneCellCount; ++steps) {
        const int col = c % kLaneColumns, row = c / kLaneColumns;
        const int tile = tileOfCell(col, row);
        // The walk stops at any tile that takes an arrow, and at a spray-shop.
        if (takesArrow(gTileCodes[tile])) return known;
        const LevelObjectHeader* object = gObjectGrid[tile];
        if (object && object->kind == ObjectKind::SprayShop) return known;
        // These are the lanes leaving the cell straight on or one heading step to either side;
        // headings count from 0 to 7.
        const unsigned mask = gLaneMap[c] & (headingBit(h) | 1u << ((h - 1) & 7) | 1u << ((h + 1) & 7));
        // With no way on from a car-port tile, the car has reached the port's closed end; the
        // port's index is found by comparing pointers.
        if (mask == 0 && object && object->kind == ObjectKind::CarPort) {  // its closed end
            for (int i = 0; i < gCarPortCount; ++i)
                if (gCarPorts[i] == object) known = static_cast<int16_t>(i);
            return known;
        }
        const int aheadCol = col + kHeadingDeltaColumn[h], aheadRow = row + kHeadingDeltaRow[h];
        // Straight on wins when the cell ahead carries the same heading. Otherwise a single way on
        // is taken, and two or more ways, or none, leave the result undecided.
        if ((mask & headingBit(h)) && laneCellInGrid(aheadCol, aheadRow) &&
            (gLaneMap[laneCellIndex(aheadCol, aheadRow)] & headingBit(h))) {
        } else if (mask != 0 && (mask & (mask - 1)) == 0) {
            h = __builtin_ctz(mask);
        } else {
            return known;
        }
        const int nextCol = col + kHeadingDeltaColumn[h], nextRow = row + kHeadingDeltaRow[h];
        if (!laneCellInGrid(nextCol, nextRow)) return known;
        c = laneCellIndex(nextCol, nextRow);
    }
    return known;
}

// A car bound for a car-port that will never again expect its colour.
bool PuzzleRun::doomed(const Car& car) {
    if (!isHeading(car.heading) || car.targetCol < 0 || !laneCellInGrid(car.targetCol, car.targetRow)) return false;
    const int port = destination(laneCellIndex(car.targetCol, car.targetRow), car.heading);
    if (port < 0) return false;
    const CarPort& p = *gCarPorts[port];
    // Only the colours from receiveIndex onward are still expected; a car whose colour is none of
    // them can only misdeliver.
    for (int k = p.receiveIndex; k < p.receiveLength; ++k)
        if (sequenceElement(p.receiveColours, k) == car.colour) return false;
    return true;
}

void PuzzleRun::place(const PlacedArrow& p) {
    ArrowPiece& arrow = *level_.arrows[p.arrow];
    arrow.tileX = static_cast<uint8_t>(p.tile % kBoardColumns);
    arrow.tileY = static_cast<uint8_t>(p.tile / kBoardColumns);
    gObjectGrid[p.tile] = &arrow;
}

RunSave PuzzleRun::save() const {
    // Copies the step state, the random state and the whole car pool by value. The list heads are
    // kept as pointers, which point into the same pool again once restore copies the records back.
    RunSave s = at_;
    s.random = crtRandState();
    s.cars.assign(pool_, pool_ + kCarPoolSize);
    s.freeCars = gFreeCars;
    s.activeCars = gActiveCars;
    s.oldestCar = gOldestCar;
    s.schedule = gCarSchedule;
    s.activeCarCount = gActiveCarCount;
    std::copy(gCarsByColour, gCarsByColour + kCarColourSlots, s.carsByColour);
    s.bonusCarCount = gBonusCarCount;
    s.blockedCarCount = gBlockedCarCount;
    s.carGrid.assign(gCarGrid, gCarGrid + kLaneCellCount);
    s.junctionToggles.assign(gJunctionToggles, gJunctionToggles + kTileCount);
    s.objectGrid.assign(gObjectGrid, gObjectGrid + kTileCount);
    s.carPorts.reserve(static_cast<size_t>(gCarPortCount));
    for (int i = 0; i < gCarPortCount; ++i) s.carPorts.push_back(*gCarPorts[i]);
    s.sprayShops.reserve(static_cast<size_t>(gSprayShopCount));
    for (int i = 0; i < gSprayShopCount; ++i) s.sprayShops.push_back(*gSprayShops[i]);
    s.carsDelivered = gCarsDelivered;
    s.carsMisdelivered = gCarsMisdelivered;
    s.carsToSend = gCarsToSend;
    return s;
}

void PuzzleRun::restore(const RunSave& s) {
    at_.step = s.step;
    at_.stillMs = s.stillMs;
    at_.stoodOn = s.stoodOn;
    at_.midStep = s.midStep;
    crtSrand(s.random);
    std::copy(s.cars.begin(), s.cars.end(), pool_);
    gFreeCars = s.freeCars;
    gActiveCars = s.activeCars;
    gOldestCar = s.oldestCar;
    gCarSchedule = s.schedule;
    gActiveCarCount = s.activeCarCount;
    std::copy(s.carsByColour, s.carsByColour + kCarColourSlots, gCarsByColour);
    gBonusCarCount = s.bonusCarCount;
    gBlockedCarCount = s.blockedCarCount;
    std::copy(s.carGrid.begin(), s.carGrid.end(), gCarGrid);
    std::copy(s.junctionToggles.begin(), s.junctionToggles.end(), gJunctionToggles);
    std::copy(s.objectGrid.begin(), s.objectGrid.end(), gObjectGrid);
    // Arrows are not saved themselves, only their grid slots, so each arrow's tile is set again
    // from the slot it occupies.
    for (int t = 0; t < kTileCount; ++t)
        if (gObjectGrid[t] && gObjectGrid[t]->kind == ObjectKind::Arrow) {
            gObjectGrid[t]->tileX = static_cast<uint8_t>(t % kBoardColumns);
            gObjectGrid[t]->tileY = static_cast<uint8_t>(t / kBoardColumns);
        }
    for (int i = 0; i < gCarPortCount; ++i) *gCarPorts[i] = s.carPorts[static_cast<size_t>(i)];
    for (int i = 0; i < gSprayShopCount; ++i) *gSprayShops[i] = s.sprayShops[static_cast<size_t>(i)];
    gCarsDelivered = s.carsDelivered;
    gCarsMisdelivered = s.carsMisdelivered;
    gCarsToSend = s.carsToSend;
}

// A car plans its next heading at the centre of a sub-cell, and only there does it look at
// the arrow of the tile; the move of this step is the one Car::step makes.
bool PuzzleRun::mayFirstStandOn(const TileSet& open) const {
    for (const Car* car = gActiveCars; car; car = car->next) {
        if (car->blocked || car->pauseTicks != 0 || !isHeading(car->heading)) continue;
        int s = car->speed;
        // A fast car that is not aligned to its speed moves one unit this step: at speed 4 and x =
        // 26 (26 & 3 = 2), it moves 1.
        if (s > 1 && ((car->position.x & (s - 1)) || (car->position.y & (s - 1)))) s = 1;
        const IntPoint p{car->position.x + s * kHeadingDeltaColumn[car->heading],
                         car->position.y + s * kHeadingDeltaRow[car->heading]};
        const int col = (p.x - 8) >> 4;
        const int row = (p.y - 8) >> 4;
        if (!atSubCellCentre(p) || !laneCellInGrid(col, row)) continue;
        const size_t tile = static_cast<size_t>(tileOfCell(col, row));
        // Only open junctions that no car has stood on yet matter, since a save taken here lets a
        // branch place an arrow before the car decides.
        if (open[tile] && !at_.stoodOn[tile]) return true;
    }
    return false;
}

// Every car a junction decides for stands at the centre of one of its sub-cells when it
// plans its next heading there.
void PuzzleRun::noteStand(const Car& car, const TileSet& open, int saved, RunRecord* record,
                          std::bitset<kTileCount * kCarColourSlots>* colourSeen) {
    if (!car.active || !atSubCellCentre(car.position) || !laneCellInGrid(car.column(), car.row())) return;
    const int tile = tileOfCell(car.column(), car.row());
    if (!takesArrow(gTileCodes[tile])) return;
    const size_t t = static_cast<size_t>(tile);
    // Each junction enters junctionsStoodOn once, at its first stand. An open one also records the
    // index of this step's save, or -1 when no save was taken.
    if (!at_.stoodOn[t]) {
        at_.stoodOn.set(t);
        record->junctionsStoodOn.push_back(tile);
        if (open[t]) record->openReached.emplace_back(tile, saved);
    }
    if (car.colour < 0 || car.colour >= kCarColourSlots) return;
    const size_t bit = t * kCarColourSlots + static_cast<size_t>(car.colour);
    // colourStands keeps the first stand of each colour on each junction, in the order the stands
    // happen.
    if (!(*colourSeen)[bit]) {
        colourSeen->set(bit);
        record->colourStands.emplace_back(tile, car.colour);
    }
}

RunRecord PuzzleRun::play(const TileSet& open, std::vector<RunSave>* saves) {
    RunRecord record;
    std::bitset<kTileCount * kCarColourSlots> colourSeen;
    bool resumed = at_.midStep;
    at_.midStep = false;
    for (; at_.step < kCapTicks; ++at_.step) {
        // A resumed run starts between the ticks of the objects and the moves of the cars.
        if (!resumed) {
            for (int i = 0; i < gCarPortCount; ++i) {
                const Car* newest = gActiveCars;
                gCarPorts[i]->tick(kStepMs, true);
                if (watch_ && gActiveCars != newest) watch_->carSent(static_cast<int>(gActiveCars - pool_), i);
            }
            for (int i = 0; i < gSprayShopCount; ++i) gSprayShops[i]->tick(kStepMs);
        }
        resumed = false;
        int saved = -1;
        // A save is taken after the object ticks and marked midStep. This happens only while an
        // open junction is still unvisited and some car may stand on one this step.
        if (saves && (open & ~at_.stoodOn).any() && mayFirstStandOn(open)) {
            saved = static_cast<int>(saves->size());
            saves->push_back(save());
            saves->back().midStep = true;
        }
        bool moved = false;
        bool lost = false;
        // Cars move from the oldest along the previous links; the next car is fetched first, since
        // a step may take this one off the list.
        for (Car* car = gOldestCar; car;) {
            Car* newer = car->previous;
            const IntPoint before = car->position;
            const bool kept = car->step(kStepMs);
            if (!kept || !(car->position == before)) moved = true;
            if (watch_) watch_->carStepped(static_cast<int>(car - pool_), *car, before, kept);
            if (kept && car->active && atSubCellCentre(car->position)) {
                noteStand(*car, open, saved, &record, &colourSeen);
                lost = lost || (decidedAtFirstWrong_ && doomed(*car));
            }
            car = newer;
        }
        // The checks run in this order: doomed car, gridlock, win, misdelivery, then a board with
        // no cars and none left to send.
        if (lost) {
            record.end = RunEnd::WrongDelivery;
            break;
        }
        if (gActiveCars && !moved) {
            at_.stillMs += kStepMs;
            if (at_.stillMs >= kGridlockMs) {
                record.end = RunEnd::Gridlock;
                break;
            }
        } else {
            at_.stillMs = 0;
        }
        if (gCarsDelivered == gCarsToSend) {
            record.end = RunEnd::Won;
            break;
        }
        const bool allArrived = gCarsDelivered + gCarsMisdelivered == gCarsToSend;
        // When the run is not decided at the first wrong delivery, a misdelivery ends it only once
        // the delivered and misdelivered cars together make up every car to send.
        if (gCarsMisdelivered > 0 && (decidedAtFirstWrong_ || allArrived)) {
            record.end = RunEnd::WrongDelivery;
            break;
        }
        if (!gActiveCars && !carsLeftToSend()) break;  // cars lost off the board: the run waits for ever
    }
    // A run that stops at step s reports s + 1 steps; one that reaches the cap reports 12001.
    record.steps = at_.step + 1;
    return record;
}

RunRecord playPlacement(Level& level, const std::vector<PlacedArrow>& arrows, bool strict, bool whole) {
    PuzzleRun run(level, strict, whole);
    for (const PlacedArrow& p : arrows) run.place(p);
    RunRecord record = run.play();
    releaseAllCars();
    return record;
}

std::vector<PlacedArrow> placedSolution(const std::vector<SolutionArrow>& arrows) {
    std::vector<PlacedArrow> placed;
    // Solutions are stored for left drive. In right drive the column is mirrored, so x = 0 lands
    // on column kBoardColumns - 1.
    for (const SolutionArrow& s : arrows)
        placed.push_back({s.arrow, s.y * kBoardColumns + (gDriveOnLeft ? s.x : kBoardColumns - 1 - s.x)});
    return placed;
}

bool solutionWins(Level& level, const std::vector<SolutionArrow>& arrows, std::string* report) {
    // The run is played as a strict level, whatever the level's rating.
    PuzzleRun puzzle(level, true);
    for (const PlacedArrow& p : placedSolution(arrows)) puzzle.place(p);
    const RunRecord run = puzzle.play();
    if (report)
        *report = std::to_string(gCarsDelivered) + " of " + std::to_string(gCarsToSend) + " delivered, " +
                  std::to_string(gCarsMisdelivered) + " wrongly, after " + std::to_string(run.steps) + " steps";
    releaseAllCars();
    return run.end == RunEnd::Won;
}

std::vector<std::string> solutionFaults(LevelBank& bank, const std::vector<std::vector<SolutionArrow>>& solutions,
                                        const std::string& where) {
    std::vector<std::string> faults;
    // Each level costs one run of its solution plus one run per solution arrow left out, so n + 1
    // runs for n arrows. An empty solution is still played, with no arrows placed.
    for (int i = 0; i < bank.levelCount; ++i) {
        Level& level = *bank.levels[i];
        const std::vector<SolutionArrow>& solution = solutions[static_cast<size_t>(i)];
        const std::string name = where + " level " + std::to_string(i) + (gDriveOnLeft ? " (left)" : " (right)");
        std::string report;
        if (!level.validate()) faults.push_back(name + ": not valid");
        if (solution.empty()) faults.push_back(name + ": no solution");
        if (!solutionWins(level, solution, &report)) faults.push_back(name + ": the solution does not win: " + report);
        for (size_t leftOut = 0; leftOut < solution.size(); ++leftOut) {
            std::vector<SolutionArrow> fewer = solution;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(leftOut));
            if (solutionWins(level, fewer, nullptr))
                faults.push_back(name + ": wins without solution arrow " + std::to_string(leftOut));
        }
    }
    return faults;
}
