// Level editing: object tiles and limits, scenery groups and hit tests, hints, shifting, edge faults.
#include <gtest/gtest.h>

#include <vector>

#include "bank_images.h"
#include "board_fixture.h"
#include "core/memory_stream.h"
#include "model/level_validation.h"
#include "model/scenery_catalogue.h"
#include "render/recording/recording_renderer.h"

namespace {

// Builds a car-port on the heap at tile (x, y) with the given facing, narrowing each value to a
// byte. When a level refuses the port, the caller still holds it and must delete it, as the limit
// check below does.
CarPort* portAt(int x, int y, int direction) {
    CarPort* port = new CarPort();
    port->tileX = static_cast<uint8_t>(x);
    port->tileY = static_cast<uint8_t>(y);
    port->direction = static_cast<uint8_t>(direction);
    return port;
}

// Collects each scenery group's type in stored order, so a test can compare both which groups
// exist and their order with one vector.
std::vector<int> groupTypes(const Level& level) {
    std::vector<int> types;
    for (int i = 0; i < level.sceneryGroupCount; ++i) types.push_back(level.sceneryGroups[i]->type);
    return types;
}

// Restores a global when the test ends.
template <typename T>
struct Saved {
    // Refers to the global itself, so the destructor writes into the real variable and not into a
    // copy.
    T& global;
    T value;
    // Copies the global's value at construction, so that value is the one the destructor writes
    // back.
    explicit Saved(T& g) : global(g), value(g) {}
    // Runs when the test returns, including an early return from a failed ASSERT, so later tests
    // see the global as it was.
    ~Saved() { global = value; }
};

}  // namespace

TEST(LevelEditing, CarPortsAndSprayShopsSetTheirTileAndStopAtThirtyTwo) {
    // Each case below sets its own drive side; this restores the side that was in force before the
    // test.
    Saved<uint8_t> drive(gDriveOnLeft);
    // One tile code expected for each facing and drive side. East gives 13 on the left and 15 on
    // the right, and West gives the reverse, so the code depends on both values.
    struct Case {
        int direction;
        uint8_t driveOnLeft;
        int code;
    } cases[] = {
        {Direction::North, 1, 12}, {Direction::South, 0, 14}, {Direction::East, 1, 13},
        {Direction::East, 0, 15},  {Direction::West, 1, 15},  {Direction::West, 0, 13},
    };
    Level level;
    // Every case places a port on the same tile (2, 3), so each case overwrites the tile code the
    // case before it wrote.
    for (const Case& c : cases) {
        gDriveOnLeft = c.driveOnLeft;
        ASSERT_TRUE(level.addCarPort(portAt(2, 3, c.direction)));
        // Tiles are stored row by row, so row 3, column 2 is index 3 * kBoardColumns + 2.
        EXPECT_EQ(level.tiles[3 * kBoardColumns + 2], c.code) << c.direction << " " << int{c.driveOnLeft};
    }
    while (level.carPortCount < kMaxCarPorts) level.addCarPort(portAt(0, 0, Direction::North));
    // Once the level holds kMaxCarPorts ports, addCarPort returns false. The refused port stays
    // with the test, which deletes it.
    CarPort* extra = portAt(1, 1, Direction::North);
    EXPECT_FALSE(level.addCarPort(extra));
    delete extra;

    SprayShop* shop = new SprayShop();
    shop->tileX = 4;
    shop->tileY = 4;
    shop->direction = Direction::East;
    ASSERT_TRUE(level.addSprayShop(shop));
    // A shop facing east leaves the north-south straight on its tile.
    EXPECT_EQ(level.tiles[4 * kBoardColumns + 4], kTileStraightNorthSouth);
}

