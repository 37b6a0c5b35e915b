// The benchmarks' busy level, opened and run as a player would: its rings full of cars that
// drive round them, and three pairs of car-ports in the middle that trade cars for as long as
// a benchmark runs, so that the run neither wins nor gridlocks.
#pragma once

#include <string>

class HeadlessGame;
struct Level;
struct LevelBank;

// 100 decorations, the rings round the board, the car-ports in its middle.
Level* newBusyLevel();

// The busy level of bank (which it is added to) started from the front end, Go pressed (and
// Fast when fast), its car-ports' first cars sent, then cars placed on the rings until about
// cars are on the board. Empty, or what went wrong.
std::string runBusyPuzzle(HeadlessGame& runner, LevelBank& bank, int cars, bool fast);

// The timed game started from its menu on the busy level (in place of the timed bank's first
// until the guard goes), every car-port waiting for one colour and holding cars of another to
// send, and cars of the colours waited for placed on the rings. Empty, or what went wrong.
class TimedLevelSwap {
public:
    TimedLevelSwap();
    ~TimedLevelSwap();
    TimedLevelSwap(const TimedLevelSwap&) = delete;
    TimedLevelSwap& operator=(const TimedLevelSwap&) = delete;

private:
    Level* busy_;
};
std::string runBusyTimed(HeadlessGame& runner, int cars);

// Empty while the run goes on, with every car in a lane cell and at least half of them moving
// along their lanes over the next updates (their share in movingShare, when given); otherwise
// what is wrong. The check plays those updates.
std::string busyRunFault(HeadlessGame& runner, double* movingShare = nullptr);
