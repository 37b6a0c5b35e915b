// The busy level and its runs for the benchmarks.
#include "busy_level.h"

#include <functional>
#include <utility>
#include <vector>

#include "app/host/headless_game.h"
#include "core/crt_random.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/front_end/front_end_command.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/play/puzzle_globals.h"
#include "game/timed/timed_requests.h"
#include "game/timed/timed_state.h"
#include "gui/gui_element.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/play_session.h"
#include "ring_board.h"

namespace {
constexpr int kPortPairs = 3;
constexpr int16_t kEndlessSends = 32767;  // far more than a benchmark's run delivers
constexpr int16_t kSendIntervalMs = 250;
constexpr int kPortsFirstCarsMs = 3000;

bool runUntil(HeadlessGame& runner, const std::function<bool()>& done, int ms) {
    for (int t = 0; t < ms && !done(); t += 16) runner.step();
    return done();
}

int carsSent() {
    int sent = 0;
    for (int i = 0; i < gCarPortCount; ++i) sent += gCarPorts[i]->sendCount - gCarPorts[i]->carsLeftToSend;
    return sent;
}

// A car-port's closed end, where its cars arrive: no car leaves it, so it has no lane bits.
bool isArrivalCell(int cell) {
    for (int i = 0; i < gCarPortCount; ++i) {
        const IntPoint p = gCarPorts[i]->arrivalPoint;
        if ((p.y >> 4) * kLaneColumns + (p.x >> 4) == cell) return true;
    }
    return false;
}

// The car holds the lane cell it stands in or drives into, and is no further than a cell from it.
bool onItsLane(const Car& car) {
    const int cell = car.heldCell;
    if (cell < 0 || cell >= kLaneCellCount || gCarGrid[cell] != &car) return false;
    if (gLaneMap[cell] == 0 && !isArrivalCell(cell)) return false;
    const int dx = car.position.x - (16 * (cell % kLaneColumns) + 8);
    const int dy = car.position.y - (16 * (cell / kLaneColumns) + 8);
    return dx >= -16 && dx <= 16 && dy >= -16 && dy <= 16;
}

// The colour car-port i waits for in a timed run, and the colour of the i-th car on the rings
// (so the requests stay out while the rings hold cars).
int waitedColour(int i) { return 1 + i % CarColour::White; }
}  // namespace

Level* newBusyLevel() {
    auto* level = new Level();
    level->setName("Busy");
    layRings(level->tiles);
    crtSrand(7);
    for (int placed = 0; placed < 100;)
        placed += level->addSceneryPoint(crtRand() % kSceneryTypeCount, crtRand() % kPlayfieldWidth,
                                         crtRand() % kPlayfieldHeight);
    // The middle of the board: three pairs of car-ports, each facing its partner, each sending
    // red cars to it and taking any number back.
    for (int i = 0; i < 2 * kPortPairs; ++i) {
        auto* port = new CarPort();
        port->direction = static_cast<uint8_t>(i % 2 ? Direction::West : Direction::East);
        port->tileX = static_cast<uint8_t>(kRingCount + i % 2);
        port->tileY = static_cast<uint8_t>(kRingCount + i / 2);
        port->sendColours = port->receiveColours = CarColour::Red;
        port->sendLength = port->receiveLength = 1;
        port->sendCount = kEndlessSends;
        port->sendInterval = kSendIntervalMs;
        port->receiveCount = kUnlimitedReceiveCount;
        level->addCarPort(port);
    }
    if (!gDriveOnLeft) level->mirror();  // loaded levels are kept in the side driven on
    return level;
}

