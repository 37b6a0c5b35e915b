// One tick of one car (waiting, moving, arriving at car-ports and spray-shops), and the passes
// over all the cars.
#include <algorithm>

#include "model/board.h"
#include "model/car.h"
#include "model/car_cruise.h"
#include "model/car_port.h"
#include "model/game_mode.h"
#include "model/simulation_hooks.h"
#include "model/spray_shop.h"

namespace {

constexpr int kReplanAfterTicks = 500;

bool leavesBoard(int x, int y) { return x < -16 || y < -16 || x >= kBoardUnitsWide || y >= kBoardUnitsHigh; }

// A car that reaches a point of the 8-unit grid from the sub-cell (c0, r0) meets nothing there
// unless a car-port or a spray-shop stands on that sub-cell's tile.
bool quietFrom(int c0, int r0) {
    if (!laneCellInGrid(c0, r0)) return true;
    const LevelObjectHeader* object = gObjectGrid[(r0 >> 2) * kBoardColumns + (c0 >> 2)];
    return !object || (object->kind != ObjectKind::CarPort && object->kind != ObjectKind::SprayShop);
}

// A point of the 8-unit grid where a car reaching it from `from` only drives on: no sub-cell
// centre (where it plans), and nothing met on the way.
bool quietGridPoint(IntPoint at, IntPoint from) {
    if ((at.x & 15) == 8 && (at.y & 15) == 8) return false;
    return quietFrom((from.x - 8) >> 4, (from.y - 8) >> 4);
}

// A cell the car may drive into: in the grid, held by nobody else, and with a lane. A waiting
// car mostly finds its cell held, so that is asked first.
bool cellFreeFor(const Car* car, int cell) {
    if (cell < 0) return false;
    const Car* holder = gCarGrid[cell];
    return (!holder || holder == car) && gLaneMap[cell] != 0;
}

bool ownsGroupCount(const CarPort& member, const CarPort& port) {
    return member.receiveColours == port.receiveColours && member.receiveLength == port.receiveLength;
}

}  // namespace

// What one pass over the cars gathers: the cars that waited, and whether any moved or left.
struct CarPass {
    int dtMs;
    uint32_t number;  // of the pass (a single car's step outside the passes: the last one's)
    int32_t waiting = 0;
    bool moved = false;
};

// A car that still waits for its cell: its animation runs on, and after a long wait (the
// timed mode counts it) the car looks for another way.
template <bool Timed>
inline void Car::waitForCell() {
    waitTicks = Timed ? waitTicks + 1 : 1;
    if (motionPhase != 0) motionPhase = nextPhase(motionPhase);
    idlePhase = nextPhase(idlePhase);
    if (Timed && waitTicks > kReplanAfterTicks && heldCell >= 0) replanAfterLongWait();
}

// The object of the cell the car came from takes it (a car-port) or repaints it (a spray-shop).
inline void Car::meetObjectOnTheWayFrom(IntPoint from) {
    const int c0 = (from.x - 8) >> 4;
    const int r0 = (from.y - 8) >> 4;
    if (!laneCellInGrid(c0, r0)) return;
    LevelObjectHeader* object = gObjectGrid[(r0 >> 2) * kBoardColumns + (c0 >> 2)];
    if (!object) return;
    if (object->kind == ObjectKind::CarPort) {
        CarPort& port = static_cast<CarPort&>(*object);
        if (position == port.arrivalPoint) deliver(port);
    } else if (object->kind == ObjectKind::SprayShop) {
        repaint(static_cast<SprayShop&>(*object));
    }
}

// After a move from `from`: the car leaves the board, or meets what stands where it came from
// (false when it is gone).
inline bool Car::meetOrLeave(IntPoint from, CarPass& pass) {
    bool left = leavesBoard(position.x, position.y);
    // Car-ports take cars and spray-shops repaint them only at points on the 8-unit grid (cell
    // centres, and the tile corner of a port without direction), so a car between them meets none.
    if (!left && ((position.x | position.y) & 7) == 0) {
        meetObjectOnTheWayFrom(from);
        left = !active;  // a car-port took it
    }
    if (!left) return true;
    vacate();
    targetCell = heldCell = previousHeldCell = -1;
    releaseCar(this);
    pass.moved = true;
    return false;
}