TEST(LevelEditing, RemovingAnObjectClosesTheGapAndClearsItsGridEntry) {
    // A zeroed grid on the stack stands in for the global object grid. savedGrid puts the old
    // pointer back, so gObjectGrid does not keep pointing at this array after the test ends.
    LevelObjectHeader* grid[kTileCount] = {};
    Saved<LevelObjectHeader**> savedGrid(gObjectGrid);
    gObjectGrid = grid;
    Level level;
    CarPort* ports[3] = {portAt(0, 0, 0), portAt(1, 0, 0), portAt(2, 0, 0)};
    for (CarPort* p : ports) level.addCarPort(p);
    // Only the middle port is entered in the grid, so the check below shows that removeCarPort
    // clears that port's own entry.
    grid[1] = ports[1];
    // Removing the middle port of three moves the last one down, which leaves the order ports[0],
    // ports[2] with no hole.
    level.removeCarPort(ports[1]);
    EXPECT_EQ(grid[1], nullptr);
    ASSERT_EQ(level.carPortCount, 2);
    EXPECT_EQ(level.carPorts[0], ports[0]);
    EXPECT_EQ(level.carPorts[1], ports[2]);
    CarPort stranger;
    level.removeCarPort(&stranger);  // not in the level: nothing happens
    EXPECT_EQ(level.carPortCount, 2);
}

TEST(LevelEditing, SceneryGroupsAppearAndDisappearInOrder) {
    Level level;
    level.addSceneryPoint(5, 10, 20);
    level.addSceneryPoint(5, 30, 40);
    // Adding a point that is already present does not store a second copy. The point moves to the
    // end, so (10, 20) ends up at index 1.
    level.addSceneryPoint(5, 10, 20);  // again: one copy, moved to the end
    ASSERT_EQ(level.sceneryGroupCount, 1);
    ASSERT_EQ(level.sceneryGroups[0]->count, 2);
    EXPECT_EQ(level.sceneryGroups[0]->points[1], (SceneryPoint{10, 20}));
    // With the 2 points already there, these 20 make 22, more than the 16 places a new group
    // starts with, so the group must grow.
    for (int i = 0; i < 20; ++i) level.addSceneryPoint(5, 100 + i, 1);  // grows past 16
    EXPECT_EQ(level.sceneryGroups[0]->count, 22);

    Level full;
    // Places one point for every type, so the level holds a group of each type.
    for (int type = 0; type < kSceneryTypeCount; ++type) full.addSceneryPoint(type, type, 1);
    // There is no type kSceneryTypeCount, so no group can be made for it and the call fails.
    EXPECT_FALSE(full.addSceneryPoint(kSceneryTypeCount, 0, 0));
    // Removing the only point of type 0 removes that whole group, and the other groups keep their
    // order.
    full.removeSceneryPoint(0, 0, 1);
    std::vector<int> expected;
    for (int type = 1; type < kSceneryTypeCount; ++type) expected.push_back(type);
    EXPECT_EQ(groupTypes(full), expected);
    full.removeSceneryPoint(3, 99, 99);  // no such point
    EXPECT_EQ(full.sceneryGroupCount, kSceneryTypeCount - 1);
}

TEST(LevelEditing, AStoredGroupWithoutPointsTakesOne) {
    // The group is stored as two little-endian 16-bit words: the type, then a point count of 0.
    char bytes[] = {7, 0, 0, 0};  // type 7, no points
    MemoryStream stream(bytes, 0, sizeof bytes);
    SceneryGroup* stored = SceneryGroup::read(stream);
    ASSERT_NE(stored, nullptr);
    Level level;
    // The group is placed straight into the level's array, not through addSceneryPoint, so it
    // keeps the empty state it was read in.
    level.sceneryGroups[level.sceneryGroupCount++] = stored;
    // The level finds the existing group of type 7 and puts the first point into it. Because that
    // group had no points, it is given room for 16.
    EXPECT_TRUE(level.addSceneryPoint(7, 64, 48));
    EXPECT_EQ(stored->count, 1);
    EXPECT_EQ(stored->capacity, 16);
}

