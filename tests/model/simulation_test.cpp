// Runs of small levels at the fixed step: deliveries, wrong deliveries, gridlock, car-port rules.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/arrow_piece.h"
#include "model/car_cruise.h"
#include "tests/model/board_fixture.h"

namespace {

// A sender west of a T-junction (tile 10 at column 3: exits north, east and west) sends red
// and blue in turn; a red receiver lies north, a blue one east. Through traffic goes straight
// on, so an arrow admitting red that points north sorts the colours.
ArrowPiece* buildJunctionLevel(Level& level, int count) {
    setTile(level, 1, 4, kTileStraightEastWest);
    setTile(level, 2, 4, kTileStraightEastWest);
    setTile(level, 3, 4, 10);
    setTile(level, 3, 3, kTileStraightNorthSouth);
    setTile(level, 4, 4, kTileStraightEastWest);
    addPort(level, 0, 4, Direction::East, CarColour::Red | CarColour::Blue << 4, 2, 0, 0, count);
    addPort(level, 3, 2, Direction::South, 0, 0, CarColour::Red, 1, count / 2);
    addPort(level, 5, 4, Direction::West, 0, 0, CarColour::Blue, 1, count / 2);
    return addArrow(level, Direction::North, CarColour::Red);
}

struct JunctionLevel {
    Level level;
    ArrowPiece* arrow;
    explicit JunctionLevel(int count) : arrow(buildJunctionLevel(level, count)) {}
};

}  // namespace

TEST_F(BoardTest, ArrowSortsTwoColoursAtATJunction) {
    JunctionLevel j(6);
    ASSERT_TRUE(j.level.validate());
    setCurrentLevel(&j.level, true);
    placeArrow(*j.arrow, 3, 4);
    countCarsToSend();
    EXPECT_EQ(gCarsToSend, 6);
    for (int tick = 0; tick < 2000 && gCarsDelivered + gCarsMisdelivered < 6; ++tick) update();
    EXPECT_EQ(gCarsDelivered, 6);
    EXPECT_EQ(gCarsMisdelivered, 0);
    EXPECT_EQ(hooks.delivered, 6);
    EXPECT_EQ(gActiveCarCount, 0);
}

TEST_F(BoardTest, WithoutTheArrowRedCarsGoStraightOnToTheWrongPort) {
    JunctionLevel j(6);
    setCurrentLevel(&j.level, true);  // the arrow stays in the toolbar
    for (int tick = 0; tick < 2000 && gCarsDelivered + gCarsMisdelivered < 6; ++tick) update();
    EXPECT_EQ(gCarsDelivered, 3);
    EXPECT_EQ(gCarsMisdelivered, 3);
    EXPECT_EQ(hooks.wrong, 3);
}

TEST_F(BoardTest, CarsFillingALoopGridlock) {
    // A ring of four tiles fed from a car-port in the south; an arrow at the ring's T-junction
    // keeps every red car on the ring until it is full.
    Level level;
    setRing(level);
    addPort(level, 2, 4, Direction::North, CarColour::Red, 1, CarColour::Green, 1, 60);
    ArrowPiece* arrow = addArrow(level, Direction::North, CarColour::Red);
    ASSERT_TRUE(level.validate());
    setCurrentLevel(&level, true);
    placeArrow(*arrow, 2, 3);
    std::vector<IntPoint> before;
    for (int tick = 0; tick < 6000; ++tick) update();
    int moved = 1;
    for (int round = 0; round < 3 && moved; ++round) {
        std::vector<IntPoint> now;
        for (Car* car = gActiveCars; car; car = car->next) now.push_back(car->position);
        moved = now != before;
        before = now;
        for (int tick = 0; tick < 200; ++tick) update();
    }
    EXPECT_FALSE(moved);
    EXPECT_GT(gActiveCarCount, 4);
    EXPECT_EQ(gCarsDelivered + gCarsMisdelivered, 0);
    // Every car stands on a sub-cell of its own: a jammed car-port sends no car onto another.
    for (Car* a = gActiveCars; a; a = a->next)
        for (Car* b = a->next; b; b = b->next) EXPECT_FALSE(a->position == b->position);
}

