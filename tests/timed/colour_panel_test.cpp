// The colour panel: what it offers, the keys' wrap-around and the slot a click picks.
#include <gtest/gtest.h>

#include "game/timed/colour_panel.h"
#include "timed_fixture.h"

namespace {

TEST_F(TimedBoardTest, PanelOffersOrderedColoursCarsAndAlwaysWhite) {
    CarPort& sender = addPort();
    sender.sendColours = 0xF0000002u;  // only the first element is the ordered colour
    sender.sendLength = 1;
    sender.carsLeftToSend = 3;
    CarPort& finished = addPort();
    finished.sendColours = CarColour::Cyan;
    finished.sendLength = 1;
    carOfSpeed(CarColour::Emergency, 2);
    carOfSpeed(CarColour::White, 2);
    countPanelColours();
    int offered[kPanelColourSlots];
    const int n = offeredColours(offered);
    EXPECT_EQ(std::vector<int>(offered, offered + n), (std::vector<int>{2, 7, 8}));
    EXPECT_EQ(gColourPanelCounts[CarColour::White], 1);

    gSelectedColour = 0;
    keepSelectionOffered();
    EXPECT_EQ(gSelectedColour, 2);
    selectNextColourDown();
    EXPECT_EQ(gSelectedColour, 8);  // 1 wraps to 9, and down to the emergency colour
    selectNextColourUp();
    EXPECT_EQ(gSelectedColour, 2);  // 9 wraps to 1
    selectNextColourUp();
    EXPECT_EQ(gSelectedColour, 7);

    EXPECT_TRUE(selectPanelSlot(4 + 2 * 34));
    EXPECT_EQ(gSelectedColour, 8);
    EXPECT_TRUE(selectPanelSlot(5));
    EXPECT_EQ(gSelectedColour, 2);
    EXPECT_FALSE(selectPanelSlot(4 + 3 * 34));
    EXPECT_EQ(gSelectedColour, 2);
}

}  // namespace
