// IntList: a set in insertion order that grows by doubling.
#include <gtest/gtest.h>

#include "game/int_list.h"

// Tests IntList as a set kept in insertion order. add ignores a value already present and doubles
// the room when full. assign grows the room to exactly the count given and never shrinks it, and
// reset leaves the single value 0.
TEST(IntList, AddKeepsKeysDistinctAndDoublesTheRoomWhenFull) {
    IntList list(32);
    for (int k = 1; k <= 32; ++k) list.add(k * 7);
    // 7 is already present, so nothing changes.
    list.add(7);
    EXPECT_EQ(list.count, 32);
    EXPECT_EQ(list.capacity, 32);
    // The full list of 32 doubles its room to 64 to take a 33rd value.
    list.add(1000);
    EXPECT_EQ(list.count, 33);
    EXPECT_EQ(list.capacity, 64);
    EXPECT_EQ(list.items[0], 7);
    EXPECT_EQ(list.items[32], 1000);
    EXPECT_TRUE(list.contains(224));
    EXPECT_FALSE(list.contains(8));
}

TEST(IntList, AssignGrowsToExactlyTheItemsGivenAndNeverShrinks) {
    IntList list(2);
    const int five[5] = {5, 4, 3, 2, 1};
    list.assign(5, five);
    EXPECT_EQ(list.capacity, 5);
    EXPECT_EQ(list.count, 5);
    EXPECT_EQ(list.items[4], 1);
    // Assigning fewer items keeps the room at 5.
    list.assign(1, five + 2);
    EXPECT_EQ(list.capacity, 5);
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.items[0], 3);
}

TEST(IntList, ResetLeavesTheSingleValueZeroEvenInAListWithNoRoom) {
    // A list with no room at all still holds the single 0 after reset.
    IntList list(0);
    list.reset();
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.items[0], 0);
    list.add(9);
    list.reset();
    EXPECT_EQ(list.count, 1);
    EXPECT_FALSE(list.contains(9));
}
