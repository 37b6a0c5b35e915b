// The built lane table: every tile's lanes lead to its exits, junction pairs sit at the stems,
// edges match the validation rule, and the mirrored table follows the right-drive rules.
#include <map>
#include <set>

#include "model/arrow_piece.h"
#include "tests/model/board_fixture.h"

namespace {

// The order N, E, S, W matches the order of headingOf (0, 2, 4, 6) and directionOf.
enum Side { N, E, S, W };
constexpr int kTileX = 3, kTileY = 4;

// Where a car enters through each side in left drive: the sub-cell and its heading.
struct Entry { int col, row, heading; };
// Declared ahead of its definition because entryOf needs it.
Side mirrored(Side s);
Entry entryOf(Side side, bool left) {
    if (!left) side = mirrored(side);  // right drive enters like the mirrored left-drive side
    // In left drive a car from the north enters at column 2, row 0 with heading 4, and a car from
    // the west enters at column 0, row 1 with heading 2.
    Entry e = side == N ? Entry{2, 0, 4} : side == S ? Entry{1, 3, 0} : side == E ? Entry{3, 2, 6} : Entry{0, 1, 2};
    // Right drive from the east takes the left-drive west entry {0, 1, 2} and flips its column and
    // heading, giving column 3, row 1.
    if (!left) e = {3 - e.col, e.row, mirrorHeading(e.heading)};
    return e;
}
Side mirrored(Side s) { return s == E ? W : s == W ? E : s; }
int headingOf(Side s) { return s == N ? 0 : s == E ? 2 : s == S ? 4 : 6; }
int directionOf(Side s) { return s == N ? Direction::North : s == E ? Direction::East : s == S ? Direction::South : Direction::West; }

// Left-drive exits of every road tile, by entry side, when no arrow steers.
const std::map<int, std::map<Side, std::set<Side>>> kExits = {
    {1, {{S, {N}}, {N, {S}}}},
    {2, {{W, {E}}, {E, {W}}}},
    {3, {{N, {E}}, {E, {N}}}},
    {4, {{N, {W}}, {W, {N}}}},
    {5, {{S, {E}}, {E, {S}}}},
    {6, {{S, {W}}, {W, {S}}}},
    {7, {{N, {S}}, {S, {N}}, {E, {N, S}}}},
    {8, {{E, {W}}, {W, {E}}, {S, {E, W}}}},
    {9, {{N, {S}}, {S, {N}}, {W, {N, S}}}},
    {10, {{E, {W}}, {W, {E}}, {N, {E, W}}}},
    {11, {{N, {S}}, {S, {N}}, {E, {W}}, {W, {E}}}},
    {16, {{S, {W}}, {N, {E}}, {E, {S}}, {W, {N}}}},
    {17, {{S, {N}}, {N, {E}}, {E, {S}}}},
    {18, {{S, {W}}, {W, {E}}, {E, {S}}}},
    {19, {{S, {W}}, {N, {S}}, {W, {N}}}},
    {20, {{N, {E}}, {E, {W}}, {W, {N}}}},
};

// Returns every side a tile's road touches: the entry sides and their exits from kExits. Codes 12
// to 15 have one arm, the side code minus 12, so code 13 gives E. Any other unlisted code has
// none.
std::set<Side> armsOf(int code) {
    std::set<Side> arms;
    if (code >= 12 && code <= 15) return {static_cast<Side>(code - 12)};
    auto it = kExits.find(code);
    if (it == kExits.end()) return arms;
    for (const auto& [entry, exits] : it->second) {
        arms.insert(entry);
        arms.insert(exits.begin(), exits.end());
    }
    return arms;
}

class LaneTableTest : public BoardTest {
protected:
    void makeCurrent(int code, bool left) {
        // Clearing the global pointer first means it never points at the Level that the reset on
        // the next lines frees.
        gCurrentLevel = nullptr;
        setDriveSide(left, nullptr, 0);
        level = std::make_unique<Level>();
        setTile(*level, kTileX, kTileY, static_cast<TileCode>(code));
        // The arrow is made now but is only placed by tests that call placeArrow.
        arrow = addArrow(*level, Direction::North, 7);
        setCurrentLevel(level.get(), true);
    }

