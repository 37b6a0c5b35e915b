// The game's pass over the cars of a full board, 256 cars driving round closed rings, alone and
// with the catch-up of the cars it left out that a drawn frame pays, beside the 16 ms budget; and
// the same board under the timed mode's rules and pass with every car-port holding a request.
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
#include "ring_board.h"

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

void fullBoardPasses(benchmark::State& state, bool catchUp) {
    resetPlayfieldGlobals();
    allocateCarPool();
    allocateBoard();
    installLoopLanes();
    gGameState = GameState::Running;
    Level level;
    layRings(level.tiles);
    setCurrentLevel(&level, false);
    placeCarsOnRings(kCarPoolSize, [](int) { return CarColour::Red; });
    for (auto _ : state) {
        benchmark::DoNotOptimize(stepCarsOldestFirst(16));
        if (catchUp) catchUpCars();
        benchmark::ClobberMemory();
    }
    state.counters["cars"] = static_cast<double>(gActiveCarCount);
    freeCarPool();
    freeBoard();
}

// The puzzle run's pass, oldest car first.
void BM_CarPassOfAFullBoard(benchmark::State& state) { fullBoardPasses(state, false); }
void BM_CarPassAndCatchUpOfAFullBoard(benchmark::State& state) { fullBoardPasses(state, true); }

// The timed rules of one update: releasing finished requests, a request that finds every
// car-port busy, the car-ports' ticks, the pass over the cars (newest first), the congestion and
// the colour panel's counts.
void BM_TimedUpdateWithEveryRequestActive(benchmark::State& state) {
    resetPlayfieldGlobals();
    allocateCarPool();
    allocateBoard();
    installLoopLanes();
    gGameState = GameState::Running;
    gTimedMode = true;
    Level level;
    layRings(level.tiles);
    setCurrentLevel(&level, false);
    placeCarsOnRings(kCarPoolSize, [](int) { return CarColour::Green; });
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
        stepCarsNewestFirst(16);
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
BENCHMARK(BM_CarPassOfAFullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarPassAndCatchUpOfAFullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