TEST(LevelEditing, HitTestPrefersUpperLayerDecorations) {
    // Both catalogue entries are changed below. These guards restore them, so other tests see the
    // real sizes.
    Saved<SceneryType> ground(gSceneryTypes[1]), upper(gSceneryTypes[2]);
    gSceneryTypes[1] = {.w = 40, .h = 40, .upperLayer = 0};
    gSceneryTypes[2] = {.w = 40, .h = 40, .upperLayer = 1};
    Level level;
    level.addSceneryPoint(2, 100, 200);
    // A negative x marks the decoration as mirrored. sceneryAt reports the stored value, -110, and
    // not its size.
    level.addSceneryPoint(1, -110, 220);  // ground layer, lower on the screen, mirrored
    int type, x, y;
    level.sceneryAt(105, 190, &type, &x, &y);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(x, 100);
    level.sceneryAt(125, 215, &type, &x, &y);  // only the ground decoration covers this
    EXPECT_EQ(type, 1);
    EXPECT_EQ(x, -110);
    level.sceneryAt(300, 300, &type, &x, &y);
    // When no decoration covers the point, the type comes back as -1.
    EXPECT_EQ(type, -1);
}

TEST(LevelEditing, HintsPackIntoSlotsAndMoveDownOnRemoval) {
    Level level;
    // Arrows are appended directly, so hints have arrows of the level to attach to.
    for (int i = 0; i < 5; ++i) level.arrows[level.arrowCount++] = new ArrowPiece();
    ASSERT_TRUE(level.addHint(level.arrows[0], 1, 2, 3));
    ASSERT_TRUE(level.addHint(level.arrows[1], 5, 4, 5));
    ASSERT_TRUE(level.addHint(level.arrows[2], 10, 6, 7));
    // Each arrow can carry at most one hint, so a second hint on arrows[1] is refused.
    EXPECT_FALSE(level.addHint(level.arrows[1], 15, 0, 0));  // already has one
    ArrowPiece stranger;
    EXPECT_FALSE(level.addHint(&stranger, 15, 0, 0));
    // At this point the three hints use 1 + 5 + 10 = 16 minutes.
    EXPECT_EQ(level.unusedHintMinutes(), 2);
    EXPECT_EQ(level.hintAt(4, 5), 1);
    EXPECT_EQ(level.hintOfArrow(level.arrows[2]), 2);

    // Removing slot 0 moves slots 1 and 2 down to 0 and 1. The slot left empty then answers -1 or
    // nullptr to every getter, and its setters return false.
    level.removeHint(0);
    ASSERT_EQ(level.hintCount, 2);
    EXPECT_EQ(level.hintMinutes(0), 5);
    EXPECT_EQ(level.hintMinutes(1), 10);
    EXPECT_EQ(level.hintArrow(1), level.arrows[2]);
    EXPECT_EQ(level.hintMinutes(2), -1);
    EXPECT_EQ(level.hintX(2), -1);
    EXPECT_EQ(level.hintArrow(2), nullptr);
    EXPECT_FALSE(level.setHintX(2, 1));
    EXPECT_TRUE(level.setHintMinutes(0, 300));  // the low 8 bits are kept
    // 300 & 255 is 44, the value read back.
    EXPECT_EQ(level.hintMinutes(0), 300 & 255);

    level.addHint(level.arrows[3], 1, 0, 0);
    level.addHint(level.arrows[4], 2, 0, 1);
    // Two hints remain after the removal and two more are added here, so this call would make a
    // fifth. It is refused even though arrows[0] no longer has a hint.
    EXPECT_FALSE(level.addHint(level.arrows[0], 15, 1, 1));  // a fifth hint
}