TEST_F(BoardTest, SharedReceiveCountsAndWrongElements) {
    Level level;
    setTile(level, 2, 4, 1);
    CarPort* redA = addPort(level, 0, 1, Direction::North, 0, 0, CarColour::Red, 1, 3);
    CarPort* redB = addPort(level, 1, 1, Direction::North, 0, 0, CarColour::Red, 1, 3);
    addPort(level, 2, 1, Direction::North, CarColour::Red, 1, 0, 0, 6);
    CarPort* blue = addPort(level, 3, 1, Direction::North, 0, 0, CarColour::Blue, 1, 3);
    CarPort* pair = addPort(level, 4, 1, Direction::North, 0, 0, CarColour::Red | CarColour::Blue << 4, 2, 4);
    CarPort* pairTwin = addPort(level, 5, 1, Direction::North, 0, 0, CarColour::Red | CarColour::Blue << 4, 2, 4);
    setCurrentLevel(&level, true);
    EXPECT_EQ(redA->carsToReceive, 6);
    EXPECT_EQ(redB->carsToReceive, 6);
    EXPECT_EQ(blue->carsToReceive, 3);
    EXPECT_EQ(pair->carsToReceive, 4);

    auto arrive = [](CarPort& port, int colour) {
        Car* car = spawnCar(colour);
        car->active = 1;
        car->position = {port.arrivalPoint.x, port.arrivalPoint.y - 2};  // one step before arriving
        car->heading = kHeadingSouth;
        car->step(16);
    };
    arrive(*redA, CarColour::Red);
    EXPECT_EQ(redB->carsToReceive, 5);
    arrive(*pair, CarColour::Blue);  // blue is its second element
    EXPECT_EQ(gCarsMisdelivered, 1);
    for (int i = 0; i < 4; ++i) arrive(*pair, CarColour::Red);
    EXPECT_EQ(pair->receiveIndex, 1);
    EXPECT_EQ(pair->carsToReceive, 4);
    EXPECT_EQ(pairTwin->carsToReceive, 0);  // shared the red count, still waits for red
    arrive(*pair, CarColour::Blue);
    EXPECT_EQ(pairTwin->carsToReceive, 0);  // never below zero, never unlimited
    arrive(*pairTwin, CarColour::Red);
    EXPECT_EQ(gCarsMisdelivered, 2);
}

TEST_F(BoardTest, CarPortLosesAnIntervalWhenItsSpawnCellIsHeld) {
    Level level;
    setTile(level, 1, 4, kTileStraightEastWest);
    CarPort* port = addPort(level, 0, 4, Direction::East, CarColour::Red, 1, 0, 0, 3);
    setCurrentLevel(&level, true);
    EXPECT_EQ(port->lightPhase, 2);
    Car blocker;
    gCarGrid[port->spawnCell()] = &blocker;
    port->tick(501, true);
    EXPECT_EQ(gActiveCarCount, 0);
    EXPECT_EQ(port->lightPhase, 0);
    EXPECT_EQ(port->indicatorPhase, 2);
    gCarGrid[port->spawnCell()] = nullptr;
    port->tick(499, true);
    EXPECT_EQ(gActiveCarCount, 0);
    port->tick(2, true);
    EXPECT_EQ(gActiveCarCount, 1);
    EXPECT_EQ(port->carsLeftToSend, 2);
}

TEST_F(BoardTest, SprayShopRepaintsItsColourAndIgnoresUnusedSides) {
    Level level;
    for (int x = 1; x < 4; ++x) setTile(level, x, 4, kTileStraightEastWest);
    addPort(level, 0, 4, Direction::East, CarColour::Red | CarColour::Grey << 4, 2, 0, 0, 2);
    SprayShop* shop = addSprayShop(level, 2, 4, Direction::North, 0, CarColour::Red, CarColour::Green);
    setCurrentLevel(&level, true);
    int pausedTicks = 0;
    for (int tick = 0; tick < 400; ++tick) {
        update();
        for (Car* car = gActiveCars; car; car = car->next) {
            if (car->pauseTicks > 0) ++pausedTicks;
            if (car->position.x > shop->sides[0].point.x) {
                EXPECT_EQ(car->colour, car == gOldestCar && gActiveCarCount == 2 ? CarColour::Green : car->colour);
            }
        }
    }
    EXPECT_EQ(pausedTicks, kRepaintPauseTicks);  // only the red car stopped
    EXPECT_EQ(gCarsByColour[CarColour::Green] + gCarsByColour[CarColour::Grey], gActiveCarCount);
}