    // Drives one car in through a side and tells through which side it left; -1 when it
    // stops inside the tile or leaves off its lane.
    int drive(Side side, bool left) {
        // Clears every car and every car-grid cell, so that nothing left from an earlier drive can
        // block this one.
        releaseAllCars();
        for (int i = 0; i < kLaneCellCount; ++i) gCarGrid[i] = nullptr;
        const Entry e = entryOf(side, left);
        Car* car = spawnCar(CarColour::Red);
        // It starts one sub-cell outside, driving in, so that it plans on the entry cell.
        car->position = {kTileX * 64 + 16 * (e.col - kHeadingDeltaColumn[e.heading]) + 8,
                         kTileY * 64 + 16 * (e.row - kHeadingDeltaRow[e.heading]) + 8};
        car->active = 1;
        car->waitTicks = 0;
        car->targetCol = -1;
        car->setHeading(e.heading);
        car->occupy(car->targetCell);
        int col = -1, row = -1;  // the last centre inside the tile
        for (int tick = 0; tick < 400; ++tick) {
            const IntPoint before = car->position;
            car->step(16);
            // A car that no longer moves is stuck, so the drive counts as having no exit.
            if (car->position == before) return -1;
            // Shifting a sub-cell index right by 2 gives its tile, since each tile is four
            // sub-cells wide.
            const int tileCol = car->column() >> 2, tileRow = car->row() >> 2;
            // Only sub-cell centres are judged. Positions between centres are skipped.
            if ((car->position.x & 15) != 8 || (car->position.y & 15) != 8) continue;
            // The first centre is always recorded, so col is set even if the car never reaches the
            // tile. After that, only centres inside the tile update the last position.
            if (col < 0 || (tileCol == kTileX && tileRow == kTileY)) {
                col = car->column();
                row = car->row();
                continue;
            }
            // It left from sub-cell (col, row) of the tile: check the lane of that edge.
            const int c = col - 4 * kTileX, r = row - 4 * kTileY;
            Side out = tileRow < kTileY ? N : tileRow > kTileY ? S : tileCol > kTileX ? E : W;
            Side leftOut = left ? out : mirrored(out);
            // Right drive is checked against the left-drive lanes by mirroring the side and the
            // column, so one lane rule serves both drive sides.
            const int laneC = left ? c : 3 - c;
            // In left drive the exit lanes are column 1 of the top row, column 2 of the bottom
            // row, row 1 of the east column and row 2 of the west column.
            const bool onLane = (leftOut == N && laneC == 1 && r == 0) || (leftOut == S && laneC == 2 && r == 3) ||
                                (leftOut == E && r == 1 && laneC == 3) || (leftOut == W && r == 2 && laneC == 0);
            // The car must also have been heading straight out of the side, not turning as it
            // crossed the edge.
            const bool straight = car->previousHeading == headingOf(out);
            return onLane && straight ? out : -1;
        }
        return -1;
    }

    // Drives once with the tile's junction toggles at 0 and once at 0xFF. A fixed route gives a
    // one-element set, while a toggling junction stem gives both exits.
    std::set<int> exitsFrom(Side side, bool left) {
        std::set<int> exits;
        for (uint8_t toggles : {uint8_t{0}, uint8_t{0xFF}}) {
            // The toggles are stored row-major, one per board tile.
            gJunctionToggles[kTileY * kBoardColumns + kTileX] = toggles;
            const int out = drive(side, left);
            exits.insert(out);
        }
        return exits;
    }

    std::unique_ptr<Level> level;
    ArrowPiece* arrow = nullptr;
};

}  // namespace

TEST_F(LaneTableTest, EveryRoadLeadsExactlyToItsExitsOnBothSides) {
    for (bool left : {true, false}) {
        for (const auto& [code, routes] : kExits) {
            makeCurrent(code, left);
            for (Side side : {N, E, S, W}) {
                // For right drive both the entry and every expected exit are mirrored east to
                // west, so the left-drive table serves both drive sides.
                const Side entry = left ? side : mirrored(side);
                std::set<int> expected;
                auto it = routes.find(side);
                // Sides with no route in kExits are not driven.
                if (it == routes.end()) continue;
                for (Side s : it->second) expected.insert(left ? s : mirrored(s));
                EXPECT_EQ(exitsFrom(entry, left), expected) << "tile " << code << " from side " << side << " left " << left;
            }
        }
    }
}

TEST_F(LaneTableTest, ArrowsOnJunctionsTurnCarsToTheirExit) {
    for (bool left : {true, false}) {
        for (int code = 7; code <= 11; ++code) {
            makeCurrent(code, left);
            const std::set<Side> arms = armsOf(code);
            placeArrow(*arrow, kTileX, kTileY);
            // Every ordered pair of distinct arms is tried. Whatever the toggle, the arrow must
            // send the car only out toward its target.
            for (Side entry : arms)
                for (Side target : arms) {
                    if (target == entry) continue;
                    const Side e = left ? entry : mirrored(entry);
                    const Side t = left ? target : mirrored(target);
                    arrow->direction = static_cast<uint8_t>(directionOf(t));
                    EXPECT_EQ(exitsFrom(e, left), std::set<int>{t})
                        << "tile " << code << " from " << entry << " arrow " << target << " left " << left;
                }
        }
    }
}

