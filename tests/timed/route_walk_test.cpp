// The route preview's walk from a junction, for both drive sides and every direction.
#include <gtest/gtest.h>

#include "game/timed/route_walk.h"
#include "timed_fixture.h"

namespace {

// One bit per direction, in the form the walk reports its turns.
constexpr uint8_t E = 1 << Direction::East, S = 1 << Direction::South, W = 1 << Direction::West,
                  N = 1 << Direction::North;

// The walk starts on a crossroads at (3, 4) and leaves it in `direction` over the `ahead` tiles.
// `length` counts the tiles walked, and `turns` is the set of exits offered where the run ends.
struct WalkCase {
    const char* what;
    bool left;
    int direction;
    std::vector<TileCode> ahead;  // the tiles after the crossroads at (3, 4)
    int length;
    uint8_t turns;
};

class RouteWalkTest : public TimedBoardTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(RouteWalkTest, WalksToTheEndOfTheRun) {
    const WalkCase& c = GetParam();
    // Drive side changes which codes pass, turn or end a run. 17 counts as one tile heading west
    // in right drive. 19 ends at once heading west in left drive, and counts one tile heading east
    // in right drive.
    gDriveOnLeft = c.left ? 1 : 0;
    const int dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
    setTile(3, 4, kTileCrossroads);
    // Tiles are laid one step apart along the direction. North steps y down, so {1, 1, 5} lands at
    // (3, 3), (3, 2) and (3, 1).
    for (size_t i = 0; i < c.ahead.size(); ++i)
        setTile(3 + dx[c.direction] * int(i + 1), 4 + dy[c.direction] * int(i + 1), c.ahead[i]);
    const RouteWalk walk = walkRoute(3, 4, c.direction, CarColour::Red);
    EXPECT_EQ(walk.length, c.length);
    EXPECT_EQ(walk.turns, c.turns);
}

INSTANTIATE_TEST_SUITE_P(Tables, RouteWalkTest, ::testing::Values(
    WalkCase{"left north into bend 5", true, Direction::North, {1, 1, 5}, 3, E},
    WalkCase{"right north into bend 5", false, Direction::North, {1, 1, 5}, 3, W},
    WalkCase{"left north into T 8", true, Direction::North, {8}, 1, E | W},
    WalkCase{"left north, 17 passes", true, Direction::North, {17, 19}, 2, W},
    WalkCase{"left south into T 10", true, Direction::South, {1, 10}, 2, E | W},
    WalkCase{"right south into 3", false, Direction::South, {3}, 1, W},
    WalkCase{"left south, 19 passes", true, Direction::South, {19, 17}, 2, E},
    WalkCase{"left west into T 7", true, Direction::West, {2, 7}, 2, N | S},
    WalkCase{"left west, 19 ends", true, Direction::West, {19}, 0, 0},
    WalkCase{"right west, 17 counts", false, Direction::West, {17}, 1, 0},
    WalkCase{"right west into 6", false, Direction::West, {18, 6}, 2, S},
    WalkCase{"left east, 17 ends", true, Direction::East, {17}, 0, 0},
    WalkCase{"right east, 19 counts", false, Direction::East, {19}, 1, 0},
    WalkCase{"right east into T 7", false, Direction::East, {20, 7}, 2, N | S},
    WalkCase{"left east off the board", true, Direction::East, {2, 18, 2, 11}, 4, 0},
    WalkCase{"empty tile ends", true, Direction::East, {0}, 0, 0},
    WalkCase{"a tile code past the table stops", false, Direction::South, {22}, 1, 0}));

// Column 3 runs from a crossroads at y = 6 through straights at y = 5, 4, 3 to a crossroads at y =
// 2, then tile 5 at y = 1. The walk goes north from y = 6.
TEST_F(TimedBoardTest, ArrowsOnTheWalkTurnOnlyTheColoursTheyAdmit) {
    setTile(3, 6, kTileCrossroads);
    for (int y : {5, 4, 3}) setTile(3, y, kTileStraightNorthSouth);
    setTile(3, 2, kTileCrossroads);
    setTile(3, 1, 5);
    ArrowPiece& ahead = addArrow();
    ArrowPiece& atStart = addArrow();
    putArrow(atStart, 3, 6, Direction::East, 7);  // the hovered tile's own arrow is not met
    struct ArrowCase {
        int direction, colourSet, previewSet, length;
        uint8_t turns;
    };
    // Colour sets 7 and 3 admit yellow and stop the walk at the arrowed crossroads after 4 tiles,
    // turning west. Set 1 does not admit it, so the walk reaches the bend at 5 tiles. For red, a
    // north, south or out-of-range arrow is passed by.
    for (const ArrowCase& c : {ArrowCase{Direction::West, 7, CarColour::Yellow, 4, W},
                               ArrowCase{Direction::West, 3, CarColour::Yellow, 4, W},
                               ArrowCase{Direction::West, 1, CarColour::Yellow, 5, E},
                               ArrowCase{Direction::North, 7, CarColour::Red, 5, E},
                               ArrowCase{Direction::South, 7, CarColour::Red, 5, E},
                               ArrowCase{40, 7, CarColour::Red, 5, E}}) {  // a bank file's stray direction
        putArrow(ahead, 3, 2, c.direction, c.colourSet);
        const RouteWalk walk = walkRoute(3, 6, Direction::North, c.previewSet);
        EXPECT_EQ(walk.length, c.length) << c.direction << " " << c.colourSet;
        EXPECT_EQ(walk.turns, c.turns) << c.direction << " " << c.colourSet;
    }

    // A junction's missing exit: tile 7 has no west exit in left drive, and has one in right.
    setTile(3, 2, 7);
    putArrow(ahead, 3, 2, Direction::West, 7);
    // The arrow points west, but tile 7 offers no west exit in left drive, so the car is not
    // turned. Switching to right drive gives the tile that exit.
    EXPECT_FALSE(arrowTurnsCar(CarColour::Red, ahead, Direction::North));
    gDriveOnLeft = 0;
    EXPECT_TRUE(arrowTurnsCar(CarColour::Red, ahead, Direction::North));
}

}  // namespace