TEST_F(BoardTest, ResetBoardReturnsArrowsOnlyWhenAsked) {
    JunctionLevel j(2);
    setCurrentLevel(&j.level, true);
    EXPECT_EQ(hooks.calls.front(), "show 0");
    EXPECT_EQ(hooks.calls.back(), "hide 15");
    placeArrow(*j.arrow, 3, 4);
    resetBoard(false);
    EXPECT_EQ(gObjectGrid[4 * kBoardColumns + 3], j.arrow);
    resetBoard(true);
    EXPECT_EQ(gObjectGrid[4 * kBoardColumns + 3], nullptr);
    EXPECT_FALSE(j.arrow->isPlaced());
    // Another level made current keeps no pointer to this one's arrows.
    placeArrow(*j.arrow, 3, 4);
    Level other;
    setCurrentLevel(&other, false);
    for (int i = 0; i < kTileCount; ++i) EXPECT_EQ(gObjectGrid[i], nullptr);
}

TEST_F(BoardTest, CongestionAndPoolLimits) {
    EXPECT_EQ(measureCongestion(), 0.0f);
    for (int i = 0; i < kCarPoolSize; ++i) ASSERT_NE(spawnCar(CarColour::Red), nullptr);
    EXPECT_EQ(spawnCar(CarColour::Red), nullptr);
    EXPECT_EQ(gCarsByColour[CarColour::Red], kCarPoolSize);
    Car* oldest = gOldestCar;
    releaseCar(oldest);
    EXPECT_NE(gOldestCar, oldest);
    EXPECT_EQ(gActiveCarCount, kCarPoolSize - 1);
    releaseAllCars();
    EXPECT_EQ(gOldestCar, nullptr);
    EXPECT_EQ(gCarsByColour[CarColour::Red], 0);
}

TEST_F(BoardTest, SendRequestHoldsTheCarPortBack) {
    Level level;
    setTile(level, 1, 4, kTileStraightEastWest);
    CarPort* port = addPort(level, 0, 4, Direction::East, CarColour::Red, 1, 0, 0, 3);
    setCurrentLevel(&level, true);
    port->sendRequestMs = 1000;
    for (int t = 0; t < 62; ++t) port->tick(16, true);  // 992 ms
    EXPECT_EQ(port->sendCountdown, 500);
    port->tick(16, true);  // the request ends, and the countdown runs in the same tick
    EXPECT_EQ(port->sendRequestMs, 0);
    EXPECT_EQ(port->sendCountdown, 484);
}

TEST_F(BoardTest, OnlyTimedModeCarsReplanAfterLongWaits) {
    // A car waits behind a car that never moves, at a crossroads where it could turn.
    Level level;
    setTile(level, 3, 4, kTileCrossroads);
    setCurrentLevel(&level, true);
    for (bool timed : {false, true}) {
        gTimedMode = timed;
        releaseAllCars();
        for (int i = 0; i < kLaneCellCount; ++i) gCarGrid[i] = nullptr;
        Car* car = spawnCar(CarColour::Red);
        car->position = {3 * 64 + 24, 4 * 64 + 40};  // northbound lane, sub-row 2
        car->active = 1;
        car->setHeading(kHeadingNorth);
        car->occupy(car->targetCell);
        Car wall;
        car->vacate();
        car->blocked = 1;
        car->waitTicks = 1;
        car->heldCell = car->column() + car->row() * kLaneColumns;
        gCarGrid[car->heldCell] = car;
        gCarGrid[car->targetCell] = &wall;
        int firstMove = -1;
        for (int t = 0; t < 1200 && firstMove < 0; ++t) {
            car->step(16);
            if (!car->blocked) firstMove = t;
        }
        if (timed) {
            EXPECT_EQ(firstMove, 499);  // its wait count passes 500
            EXPECT_EQ(car->speed, 2);
            EXPECT_NE(car->heading, kHeadingNorth);
            // The cell it leaves is free for others; its next move must not take their claim.
            const int left = car->column() + car->row() * kLaneColumns;
            EXPECT_EQ(gCarGrid[left], nullptr);
            Car behind;
            gCarGrid[left] = &behind;
            for (int t = 0; t < 200 && car->heldCell == car->targetCell && car->active; ++t) car->step(16);
            EXPECT_EQ(gCarGrid[left], &behind);
        } else {
            EXPECT_EQ(firstMove, -1);
            EXPECT_EQ(car->waitTicks, 1);
        }
    }
}