template <bool Timed>
inline bool Car::advance(CarPass& pass) {
    if (!active) return true;
    ++ticksAlive;
    if (pauseTicks != 0) {
        --pauseTicks;
        return true;
    }
    if (countdownMs > 0) countdownMs -= pass.dtMs;

    if (blocked) {
        if (!cellFreeFor(this, targetCell)) {
            ++pass.waiting;
            waitForCell<Timed>();
            return true;
        }
        blocked = 0;
        occupy(targetCell);
    }

    const IntPoint from = position;
    int s = speed;
    if (s > 1 && ((from.x | from.y) & (s - 1))) s = 1;
    if (isHeading(heading)) {
        position.x += s * kHeadingDeltaColumn[heading];
        position.y += s * kHeadingDeltaRow[heading];
    }
    if (!meetOrLeave(from, pass)) return false;
    if (!(position == from)) pass.moved = true;
    idlePhase = nextPhase(idlePhase);
    motionPhase = nextPhase(motionPhase);
    if ((position.x & 15) == 8 && (position.y & 15) == 8) planAtCentre();
    return true;
}

// The fields of a car left out from syncedPass to pass, as those passes would have left them.
inline void Car::catchUp(uint32_t pass) {
    if (pass <= syncedPass) return;
    const int n = static_cast<int>(pass - syncedPass);
    syncedPass = pass;
    ticksAlive += n;
    idlePhase = phaseAfter(idlePhase, n);
    if (leftOutAs >= kWaiting) {
        motionPhase = phaseRunDownAfter(motionPhase, n);
        waitTicks = leftOutAs == kWaitingCounted ? waitTicks + n : 1;
        return;
    }
    position.x += n * cruiseDx;
    position.y += n * cruiseDy;
    motionPhase = phaseAfter(motionPhase, n);
}

// How many of the next passes only move the car on: its move stays the same, it stays on the
// board, and the points of the 8-unit grid it passes are quiet ones.
int Car::cruisePasses() const {
    if (pauseTicks != 0 || countdownMs > 0 || !active || static_cast<unsigned>(speed) > 4 || !isHeading(heading))
        return 0;
    const int shift = kCruiseShift[speed];
    if (shift < 0) return 0;
    const int dx = kHeadingDeltaColumn[heading];
    const int dy = kHeadingDeltaRow[heading];
    const int period = 8 >> shift;  // ticks from one point of the grid to the next
    if ((position.x & 15) == 8 && (position.y & 15) == 8) {
        // From a sub-cell centre (where the car has just planned) the next point lies on the
        // cell's edge or corner, reached from this cell, and the one after it is a centre.
        // Only from a centre by the board's edge can the car leave the board on the way.
        const int cruise = quietFrom(column(), row()) ? 2 * period - 1 : period - 1;
        if (position.x > 8 && position.y > 8 && position.x < kBoardUnitsWide - 8 && position.y < kBoardUnitsHigh - 8)
            return cruise;
        return std::min({cruise, ticksOnBoard(position.x, dx, shift, kBoardUnitsWide),
                         ticksOnBoard(position.y, dy, shift, kBoardUnitsHigh)});
    }
    int ticks = kGridTicks[static_cast<size_t>(((shift * 8 + heading) * 8 + (position.x & 7)) * 8 + (position.y & 7))];
    if (ticks == 0) return 0;
    const int onBoard = std::min(ticksOnBoard(position.x, dx, shift, kBoardUnitsWide),
                                 ticksOnBoard(position.y, dy, shift, kBoardUnitsHigh));
    for (;;) {
        if (ticks > onBoard) return onBoard;
        const IntPoint at{position.x + (ticks << shift) * dx, position.y + (ticks << shift) * dy};
        if (!quietGridPoint(at, {at.x - (dx << shift), at.y - (dy << shift)})) return ticks - 1;
        if (ticks + period > kLongestCruise) return ticks;
        ticks += period;
    }
}

// How many of the next passes a car that waits for its cell only waits on: its holder wakes it
// when it gives up a cell, and the timed mode's way out after a long wait comes at its tick.
template <bool Timed>
inline int Car::waitPasses() const {
    if (pauseTicks != 0 || countdownMs > 0 || !active || cellFreeFor(this, targetCell)) return 0;
    if (!Timed) return kLongestCruise;
    return std::clamp(kReplanAfterTicks - waitTicks, 0, kLongestCruise);
}

