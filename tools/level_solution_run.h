// Headless puzzle runs of a level with arrows placed: the stored solution's check, and the
// runs the placement search plays, which go on from a run saved between two steps.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/board_types.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/spray_shop.h"
#include "tools/level_text.h"

// Sets up the board arrays, the car pool and the lane table for headless runs, and frees them.
class HeadlessBoard {
public:
    explicit HeadlessBoard(const uint8_t* laneTable);
    ~HeadlessBoard();
    HeadlessBoard(const HeadlessBoard&) = delete;
    HeadlessBoard& operator=(const HeadlessBoard&) = delete;
};

// One arrow of the level's list on a tile of the live board (index row * 8 + column).
struct PlacedArrow {
    int arrow;
    int tile;
};

// How a run ends: every car delivered; lost by a wrong delivery (see PuzzleRun for when);
// no car moving for 3000 ms; or never: the cars still drive at the cap, or the board is
// empty with cars unaccounted for.
enum class RunEnd { Won, WrongDelivery, Gridlock, Endless };

struct RunRecord {
    RunEnd end = RunEnd::Endless;
    int steps = 0;
    std::vector<int> junctionsStoodOn;  // tiles taking an arrow, in the order a car first stood there
    std::vector<std::pair<int, int>> colourStands;  // (tile, car colour) of the same, per colour
    std::vector<std::pair<int, int>> openReached;   // open tiles first stood on, with their save
};

using TileSet = std::bitset<kTileCount>;

// Everything a run changes, before a step or within one (the car-ports and spray-shops have
// ticked, the cars not yet moved).
struct RunSave {
    int step = 0;
    bool midStep = false;
    int stillMs = 0;
    TileSet stoodOn;
    unsigned random = 0;
    std::vector<Car> cars;
    Car* freeCars = nullptr;
    Car* activeCars = nullptr;
    Car* oldestCar = nullptr;
    CarSchedule schedule;
    int32_t activeCarCount = 0;
    int32_t carsByColour[kCarColourSlots] = {};
    int32_t bonusCarCount = 0;
    int32_t blockedCarCount = 0;
    std::vector<Car*> carGrid;
    std::vector<uint8_t> junctionToggles;
    std::vector<LevelObjectHeader*> objectGrid;
    std::vector<CarPort> carPorts;
    std::vector<SprayShop> sprayShops;
    int32_t carsDelivered = 0, carsMisdelivered = 0, carsToSend = 0;
};

bool takesArrow(TileCode code);

// What a watched run reports, car by car; a car is named by its index in the pool.
class RunWatch {
public:
    virtual ~RunWatch() = default;
    virtual void carSent(int car, int port) = 0;
    // After the car's move of a step, from `before`; `kept` is false when it was released.
    virtual void carStepped(int car, const Car& record, IntPoint before, bool kept) = 0;
};

// A puzzle run of the current drive side's level, played as the puzzle run steps the board.
class PuzzleRun {
public:
    // No arrows placed, before the first step. A run is decided at its first wrong delivery
    // (or once a car is bound for a car-port that will not take it) when the rule is strict,
    // or when the roads hold no loop (no car can then drive for ever); otherwise, and when
    // the whole run is wanted, it goes on until every car has arrived, as the game's does.
    PuzzleRun(Level& level, bool strict, bool whole = false);
    void place(const PlacedArrow& arrow);
    void watch(RunWatch* watch) { watch_ = watch; }
    RunSave save() const;
    void restore(const RunSave& save);
    // Plays to the end. Before the cars move in a step in which one may first stand on a tile
    // of `open`, the run is saved to *saves; each open tile first stood on is listed in the
    // record with the index of its step's save.
    RunRecord play(const TileSet& open = {}, std::vector<RunSave>* saves = nullptr);

private:
    bool mayFirstStandOn(const TileSet& open) const;
    void noteStand(const Car& car, const TileSet& open, int saved, RunRecord* record,
                   std::bitset<kTileCount * kCarColourSlots>* colourSeen);
    bool doomed(const Car& car);
    int destination(int cell, int heading);
    Level& level_;
    bool decidedAtFirstWrong_;
    Car* pool_;
    RunWatch* watch_ = nullptr;
    std::vector<int16_t> destinations_;  // by sub-cell and heading: the car-port a car reaches, see destination
    RunSave at_;  // the step, stand-still time and tiles stood on, as the run goes
};

// The solution's arrows (in the stored orientation) on the live board's tiles.
std::vector<PlacedArrow> placedSolution(const std::vector<SolutionArrow>& arrows);

RunRecord playPlacement(Level& level, const std::vector<PlacedArrow>& arrows, bool strict, bool whole = false);

// One puzzle run with the given solution placed (its tiles in the stored orientation): won
// when every car sent was delivered to a car-port that expects it; lost at the first wrong
// delivery (the rule of levels rated 7 and up, and stricter than the others need), a gridlock
// or the cap. *report says how far it got.
bool solutionWins(Level& level, const std::vector<SolutionArrow>& arrows, std::string* report);

// What is wrong with a bank's levels in the live drive side: each entry names a level that is
// not valid, is not won by its solution, or is won with one of its arrows left out.
std::vector<std::string> solutionFaults(LevelBank& bank, const std::vector<std::vector<SolutionArrow>>& solutions,
                                        const std::string& where);