TEST(LevelEditing, ShiftingWrapsObjectsHintsAndScenery) {
    Level level;
    level.addCarPort(portAt(0, 4, Direction::North));
    level.addSceneryPoint(3, 30, 100);
    level.addSceneryPoint(4, -30, 100);
    level.addSceneryPoint(5, -64, 100);
    level.shiftLeft();
    // A port in column 0 shifted left wraps round to the last column, 7, and its tile code moves
    // with it.
    EXPECT_EQ(level.carPorts[0]->tileX, 7);
    EXPECT_EQ(level.tiles[4 * kBoardColumns + 7], 12);
    // Scenery x moves by one tile of 64 pixels and wraps across the 512-pixel board: 30 - 64 + 512
    // = 478.
    EXPECT_EQ(level.sceneryGroups[0]->points[0].x, 478);
    // For a mirrored point, the size of x is shifted and the sign is put back: -30 becomes -478.
    EXPECT_EQ(level.sceneryGroups[1]->points[0].x, -478);
    // -64 shifts to a size of 0, and since 0 cannot carry a minus sign, the mirroring is lost.
    EXPECT_EQ(level.sceneryGroups[2]->points[0].x, 0);  // a centre of 0 has no sign left
    level.shiftRight();
    EXPECT_EQ(level.carPorts[0]->tileX, 0);
    EXPECT_EQ(level.sceneryGroups[1]->points[0].x, -30);
}

TEST(LevelEditing, FourShiftsUpAndFourDownGiveTheSameLevel) {
    std::unique_ptr<Level> level(sampleLevel(13));
    level->addSceneryPoint(7, 200, 20);
    level->arrows[level->arrowCount++] = new ArrowPiece();
    level->arrows[0]->tileX = 3;
    level->arrows[0]->tileY = 8;
    level->addHint(level->arrows[0], 5, 3, 8);
    // The stored bytes capture the tiles, objects, scenery, arrow and hint, so one comparison
    // covers all of them.
    const std::vector<char> before = storedLevel(*level);
    for (int i = 0; i < 4; ++i) level->shiftUp();
    // This shows the four shifts really moved something, so the equality check below is not
    // trivially true.
    EXPECT_NE(storedLevel(*level), before);
    for (int i = 0; i < 4; ++i) level->shiftDown();
    EXPECT_EQ(storedLevel(*level), before);
}

// Runs on the board fixture, so validation and fault finding have the board state they need.
class LevelFaults : public BoardTest {};

TEST_F(LevelFaults, LanesLeadingOffTheBoardOrIntoNothingAreFaults) {
    Level level;
    // A level with no tiles at all does not validate.
    EXPECT_FALSE(level.validate());  // empty
    level.tiles[0] = kTileStraightNorthSouth;  // top-left corner: its north lanes leave the board
    const std::vector<EdgeFault> faults = findEdgeFaults(level);
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].column, 0);
    EXPECT_EQ(faults[0].row, 0);
    EXPECT_EQ(faults[0].edge, TileEdge::North);
    // A vertical straight can only be faulty along its north and south edges.
    for (const EdgeFault& f : faults) EXPECT_TRUE(f.edge == TileEdge::North || f.edge == TileEdge::South);
    // A port below the corner does not make the level valid.
    level.addCarPort(portAt(0, 1, Direction::North));
    EXPECT_FALSE(level.validate());
}

TEST_F(LevelFaults, FaultBarsAreDrawnInRedAlongEachFaultyEdge) {
    Level level;
    level.tiles[0] = kTileStraightNorthSouth;
    RecordingRenderer renderer;
    EXPECT_FALSE(level.validate(&renderer));
    ASSERT_EQ(renderer.count("setColour"), 1);
    // All bars are drawn in one colour, opaque red, set once.
    EXPECT_EQ(renderer.callsOf("setColour")[0].colours, std::vector<ArgbColour>{0xFFFF0000});
    const std::vector<RecordedCall> bars = renderer.callsOf("fillRect");
    ASSERT_EQ(bars.size(), 2u);
    // One bar is drawn for each faulty edge of tile 0: the first at y 0 and the second at y 44,
    // each 64 wide and 4 high.
    EXPECT_EQ(bars[0].args, (std::vector<float>{0, 0, 64, 4}));
    EXPECT_EQ(bars[1].args, (std::vector<float>{0, 44, 64, 4}));
}
