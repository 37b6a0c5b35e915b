// The route preview's tables of both drive sides and the walk over the board's tile codes.
#include "game/timed/route_walk.h"

#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/board_types.h"

namespace {

// One bit per Direction, matching the 1 << direction that walkRoute stores in RouteWalk::turns.
constexpr uint8_t kEast = 1 << Direction::East;
constexpr uint8_t kSouth = 1 << Direction::South;
constexpr uint8_t kWest = 1 << Direction::West;
constexpr uint8_t kNorth = 1 << Direction::North;
// Because 255 terminates the lists, no tile code in them may be 255.
constexpr uint8_t kEnd = 255;  // closes each list below

// A tile where the run stops, with the directions the car may continue in from it.
struct TurnEntry {
    uint8_t tile;
    uint8_t turns;
};
// ends has room for nine codes plus kEnd, and passes for five plus kEnd. turns has no terminator:
// all six entries are always scanned.
struct DirectionRules {
    uint8_t ends[10];
    uint8_t passes[6];
    TurnEntry turns[6];
};

// [side: 0 left drive, 1 right drive][Direction: East, South, West, North]
constexpr DirectionRules kRules[2][kRouteDirections] = {
    {
        {{0, 1, 3, 5, 7, 12, 13, 14, 17, kEnd}, {2, 8, 10, 11, 18, kEnd},
         {{6, kSouth}, {4, kNorth}, {16, kNorth}, {19, kNorth}, {20, kNorth}, {9, kNorth | kSouth}}},
        {{0, 2, 5, 6, 8, 13, 14, 15, 18, kEnd}, {1, 7, 9, 11, 19, kEnd},
         {{3, kEast}, {16, kEast}, {17, kEast}, {20, kEast}, {4, kWest}, {10, kEast | kWest}}},
        {{0, 1, 4, 6, 9, 12, 14, 15, 19, kEnd}, {2, 8, 10, 11, 20, kEnd},
         {{5, kSouth}, {16, kSouth}, {17, kSouth}, {18, kSouth}, {3, kNorth}, {7, kNorth | kSouth}}},
        {{0, 2, 3, 4, 10, 12, 13, 15, 20, kEnd}, {1, 7, 9, 11, 17, kEnd},
         {{5, kEast}, {6, kWest}, {16, kWest}, {18, kWest}, {19, kWest}, {8, kEast | kWest}}},
    },
    {
        {{0, 1, 4, 6, 9, 12, 14, 15, kEnd}, {2, 8, 10, 11, 20, kEnd},
         {{5, kSouth}, {16, kSouth}, {17, kSouth}, {18, kSouth}, {3, kNorth}, {7, kNorth | kSouth}}},
        {{0, 2, 5, 6, 8, 13, 14, 15, 18, kEnd}, {1, 7, 9, 11, 19, kEnd},
         {{3, kWest}, {16, kWest}, {17, kWest}, {20, kWest}, {4, kEast}, {10, kEast | kWest}}},
        {{0, 1, 3, 5, 7, 12, 13, 14, kEnd}, {2, 8, 10, 11, 18, kEnd},
         {{6, kSouth}, {4, kNorth}, {16, kNorth}, {19, kNorth}, {20, kNorth}, {9, kNorth | kSouth}}},
        {{0, 2, 3, 4, 10, 12, 13, 15, 20, kEnd}, {1, 7, 9, 11, 17, kEnd},
         {{5, kWest}, {6, kEast}, {16, kEast}, {18, kEast}, {19, kEast}, {8, kEast | kWest}}},
    },
};

// Linear scan that stops at kEnd. Slots after the terminator, such as the zero-filled tail of a
// shorter ends list, are never read.
bool listed(const uint8_t* list, int tile) {
    for (; *list != kEnd; ++list)
        if (*list == tile) return true;
    return false;
}

// Exits of the junction tiles in left drive: 7 N E S, 8 E S W, 9 N S W, 10 N E W, 11 all.
uint8_t junctionExits(int tile, bool driveOnLeft) {
    // Only junction codes 7 to 11 have exits, so an arrow on any other tile turns nothing. Right
    // drive swaps the side exit of tiles 7 and 9.
    switch (tile) {
    case 7: return kNorth | kSouth | (driveOnLeft ? kEast : kWest);
    case 8: return kEast | kSouth | kWest;
    case 9: return kNorth | kSouth | (driveOnLeft ? kWest : kEast);
    case 10: return kNorth | kEast | kWest;
    case 11: return kNorth | kEast | kSouth | kWest;
    default: return 0;
    }
}

// Same direction order and steps as the preview's tables: east, south, west, north.
constexpr int kDeltaX[kRouteDirections] = {1, 0, -1, 0};
constexpr int kDeltaY[kRouteDirections] = {0, 1, 0, -1};

// No bounds check, so callers pass on-board coordinates. Any grid object that is not an arrow
// yields null.
const ArrowPiece* arrowOn(int x, int y) {
    const LevelObjectHeader* object = gObjectGrid[y * kBoardColumns + x];
    return object && object->kind == ObjectKind::Arrow ? static_cast<const ArrowPiece*>(object) : nullptr;
}

bool turnsHere(int x, int y, int direction, int colourSet) {
    const ArrowPiece* arrow = arrowOn(x, y);
    return arrow && arrowTurnsCar(colourSet, *arrow, direction);
}

}  // namespace