std::string runBusyPuzzle(HeadlessGame& runner, LevelBank& bank, int cars, bool fast) {
    Game& game = runner.game();
    runner.runFor(2000);  // the front end is open
    bank.setName("Busy");
    bank.appendLevel(newBusyLevel());
    gPlayContext = PlayContext::BankLevel;
    game.bank = &bank;
    game.levelIndex = 0;
    gLevelStartRequested = true;
    if (!runUntil(runner, [&] { return gGameState == GameState::Planning && game.zoom >= 1.0f; }, 5000))
        return "the busy level does not open";
    if (!runUntil(runner, [&] { return game.elements.boardPanel->hasFlags(ElementFlag::Enabled); }, 3000))
        return "the busy level's board takes no input";
    if (!runner.click(GuiName::RunButton) || gGameState != GameState::Running) return "Go does not start the run";
    if (fast && (!runner.click(GuiName::FastForwardButton) || !game.fastForward)) return "Fast does not speed it up";
    runner.runFor(kPortsFirstCarsMs);
    if (carsSent() == 0) return "the car-ports send nothing";
    placeCarsOnRings(cars - gActiveCarCount, [](int) { return CarColour::Red; });
    return busyRunFault(runner);
}

TimedLevelSwap::TimedLevelSwap() : busy_(newBusyLevel()) { std::swap(gTimedModeBank->levels[0], busy_); }
TimedLevelSwap::~TimedLevelSwap() {
    std::swap(gTimedModeBank->levels[0], busy_);
    delete busy_;
}

std::string runBusyTimed(HeadlessGame& runner, int cars) {
    Game& game = runner.game();
    runner.runFor(2000);
    gTimedDifficulty = 2;
    gTimedTutorialEnabled = 0;
    game.handleCommand(FrontEndCommand::StartTimedMode);
    if (!runUntil(runner, [&] { return gGameState == GameState::Planning && game.zoom >= 1.0f; }, 5000) ||
        gCurrentLevel != gTimedModeBank->levels[0])
        return "the timed game does not open on the busy level";
    // The clock never runs out and the meter holds still, so that the level neither ends won
    // nor lost however long a benchmark runs.
    gPlaySession.timeBudgetMs = gLevelClockMs = 2147483647;
    gPlaySession.meterGain = gPlaySession.meterLoss = 0;
    // Each port of a pair waits for the colour its partner sends.
    for (int i = 0; i < gCarPortCount; ++i) {
        CarPort& port = *gCarPorts[i];
        port.receiveColours = static_cast<ColourSequence>(waitedColour(i));
        port.receiveLength = 1;
        port.carsToReceive = kWaitingReceiveCount;
        port.sendColours = static_cast<ColourSequence>(waitedColour(i ^ 1));
        port.sendLength = 1;
        port.sendCount = port.carsLeftToSend = kEndlessSends;
    }
    runner.runFor(kPortsFirstCarsMs);
    if (carsSent() == 0) return "the car-ports send nothing";
    placeCarsOnRings(cars - gActiveCarCount, waitedColour);
    return busyRunFault(runner);
}

std::string busyRunFault(HeadlessGame& runner, double* movingShare) {
    Game& game = runner.game();
    constexpr int kUpdates = 60;
    std::vector<std::pair<const Car*, IntPoint>> before;
    catchUpCars();
    for (const Car* car = gActiveCars; car; car = car->next) before.emplace_back(car, car->position);
    for (int i = 0; i < kUpdates; ++i) game.update(16, true);
    const bool running = gTimedMode ? gLevelClockMs > 0 && gShakeMode == 0 && gPlaySession.meter > -1.0f &&
                                          gPlaySession.meter < 1.0f
                                    : gGameState == GameState::Running;
    if (!running || game.runResult != 0) return "the run is over";
    catchUpCars();
    // A car that has lived through the updates was there before them (a car delivered meanwhile
    // may have come back as a new one).
    size_t stayed = 0, moved = 0;
    for (const auto& [car, position] : before) {
        if (!car->active || car->ticksAlive < kUpdates) continue;
        if (!onItsLane(*car)) return "a car has left the lanes";
        ++stayed;
        moved += !(car->position == position);
    }
    if (stayed == 0) return "no car is on the board";
    if (movingShare) *movingShare = static_cast<double>(moved) / static_cast<double>(stayed);
    if (moved * 2 < stayed) return "fewer than half the cars move";
    return {};
}
