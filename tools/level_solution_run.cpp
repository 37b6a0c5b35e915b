// Headless runs of stored solutions, stepped as the puzzle run steps the board.
#include "tools/level_solution_run.h"

#include "core/crt_random.h"
#include "model/board.h"
#include "model/car.h"
#include "model/game_mode.h"
#include "model/level.h"

namespace {

constexpr int kRunTicks = 6000;  // 96 s of game time at the fixed step
constexpr int kStepMs = 16;

// One fixed update of a puzzle run: car-ports, spray-shops, then the cars, oldest first.
void update() {
    for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->tick(kStepMs, true);
    for (int i = 0; i < gSprayShopCount; ++i) gSprayShops[i]->tick(kStepMs);
    for (Car* car = gOldestCar; car;) {
        Car* newer = car->previous;
        car->step(kStepMs);
        car = newer;
    }
}

}  // namespace

HeadlessBoard::HeadlessBoard(const uint8_t* laneTable) {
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

bool solutionWins(Level& level, const std::vector<SolutionArrow>& arrows, std::string* report) {
    releaseAllCars();
    crtSrand(1);
    setCurrentLevel(&level, true);
    for (const SolutionArrow& s : arrows) {
        ArrowPiece& arrow = *level.arrows[s.arrow];
        arrow.tileX = static_cast<uint8_t>(gDriveOnLeft ? s.x : kBoardColumns - 1 - s.x);
        arrow.tileY = static_cast<uint8_t>(s.y);
        gObjectGrid[arrow.tileY * kBoardColumns + arrow.tileX] = &arrow;
    }
    countCarsToSend();
    bool won = false;
    int tick = 0;
    for (; tick < kRunTicks && !won && gCarsMisdelivered == 0; ++tick) {
        update();
        won = gCarsDelivered == gCarsToSend;
    }
    if (report)
        *report = std::to_string(gCarsDelivered) + " of " + std::to_string(gCarsToSend) + " delivered, " +
                  std::to_string(gCarsMisdelivered) + " wrongly, after " + std::to_string(tick) + " steps";
    releaseAllCars();
    return won;
}

std::vector<std::string> solutionFaults(LevelBank& bank, const std::vector<std::vector<SolutionArrow>>& solutions,
                                        const std::string& where) {
    std::vector<std::string> faults;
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
