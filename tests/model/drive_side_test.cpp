// Switching the drive side and back gives back every level, the lane table and the board.
#include <vector>

#include "core/memory_stream.h"
#include "model/arrow_piece.h"
#include "tests/model/board_fixture.h"

namespace {

// Sizes the buffer from storedSize and writes the level through a MemoryStream spanning all of it
// from position 0. Two levels then compare equal only if every byte of their stored images
// matches.
std::vector<char> storedBytes(const Level& level) {
    std::vector<char> bytes(level.storedSize());
    MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
    level.write(stream);
    return bytes;
}

// Puts each car port's spawn point, arrival point and spawn heading, then every spray-shop side
// point, into one flat vector. A round trip can then be checked with one equality.
std::vector<int32_t> portState(const Level& level) {
    std::vector<int32_t> state;
    for (int i = 0; i < level.carPortCount; ++i) {
        const CarPort& p = *level.carPorts[i];
        state.insert(state.end(), {p.spawnPoint.x, p.spawnPoint.y, p.arrivalPoint.x, p.arrivalPoint.y, p.spawnHeading});
    }
    for (int i = 0; i < level.sprayShopCount; ++i)
        for (const SpraySide& s : level.sprayShops[i]->sides) state.insert(state.end(), {s.point.x, s.point.y});
    return state;
}

}  // namespace

TEST(LaneMask, MirrorsEastAndWest) {
    EXPECT_EQ(mirrorLaneMask(0x83), 0x83);
    // 0x02 becomes 0x80, so bit 1 and bit 7 trade places. The masks 0x83 and 0x11 come back
    // unchanged.
    EXPECT_EQ(mirrorLaneMask(0x02), 0x80);
    EXPECT_EQ(mirrorLaneMask(0x11), 0x11);
    // Mirroring twice must give back each of the 256 possible masks.
    for (int m = 0; m < 256; ++m) EXPECT_EQ(mirrorLaneMask(mirrorLaneMask(static_cast<LaneMask>(m))), m);
}

TEST_F(BoardTest, RightAndBackRestoresLevelsTableAndBoard) {
    Level level;
    for (int x = 1; x < 4; ++x) setTile(level, x, 4, kTileStraightEastWest);
    setTile(level, 4, 4, 10);
    addPort(level, 0, 4, Direction::East, CarColour::Red, 1, CarColour::Red, 1, 20);
    addPort(level, 5, 4, Direction::West, CarColour::Red, 1, CarColour::Red, 1, 20);
    setTile(level, 4, 3, 12);
    CarPort* north = addPort(level, 4, 3, Direction::North, 0, 0, CarColour::Red, 1, 4);
    (void)north;
    addSprayShop(level, 2, 4, Direction::South, 1, CarColour::Red, CarColour::Blue);
    ArrowPiece* arrow = addArrow(level, Direction::East, CarColour::Red);
    Level other;
    setTile(other, 0, 0, 5);
    // The second level is not made current. Its scenery group shows that setDriveSide also
    // rewrites levels passed in the array, not only the current one.
    SceneryGroup* group = new SceneryGroup();
    group->type = 56;
    group->grow();
    group->points[group->count++] = {0, 40};
    group->points[group->count++] = {-100, 50};
    other.sceneryGroups[other.sceneryGroupCount++] = group;
    setCurrentLevel(&level, true);
    placeArrow(*arrow, 4, 4);
    // Runs 300 ticks so that cars are on the board, as the next line asserts. The switch must then
    // carry their positions, held cells and the car grid there and back.
    for (int tick = 0; tick < 300; ++tick) update();
    ASSERT_GT(gActiveCarCount, 0);

    Level* levels[] = {&level, &other};
    const auto bytes = storedBytes(level), otherBytes = storedBytes(other);
    const auto ports = portState(level);
    // The global lane table, lane map, car grid and object grid are copied before the switch, so
    // each can be compared after switching back.
    const std::vector<uint8_t> table(gLaneTable, gLaneTable + kLaneTableSize);
    const std::vector<uint8_t> map(gLaneMap, gLaneMap + kLaneCellCount);
    const std::vector<Car*> cars(gCarGrid, gCarGrid + kLaneCellCount);
    const std::vector<LevelObjectHeader*> objects(gObjectGrid, gObjectGrid + kTileCount);
    std::vector<Car> carRecords;
    // Cars are copied by value because the list keeps the very objects whose fields the switch
    // rewrites.
    for (Car* car = gActiveCars; car; car = car->next) carRecords.push_back(*car);

    setDriveSide(false, levels, 2);
    // Pins what right drive does to the other level's scenery group: its type changes and both
    // point x values are moved.
    EXPECT_EQ(other.sceneryGroups[0]->type, 57);
    EXPECT_EQ(other.sceneryGroups[0]->points[0].x, -512);
    EXPECT_EQ(other.sceneryGroups[0]->points[1].x, 412);
    // Shows that the first switch really changed the lane map, so the equalities after the second
    // switch cannot pass trivially.
    EXPECT_NE(std::vector<uint8_t>(gLaneMap, gLaneMap + kLaneCellCount), map);
    setDriveSide(true, levels, 2);

    EXPECT_EQ(storedBytes(level), bytes);
    EXPECT_EQ(storedBytes(other), otherBytes);
    EXPECT_EQ(portState(level), ports);
    EXPECT_EQ(std::vector<uint8_t>(gLaneTable, gLaneTable + kLaneTableSize), table);
    EXPECT_EQ(std::vector<uint8_t>(gLaneMap, gLaneMap + kLaneCellCount), map);
    EXPECT_EQ(std::vector<Car*>(gCarGrid, gCarGrid + kLaneCellCount), cars);
    EXPECT_EQ(std::vector<LevelObjectHeader*>(gObjectGrid, gObjectGrid + kTileCount), objects);
    size_t i = 0;
    // Walks the active list in step with the records taken before the switch, so the switch must
    // also keep the list order.
    for (Car* car = gActiveCars; car; car = car->next, ++i) {
        EXPECT_EQ(car->position, carRecords[i].position);
        EXPECT_EQ(car->heading, carRecords[i].heading);
        EXPECT_EQ(car->heldCell, carRecords[i].heldCell);
        EXPECT_EQ(car->targetCell, carRecords[i].targetCell);
    }
    EXPECT_EQ(gDriveOnLeft, 1);
}

TEST_F(BoardTest, CarsKeepDrivingThroughALiveSwitch) {
    Level level;
    for (int x = 1; x < 5; ++x) setTile(level, x, 4, kTileStraightEastWest);
    addPort(level, 0, 4, Direction::East, CarColour::Red, 1, CarColour::Blue, 1, 4);
    addPort(level, 5, 4, Direction::West, CarColour::Blue, 1, CarColour::Red, 1, 4);
    setCurrentLevel(&level, true);
    Level* levels[] = {&level};
    // Ends early once 8 cars are delivered. The 2000-tick limit keeps a stuck board from looping
    // forever.
    for (int tick = 0; tick < 2000 && gCarsDelivered < 8; ++tick) {
        // The switch to right drive happens at tick 150, with cars already driving. They must
        // still all arrive, and arrive at the right ports.
        if (tick == 150) setDriveSide(false, levels, 1);
        update();
    }
    EXPECT_EQ(gCarsDelivered, 8);
    EXPECT_EQ(gCarsMisdelivered, 0);
}