TEST_F(LaneTableTest, JunctionsAlternateOnlyForTrafficFromTheStem) {
    // The stems match kExits: tile 7 splits traffic from E, tile 8 from S, tile 9 from W and tile
    // 10 from N.
    const Side stems[] = {E, S, W, N};  // tiles 7..10
    for (bool left : {true, false}) {
        for (int code = 7; code <= 10; ++code) {
            makeCurrent(code, left);
            const Side stem = left ? stems[code - 7] : mirrored(stems[code - 7]);
            uint8_t& toggle = gJunctionToggles[kTileY * kBoardColumns + kTileX];
            for (Side through : armsOf(code)) {
                const Side t = left ? through : mirrored(through);
                if (t == stem) continue;
                toggle = kJunctionToggleReset;
                drive(t, left);
                // Driving straight through a junction must leave its toggle untouched.
                EXPECT_EQ(toggle, kJunctionToggleReset) << "tile " << code << " through traffic";
            }
            toggle = kJunctionToggleReset;
            // Three drives from the stem must alternate: the first and second differ, and the
            // third repeats the first.
            const int first = drive(stem, left), second = drive(stem, left), third = drive(stem, left);
            EXPECT_NE(first, second) << "tile " << code;
            EXPECT_EQ(first, third) << "tile " << code;
        }
    }
}

TEST_F(LaneTableTest, FreshTileSevenSendsCarsLeftThenRightThenLeft) {
    makeCurrent(7, true);
    gJunctionToggles[kTileY * kBoardColumns + kTileX] = kJunctionToggleReset;
    EXPECT_EQ(drive(E, true), S);  // heading 5 first
    EXPECT_EQ(drive(E, true), N);
    EXPECT_EQ(drive(E, true), S);
}

TEST_F(LaneTableTest, EdgeCellsHaveLanesExactlyWhereTheRoadCrosses) {
    for (int code = 0; code < kTileCodeCount; ++code) {
        const std::set<Side> arms = armsOf(code);
        // Each tile code owns 16 bytes of the table, one for each sub-cell, indexed 4 * row +
        // column.
        const uint8_t* block = laneTable.data() + 16 * code;
        for (Side side : {N, E, S, W}) {
            int lanes = 0;
            for (int i = 0; i < 4; ++i) {
                // For side N this reads row 0 and for side W column 0. i walks along the edge.
                const int r = side == N ? 0 : side == S ? 3 : i;
                const int c = side == W ? 0 : side == E ? 3 : i;
                if (block[4 * r + c]) ++lanes;
            }
            // Every arm must have exactly two lane cells on its edge, and every side without an
            // arm must have none. This holds for every code, including codes with no road.
            EXPECT_EQ(lanes, arms.count(side) ? 2 : 0) << "tile " << code << " side " << side;
        }
    }
}

TEST_F(LaneTableTest, CarPortsSendThroughTheOpeningAndReceiveAtTheClosedEnd) {
    for (bool left : {true, false}) {
        for (int direction = 0; direction < 4; ++direction) {
            gCurrentLevel = nullptr;
            setDriveSide(left, nullptr, 0);
            Level level;
            CarPort* port = addPort(level, kTileX, kTileY, direction, CarColour::Red, 1, CarColour::Red, 1, 1);
            setCurrentLevel(&level, true);
            // Ticking the port once must spawn exactly one car.
            port->tick(501, true);
            ASSERT_EQ(gActiveCarCount, 1);
            Car* car = gActiveCars;
            // Steps until the car has left the port's tile, for at most 100 steps.
            for (int t = 0; t < 100 && (car->position.x >> 6) == kTileX && (car->position.y >> 6) == kTileY; ++t)
                car->step(16);
            EXPECT_NE(car->blocked, 1) << "direction " << direction;
            EXPECT_EQ(car->heading, port->spawnHeading);
            releaseAllCars();
            // A car driving in along the incoming lane arrives.
            car = spawnCar(CarColour::Red);
            // back is the heading opposite the spawn heading. Adding 4 and masking with 7 turns 2
            // into 6 and 6 into 2.
            const int back = (port->spawnHeading + 4) & 7;
            // The car starts 32 pixels, which is two sub-cells, short of the arrival point, and
            // drives toward it.
            car->position = {port->arrivalPoint.x - 32 * kHeadingDeltaColumn[back],
                             port->arrivalPoint.y - 32 * kHeadingDeltaRow[back]};
            car->active = 1;
            car->setHeading(back);
            for (int t = 0; t < 100 && car->active; ++t) car->step(16);
            EXPECT_EQ(gCarsDelivered, 1) << "direction " << direction << " left " << left;
            // The local Level goes out of scope at the end of each pass, so the global pointer is
            // cleared before then.
            gCurrentLevel = nullptr;
        }
    }
}
