// One fixed update of a full board: 256 cars driving round closed loops, beside the 16 ms budget;
// and the same board under the timed mode's rules with every car-port holding a request.
#include <benchmark/benchmark.h>

#include "core/crt_random.h"
#include "game/timed/colour_panel.h"
#include "game/timed/timed_requests.h"
#include "model/board.h"
#include "model/car.h"
#include "model/game_mode.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/play_session.h"

namespace {

// The stored-orientation lane table of the plain road shapes the loops use.
void installLoopLanes() {
    uint8_t table[kLaneTableSize] = {};
    const uint8_t shapes[7][16] = {
        {},
        {0, 0x01, 0x10, 0, 0, 0x01, 0x10, 0, 0, 0x01, 0x10, 0, 0, 0x01, 0x10, 0},
        {0, 0, 0, 0, 0x04, 0x04, 0x04, 0x04, 0x40, 0x40, 0x40, 0x40, 0, 0, 0, 0},
        {0, 0x01, 0x08, 0, 0, 0, 0x80, 0x04, 0, 0, 0, 0x80, 0, 0, 0, 0},
        {0, 0x01, 0x20, 0, 0x02, 0x20, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0x04, 0, 0, 0x02, 0x20, 0, 0x02, 0x10, 0},
        {0, 0, 0, 0, 0x08, 0, 0, 0, 0x40, 0x08, 0, 0, 0, 0x80, 0x10, 0},
    };
    for (int code = 0; code < 7; ++code)
        for (int i = 0; i < 16; ++i) table[16 * code + i] = shapes[code][i];
    installLaneTable(table);
}

// Four rings of 4 x 4 tiles fill the board; cars start on four of every five lane cells.
void fillBoard(Level& level) {
    for (int ring = 0; ring < 4; ++ring) {
        const int x0 = (ring % 2) * 4, y0 = (ring / 2) * 4;
        for (int x = x0 + 1; x < x0 + 3; ++x) {
            level.tiles[y0 * kBoardColumns + x] = 2;
            level.tiles[(y0 + 3) * kBoardColumns + x] = 2;
        }
        for (int y = y0 + 1; y < y0 + 3; ++y) {
            level.tiles[y * kBoardColumns + x0] = 1;
            level.tiles[y * kBoardColumns + x0 + 3] = 1;
        }
        level.tiles[y0 * kBoardColumns + x0] = 5;
        level.tiles[y0 * kBoardColumns + x0 + 3] = 6;
        level.tiles[(y0 + 3) * kBoardColumns + x0] = 3;
        level.tiles[(y0 + 3) * kBoardColumns + x0 + 3] = 4;
    }
}

// Cars on four of every five one-way lane cells, up to the pool size.
void fillWithCars(int colour) {
    int placed = 0, candidates = 0;
    for (int cell = 0; cell < kLaneCellCount && placed < kCarPoolSize; ++cell) {
        const int col = cell % kLaneColumns, row = cell / kLaneColumns;
        const LaneMask mask = gLaneMap[cell];
        if (mask == 0 || (mask & (mask - 1)) != 0 || ++candidates % 5 == 0) continue;
        int heading = 0;
        while (!(mask & (1 << heading))) ++heading;
        Car* car = spawnCar(colour);
        car->position = {16 * col + 8, 16 * row + 8};
        car->active = 1;
        car->targetCol = -1;
        car->setHeading(heading);
        car->occupy(car->blocked ? cell : car->targetCell);
        ++placed;
    }
}

void stepCars() {
    for (Car* car = gOldestCar; car;) {
        Car* newer = car->previous;
        car->step(16);
        car = newer;
    }
}

void BM_FixedUpdateOfAFullBoard(benchmark::State& state) {
    resetPlayfieldGlobals();
    allocateCarPool();
    allocateBoard();
    installLoopLanes();
    gGameState = GameState::Running;
    Level level;
    fillBoard(level);
    setCurrentLevel(&level, false);
    fillWithCars(CarColour::Red);
    for (auto _ : state) {
        stepCars();
        benchmark::ClobberMemory();
    }
    state.counters["cars"] = static_cast<double>(gActiveCarCount);
    freeCarPool();
    freeBoard();
}

// The timed rules of one update: releasing finished requests, a request that finds every
// car-port busy, the car-ports' ticks, the cars, the congestion and the colour panel's counts.
void BM_TimedUpdateWithEveryRequestActive(benchmark::State& state) {
    resetPlayfieldGlobals();
    allocateCarPool();
    allocateBoard();
    installLoopLanes();
    gGameState = GameState::Running;
    gTimedMode = true;
    Level level;
    fillBoard(level);
    setCurrentLevel(&level, false);
    fillWithCars(CarColour::Green);
    CarPort ports[kMaxCarPorts];
    CarPort* portList[kMaxCarPorts];
    for (int i = 0; i < kMaxCarPorts; ++i) {
        CarPort& port = ports[i];
        port.receiveColours = static_cast<ColourSequence>(1 + i % 7);
        port.receiveLength = 1;
        port.carsToReceive = kWaitingReceiveCount;
        port.sendColours = static_cast<ColourSequence>(1 + (i + 3) % 7);
        port.sendLength = 1;
        port.carsLeftToSend = 5;
        portList[i] = &port;
    }
    gCarPorts = portList;
    gCarPortCount = kMaxCarPorts;
    gPlaySession.beginLevel(0, 2, false, 0);
    float smoothed = 0;
    int colour = 0;
    for (auto _ : state) {
        releaseFinishedRequests();
        issueColourRequest(1 + colour++ % 7, 0);
        for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->tick(16, true);
        resetBlockedCount();
        stepCars();
        smoothed = 0.75f * smoothed + 0.25f * measureCongestion();
        countPanelColours();
        benchmark::DoNotOptimize(smoothed);
        benchmark::ClobberMemory();
    }
    state.counters["cars"] = static_cast<double>(gActiveCarCount);
    gCarPorts = nullptr;
    gCarPortCount = 0;
    gTimedMode = false;
    freeCarPool();
    freeBoard();
}

}  // namespace

BENCHMARK(BM_TimedUpdateWithEveryRequestActive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedUpdateOfAFullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