// The tick that ends a cruise, with the ticks the car was left out of: it is still on its
// lanes, unpaused and unblocked, and moves as it did. What it meets sees its phases as they
// stood before this tick's, like a car stepped every tick.
template <bool Timed>
inline bool Car::arrive(CarPass& pass) {
    const int n = static_cast<int>(pass.number - syncedPass);
    syncedPass = pass.number;
    ticksAlive += n;
    const IntPoint from{position.x + (n - 1) * cruiseDx, position.y + (n - 1) * cruiseDy};
    position = {from.x + cruiseDx, from.y + cruiseDy};
    idlePhase = phaseAfter(idlePhase, n - 1);
    motionPhase = phaseAfter(motionPhase, n - 1);
    pass.moved = true;
    if (!meetOrLeave(from, pass)) return false;
    idlePhase = nextPhase(idlePhase);
    motionPhase = nextPhase(motionPhase);
    if ((position.x & 15) == 8 && (position.y & 15) == 8) planAtCentre();
    return true;
}

bool Car::step(int dtMs) {
    catchUp(gCarSchedule.pass);
    leftOutAs = kNotLeftOut;
    if (waiterLink) stopWaiting();
    gCarSchedule.leftOut[carSlot(*this)] = 0;
    CarPass pass{dtMs, gCarSchedule.pass};
    const bool kept = gTimedMode ? advance<true>(pass) : advance<false>(pass);
    gBlockedCarCount += pass.waiting;
    return kept;
}

// One car's tick of a pass: brought up to date first, then left out of the passes it will
// only cruise through or wait in.
template <bool Timed>
inline bool Car::stepInPass(CarPass& pass) {
    if (leftOutAs == kCruising) {
        if (!arrive<Timed>(pass)) return false;
    } else {
        catchUp(pass.number - 1);
        if (waiterLink) stopWaiting();
        if (!advance<Timed>(pass)) return false;
    }
    leftOutAs = kNotLeftOut;
    syncedPass = pass.number;
    const int slot = carSlot(*this);
    if (blocked) {
        const int passes = waitPasses<Timed>();
        if (passes == 0) return true;
        leftOutAs = Timed ? kWaitingCounted : kWaiting;
        gCarSchedule.leftOut[slot] = static_cast<uint8_t>(passes);
        gCarSchedule.waiting[slot] = 1;
        // A cell without lane has no holder to wake the car: it looks again when its passes end.
        Car* holder = targetCell >= 0 ? gCarGrid[targetCell] : nullptr;
        if (holder && holder != this) waitOn(*holder);
        return true;
    }
    const int passes = cruisePasses();
    if (passes == 0) return true;
    leftOutAs = kCruising;
    cruiseDx = static_cast<int8_t>(speed * kHeadingDeltaColumn[heading]);
    cruiseDy = static_cast<int8_t>(speed * kHeadingDeltaRow[heading]);
    gCarSchedule.leftOut[slot] = static_cast<uint8_t>(passes);
    gCarSchedule.waiting[slot] = 0;
    return true;
}

namespace {

// The cars a pass leaves out, counted as it goes.
struct LeftOutCount {
    int cars = 0;
    int waiting = 0;

    // True when the car in the slot is left out of this pass, which brings it one pass nearer
    // to its next step.
    bool leavesOut(CarSchedule& s, int slot) {
        if (s.leftOut[slot] == 0) return false;
        --s.leftOut[slot];
        ++cars;
        waiting += s.waiting[slot];
        return true;
    }

    void addTo(CarPass& pass) const {
        pass.waiting += waiting;
        if (cars > waiting) pass.moved = true;
    }
};

}  // namespace

// The cars left out are counted: those that cruise moved, those that wait waited. Only the
// car stepped can leave the board during its step, and the order closes up over it; a car
// sent during the pass joins at the newest end.
template <bool Timed>
void Car::stepOldestFirst(CarPass& pass) {
    CarSchedule& s = gCarSchedule;
    LeftOutCount leftOut;
    for (int i = 0; i < s.count;) {
        const int slot = s.order[i];
        if (leftOut.leavesOut(s, slot) || carInSlot(slot).stepInPass<Timed>(pass)) ++i;
    }
    leftOut.addTo(pass);
}