// Row 0 holds the left-drive rules and row 1 the right-drive rules. The ends list is checked
// before passes, and passes before the turn entries.
RouteTileRule routeTileRule(bool driveOnLeft, int direction, int tileCode) {
    const DirectionRules& rules = kRules[driveOnLeft ? 0 : 1][direction & 3];
    if (listed(rules.ends, tileCode)) return {RouteStep::Ends, 0};
    if (listed(rules.passes, tileCode)) return {RouteStep::Passes, 0};
    for (const TurnEntry& entry : rules.turns)
        if (entry.tile == tileCode) return {RouteStep::Stops, entry.turns};
    // A tile in no list stops the run with no turns, so the preview draws the run but no turn
    // bands.
    return {RouteStep::Stops, 0};
}

bool arrowTurnsCar(int colourSet, const ArrowPiece& arrow, int direction) {
    // The car's colour bits must all be in the arrow's set. For example, an arrow set 0b011 takes
    // a car 0b001 but not a car 0b100.
    if ((arrow.colourSet & colourSet) != colourSet) return false;
    const int d = arrow.direction;
    if (d >= kRouteDirections) return false;  // a bank file's stray direction steers no car
    // An arrow along or against the travel direction steers nothing. For example, south (1) is
    // opposite to (1+2)&3 = 3, north.
    if (d == direction || d == ((direction + 2) & 3)) return false;
    if (!arrow.isPlaced()) return false;
    const int tile = gTileCodes[arrow.tileY * kBoardColumns + arrow.tileX];
    // The arrow's direction must also be an exit of the junction it lies on.
    return (junctionExits(tile, gDriveOnLeft != 0) >> d) & 1;
}

RouteWalk walkRoute(int x, int y, int direction, int colourSet) {
    RouteWalk walk;
    const bool left = gDriveOnLeft != 0;
    direction &= 3;
    for (;;) {
        // Skipped on the starting junction, so an arrow there does not end the walk at once. After
        // a Passes step it checks the tile just passed.
        if (walk.length > 0 && turnsHere(x, y, direction, colourSet)) {
            // An arrow that turns the car leaves that one direction as the only turn.
            walk.turns = static_cast<uint8_t>(1 << arrowOn(x, y)->direction);
            return walk;
        }
        x += kDeltaX[direction];
        y += kDeltaY[direction];
        // Leaving the board ends the walk with the tiles counted so far.
        if (x < 0 || x >= kBoardColumns || y < 0 || y >= kBoardRows) return walk;
        const RouteTileRule rule = routeTileRule(left, direction, gTileCodes[y * kBoardColumns + x]);
        // An Ends tile is not counted in the run.
        if (rule.step == RouteStep::Ends) return walk;
        // Worked case in left drive going east: tile code 2 passes (length 1), then tile code 6
        // stops (length 2) with turns kSouth from its turn entry.
        ++walk.length;
        if (rule.step == RouteStep::Passes) continue;
        // An arrow that would turn the car on the stopping tile overrides the table's turns.
        walk.turns = turnsHere(x, y, direction, colourSet) ? static_cast<uint8_t>(1 << arrowOn(x, y)->direction)
                                                            : rule.turns;
        return walk;
    }
}
