// The options a player sets are in the registry as soon as they are chosen, so the next start
// reads them even when nothing else was kept before the game ended.
#include "flow_fixture.h"
#include "game/game_settings.h"
#include "game/gui_names.h"

namespace {

class OptionsKept : public FlowFixture {};

TEST_P(OptionsKept, TheDriveSideAndTheHintsChosenAreWhatTheNextStartReads) {
    startGame();
    const int hintsBefore = gHintsEnabled;
    const bool left = !GetParam();  // the other side from the one the game starts in
    ASSERT_TRUE(click(GuiName::MenuOptionsButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(clickLabelled(left ? "Drive on the left" : "Drive on the right"));
    ASSERT_TRUE(clickLabelled("Hints on / off"));
    gDriveOnLeftSetting = 7;
    gHintsEnabled = 7;
    loadGameSettings();  // what a start after a quit here would find
    EXPECT_EQ(gDriveOnLeftSetting, left ? 1 : 0);
    EXPECT_EQ(gHintsEnabled, hintsBefore ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(DriveSides, OptionsKept, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });

}  // namespace