template <bool Timed>
void Car::stepNewestFirst(CarPass& pass) {
    CarSchedule& s = gCarSchedule;
    LeftOutCount leftOut;
    for (int i = s.count - 1; i >= 0; --i) {
        const int slot = s.order[i];
        if (!leftOut.leavesOut(s, slot)) carInSlot(slot).stepInPass<Timed>(pass);
    }
    leftOut.addTo(pass);
}

// The mode is read once a pass: no car's tick changes it. The waiting cars are counted
// together at the end, since nothing during the pass reads the count.
bool stepCarsOldestFirst(int dtMs) {
    CarPass pass{dtMs, ++gCarSchedule.pass};
    if (gTimedMode) Car::stepOldestFirst<true>(pass);
    else Car::stepOldestFirst<false>(pass);
    gBlockedCarCount += pass.waiting;
    return pass.moved;
}

void stepCarsNewestFirst(int dtMs) {
    CarPass pass{dtMs, ++gCarSchedule.pass};
    if (gTimedMode) Car::stepNewestFirst<true>(pass);
    else Car::stepNewestFirst<false>(pass);
    gBlockedCarCount += pass.waiting;
}

void catchUpCars() {
    const CarSchedule& s = gCarSchedule;
    for (int i = 0; i < s.count; ++i) carInSlot(s.order[i]).catchUp(s.pass);
}

void wakeAllCars() {
    const CarSchedule& s = gCarSchedule;
    for (int i = 0; i < s.count; ++i) {
        Car& car = carInSlot(s.order[i]);
        car.catchUp(s.pass);
        car.leftOutAs = kNotLeftOut;
    }
    for (uint8_t& passes : gCarSchedule.leftOut) passes = 0;
}

void Car::deliver(CarPort& port) {
    active = 0;
    const int expected = port.receiveElement();
    const bool frontEnd = gGameState == GameState::FrontEnd;
    SimulationHooks& hooks = simulationHooks();
    if (static_cast<uint32_t>(port.carsToReceive) != 0 && expected != 0 && expected == colour) {
        // Car-ports with the same receive sequence share their count. Only those still
        // expecting this colour are lowered, so none goes below zero.
        for (int i = 0; i < gCarPortCount; ++i) {
            CarPort& member = *gCarPorts[i];
            if (ownsGroupCount(member, port) && member.carsToReceive > 0 &&
                member.carsToReceive != kUnlimitedReceiveCount && member.receiveElement() == expected)
                --member.carsToReceive;
        }
        if (port.carsToReceive == 0) {
            ++port.receiveIndex;
            if (port.receiveIndex < port.receiveLength) {
                port.carsToReceive = port.receiveCount;
            } else {
                for (int i = 0; i < gCarPortCount; ++i) {
                    const CarPort& member = *gCarPorts[i];
                    if (!ownsGroupCount(member, port)) continue;
                    const int x = screenX(member.arrivalPoint.x) - 8;
                    const int y = screenY(member.arrivalPoint.y) - 8;
                    hooks.particleBurst(x, y, 16, 12, 7, 7);
                    hooks.particleBurst(x, y, 12, 6, 7, 7);
                }
            }
        }
        ++gCarsDelivered;
        if (!frontEnd) {
            hooks.particleSparkle(screenX(position.x) - 16, screenY(position.y) - 16, 32, 4, colour);
            hooks.playSound(GameSound::CarDelivered);
            hooks.carDelivered(*this, port);
        }
    } else {
        ++gCarsMisdelivered;
        if (!frontEnd) {
            hooks.particleSparkle(screenX(position.x) - 32, screenY(position.y) - 24, 64, 8, colour);
            hooks.playSound(GameSound::WrongDelivery);
            hooks.wrongDelivery(*this, port);
        }
    }
}

// A side whose from-colour is 0 is unused (it shows no sign) and lets every car pass.
void Car::repaint(SprayShop& shop) {
    int side = -1;
    for (int i = 0; i < 2 && side < 0; ++i) {
        const SpraySide& s = shop.sides[i];
        if (s.fromColour != 0 && position == s.point && colour == s.fromColour) side = i;
    }
    if (side < 0) return;
    shop.startSpray(side);
    simulationHooks().playSound(GameSound::SprayShopRepaint);
    --gCarsByColour[colour];
    colour = shop.sides[side].toColour;
    ++gCarsByColour[colour];
    pauseTicks = kRepaintPauseTicks;
}