TEST_F(BoardTest, ValidationWantsJoinedRoadsAndACarPort) {
    Level level;
    setTile(level, 3, 4, kTileStraightEastWest);
    EXPECT_FALSE(level.validate());  // its lanes run into the empty tiles beside it
    Level empty;
    EXPECT_FALSE(empty.validate());
    Level joined;
    setTile(joined, 1, 4, kTileStraightEastWest);
    addPort(joined, 0, 4, Direction::East, CarColour::Red, 1, 0, 0);
    addPort(joined, 2, 4, Direction::West, 0, 0, CarColour::Red, 1);
    EXPECT_TRUE(joined.validate());
    Level noPort;
    setTile(noPort, 1, 4, 12);
    setTile(noPort, 1, 5, 14);
    EXPECT_FALSE(noPort.validate());
}

namespace {

// Small runs, their arrows on the board: sorting at a T-junction, a ring that jams (cars wait
// for each other, and in the timed mode give up after a long wait), cars that drive off the
// board, a spray-shop that stops the cars it repaints.
void setArrowTile(ArrowPiece& arrow, int x, int y) {
    arrow.tileX = static_cast<uint8_t>(x);
    arrow.tileY = static_cast<uint8_t>(y);
}

void junctionRun(Level& level) { setArrowTile(*buildJunctionLevel(level, 40), 3, 4); }
void unsortedJunctionRun(Level& level) { buildJunctionLevel(level, 40); }  // half go to the wrong car-port

void jammedRingRun(Level& level) {
    setRing(level);
    addPort(level, 2, 4, Direction::North, CarColour::Red | CarColour::Green << 4, 2, CarColour::Green, 1, 60);
    setArrowTile(*addArrow(level, Direction::North, CarColour::Red), 2, 3);
}

// Cars sent off the board over its west edge.
void offTheBoardRun(Level& level) {
    for (int x = 0; x < 2; ++x) setTile(level, x, 4, kTileStraightEastWest);
    addPort(level, 2, 4, Direction::West, CarColour::Red, 1, 0, 0, 20);
}

void sprayShopRun(Level& level) {
    for (int x = 1; x < 4; ++x) setTile(level, x, 4, kTileStraightEastWest);
    addPort(level, 0, 4, Direction::East, CarColour::Red | CarColour::Grey << 4, 2, 0, 0, 12);
    addSprayShop(level, 2, 4, Direction::North, 0, CarColour::Red, CarColour::Green);
}

// A car's fields as a reader outside the passes sees them.
std::vector<int> carFields(const Car& c) {
    return {c.position.x, c.position.y, c.heading, c.previousHeading, c.speed, c.targetCell,
            c.targetCol, c.targetRow, c.heldCell, c.previousHeldCell, c.motionPhase, c.idlePhase,
            c.ticksAlive, c.waitTicks, c.pauseTicks, c.countdownMs, c.colour, int{c.blocked}};
}

// Every car's fields in list order, and what the run has counted so far, hashed.
uint64_t carsSeen() {
    uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](int64_t v) { hash = (hash ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
    for (int v : {static_cast<int>(crtRandState()), gBlockedCarCount, gCarsDelivered, gCarsMisdelivered}) add(v);
    for (const Car* c = gActiveCars; c; c = c->next)
        for (int v : carFields(*c)) add(v);
    return hash;
}

using LevelRun = void (*)(Level&);

// Plays the run for 3000 ticks, through the passes or with every car stepped every tick, and
// calls afterTick(tick) after each.
template <class AfterTick>
void playRun(LevelRun run, bool timed, bool passes, AfterTick afterTick) {
    releaseAllCars();
    gTimedMode = timed;
    crtSrand(1);
    auto level = std::make_unique<Level>();
    run(*level);
    gCurrentLevel = nullptr;  // a new level: its arrows go on the board
    setCurrentLevel(level.get(), false);
    resetBoard(false);
    countCarsToSend();
    for (int tick = 1; tick <= 3000; ++tick) {
        // On the way the cars speed up, as a bonus event or fast-forward has them do.
        if (tick == 400) {
            wakeAllCars();
            for (Car* car = gActiveCars; car; car = car->next) car->speed = 4;
        }
        for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->tick(16, true);
        resetBlockedCount();
        if (passes && timed) stepCarsNewestFirst(16);
        else if (passes) stepCarsOldestFirst(16);
        else
            for (Car* car = timed ? gActiveCars : gOldestCar; car;) {
                Car* after = timed ? car->next : car->previous;
                car->step(16);
                car = after;
            }
        afterTick(tick);
    }
    releaseAllCars();
}

// The fields of every car a car-port takes, as the delivery hooks see them, and how many of
// those cars the passes had left out to cruise up to that tick.
struct DeliveredCarFields : SimulationHooks {
    std::vector<std::vector<int>> seen;
    int afterCruise = 0;
    int wrong = 0;
    void carDelivered(Car& car, CarPort&) override { record(car); }
    void wrongDelivery(Car& car, CarPort&) override {
        ++wrong;
        record(car);
    }
    void record(const Car& car) {
        seen.push_back(carFields(car));
        afterCruise += car.leftOutAs == kCruising;
    }
};

}  // namespace

// The passes leave out the cars that only drive on or only wait, and bring them up to date when
// they are next stepped or read: a run through the passes, read every tick or only now and
// then, must show what stepping every car at every tick shows.
TEST_F(BoardTest, PassesThatLeaveCarsOutMatchEveryCarSteppedEveryTick) {
    for (LevelRun run : {junctionRun, jammedRingRun, offTheBoardRun, sprayShopRun})
        for (bool timed : {false, true})
            for (int readEvery : {1, 97}) {
                auto play = [&](bool passes) {
                    std::vector<uint64_t> seen;
                    playRun(run, timed, passes, [&](int tick) {
                        if (tick % readEvery != 0) return;
                        if (passes) catchUpCars();
                        seen.push_back(carsSeen());
                    });
                    return seen;
                };
                const std::vector<uint64_t> stepped = play(false);
                const std::vector<uint64_t> passed = play(true);
                ASSERT_EQ(stepped.size(), passed.size());
                for (size_t i = 0; i < stepped.size(); ++i)
                    ASSERT_EQ(passed[i], stepped[i]) << "timed " << timed << ", read every " << readEvery
                                                     << ", read " << i;
            }
}

// A car that a car-port takes at the tick that ends its cruise is brought up to date before
// the hooks see it: they see it as they would had it been stepped every tick.
TEST_F(BoardTest, DeliveryHooksSeeACarThatCruisedAsIfSteppedEveryTick) {
    for (LevelRun run : {junctionRun, unsortedJunctionRun, jammedRingRun})
        for (bool timed : {false, true}) {
            DeliveredCarFields stepped, passed;
            setSimulationHooks(&stepped);
            playRun(run, timed, false, [](int) {});
            setSimulationHooks(&passed);
            playRun(run, timed, true, [](int) {});
            EXPECT_GT(passed.afterCruise, 0) << "timed " << timed;
            EXPECT_EQ(passed.wrong > 0, run == unsortedJunctionRun) << "timed " << timed;
            ASSERT_EQ(passed.seen.size(), stepped.seen.size()) << "timed " << timed;
            for (size_t i = 0; i < stepped.seen.size(); ++i)
                ASSERT_EQ(passed.seen[i], stepped.seen[i]) << "timed " << timed << ", delivery " << i;
        }
}
