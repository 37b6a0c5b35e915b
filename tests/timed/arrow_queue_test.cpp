// The four arrows as a queue: placing, recycling the oldest, re-aiming and removing.
#include <gtest/gtest.h>

#include "game/timed/arrow_queue.h"
#include "timed_fixture.h"

namespace {

// Four arrow objects are made up front and kept in `queue` in the order they were made. The tests
// can then check that gArrows reorders these same objects when it recycles them, rather than
// making new ones.
class ArrowQueueTest : public TimedBoardTest {
protected:
    void SetUp() override {
        TimedBoardTest::SetUp();
        for (int i = 0; i < kTimedArrowCount; ++i) queue[i] = &addArrow();
        // Row 2 gets codes 7 + x % 5 for x = 0..5, so tiles 0..5 read 7, 8, 9, 10, 11, 7 and count
        // as junctions in these tests. Tile 6 gets a straight, which is not a junction.
        for (int x = 0; x < 6; ++x) setTile(x, 2, static_cast<TileCode>(7 + x % 5));
        setTile(6, 2, kTileStraightEastWest);
        // The four arrows exist, but the count starts at zero, so all four begin off the board.
        gPlacedArrowCount = 0;
    }
    // The tiles of the queue's arrows, oldest first; -1 for one off the board.
    std::vector<int> queueTiles() const {
        std::vector<int> xs;
        // Reads gArrows in array order. The expectations below rely on the placed arrows coming
        // first, oldest first, with the unplaced ones behind them.
        for (int i = 0; i < kTimedArrowCount; ++i) xs.push_back(gArrows[i]->isPlaced() ? gArrows[i]->tileX : -1);
        return xs;
    }
    ArrowPiece* queue[kTimedArrowCount] = {};
};

TEST_F(ArrowQueueTest, FifthJunctionMovesTheOldestAndAClickedArrowBecomesNewest) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(clickArrowTile(x, 2, 1, Direction::North), ArrowClick::Placed);
    EXPECT_EQ(gPlacedArrowCount, 4);
    EXPECT_EQ(queueTiles(), (std::vector<int>{0, 1, 2, 3}));

    // A fifth junction with four arrows placed keeps the count at 4. The queue shifts from
    // {0,1,2,3} to {1,2,3,4}, tile 0 is emptied, and the recycled arrow takes the newest slot with
    // colour 2.
    EXPECT_EQ(clickArrowTile(4, 2, 2, Direction::East), ArrowClick::Placed);
    EXPECT_EQ(gPlacedArrowCount, 4);
    EXPECT_EQ(queueTiles(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(gObjectGrid[2 * kBoardColumns + 0], nullptr);
    EXPECT_EQ(gArrows[3], queue[0]);  // the oldest arrow was reused
    EXPECT_EQ(gObjectGrid[2 * kBoardColumns + 4], queue[0]);
    EXPECT_EQ(queue[0]->colourSet, 2);

    // Clicking a tile that already holds an arrow re-aims it and makes it the newest, so {1,2,3,4}
    // becomes {1,3,4,2}.
    EXPECT_EQ(clickArrowTile(2, 2, 4, Direction::West), ArrowClick::Replaced);
    EXPECT_EQ(queueTiles(), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(gArrows[3]->colourSet, 4);
    EXPECT_EQ(gArrows[3]->direction, Direction::West);

    EXPECT_EQ(clickArrowTile(6, 2, 1, Direction::North), ArrowClick::Nothing);  // not a junction
    EXPECT_EQ(clickArrowTile(5, 3, 1, Direction::North), ArrowClick::Nothing);  // an empty tile
}

TEST_F(ArrowQueueTest, RightClickTakesAnArrowBehindThosePlaced) {
    for (int x = 0; x < 3; ++x) clickArrowTile(x, 2, 1, Direction::North);
    // Tile 5 is a junction but holds no arrow, so there is nothing to remove.
    EXPECT_FALSE(removeArrowAt(5, 2));
    EXPECT_TRUE(removeArrowAt(0, 2));
    EXPECT_EQ(gPlacedArrowCount, 2);
    // Removing the arrow at tile 0 from {0,1,2} leaves {1,2,-1,-1}. The freed object moves behind
    // the placed ones, as the next check on gArrows[2] shows.
    EXPECT_EQ(queueTiles(), (std::vector<int>{1, 2, -1, -1}));
    EXPECT_EQ(gArrows[2], queue[0]);
    EXPECT_EQ(gObjectGrid[2 * kBoardColumns + 0], nullptr);

    // With a free arrow at hand, the placement uses it and recycles nothing, so the count grows to
    // 3.
    EXPECT_EQ(clickArrowTile(5, 2, 1, Direction::South), ArrowClick::Placed);
    EXPECT_EQ(gPlacedArrowCount, 3);
    EXPECT_EQ(queueTiles(), (std::vector<int>{1, 2, 5, -1}));
    EXPECT_EQ(countPlacedArrows(), gPlacedArrowCount);
}

}  // namespace
