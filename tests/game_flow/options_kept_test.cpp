// The options a player sets are in the registry as soon as they are chosen, so the next start
// reads them even when nothing else was kept before the game ended.
#include "flow_fixture.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/game_settings.h"
#include "game/gui_names.h"

namespace {

class OptionsKept : public FlowFixture {
public:
    // Each from the main menu by mouse; what the player chose. A bank's level is chosen in a
    // bank file loaded, for a start forgets the level of a bank that has none.
    int chooseNoTimedTutorial() {
        openTimedMenu();
        EXPECT_TRUE(click(GuiName::TimedTutorialTick));
        return 0;
    }
    int chooseNextDifficulty() {
        openTimedMenu();
        EXPECT_TRUE(click(GuiName::HighScoreNext));
        return 2;
    }
    int toggleHints() {
        const int before = gHintsEnabled;
        openOptions();
        EXPECT_TRUE(clickLabelled("Hints on / off"));
        return before ? 0 : 1;
    }
    int chooseOtherDriveSide() {
        const bool left = !GetParam();
        openOptions();
        EXPECT_TRUE(clickLabelled(left ? "Drive on the left" : "Drive on the right"));
        return left ? 1 : 0;
    }
    int chooseCustomLevel() {
        writeBankFile("Maple Street", 1);
        EXPECT_TRUE(click(GuiName::MenuCustomButton));
        EXPECT_TRUE(click(GuiName::FileRow1));
        EXPECT_TRUE(click(GuiName::FileDialogOk));
        EXPECT_TRUE(settle());
        return clickSlot(4);
    }
    int chooseBank1Level() {
        writeBankFile("Maple Street", 1);
        openEditorScreen();
        loadFirstBankFile();
        return clickSlot(3);
    }
    int chooseBank2Level() {
        writeBankFile("Maple Street", 1);
        openEditorScreen();
        EXPECT_TRUE(click(GuiName::BankTab2Area, 300));
        loadFirstBankFile();
        return clickSlot(2);
    }

private:
    void openTimedMenu() {
        EXPECT_TRUE(click(GuiName::MenuTimedButton));
        EXPECT_TRUE(settle());
    }
    void openOptions() {
        EXPECT_TRUE(click(GuiName::MenuOptionsButton));
        EXPECT_TRUE(settle());
    }
    void openEditorScreen() {
        EXPECT_TRUE(click(GuiName::MenuEditorButton));
        EXPECT_TRUE(settle());
    }
    int clickSlot(int slot) {
        clickAt(game().frontEnd.slotGrid->slots[slot], 300);
        return slot;
    }
};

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

// Every choice the game keeps, each made alone in a game then closed with nothing unsaved: the
// close keeps nothing itself, so only a choice kept as it was made reaches the next start.
TEST_P(OptionsKept, EveryChoiceMadeInAMenuIsWhatTheNextStartReadsAfterAClose) {
    const struct {
        const char* value;
        int (OptionsKept::*choose)();
        int* setting;
    } kChoices[] = {
        {"act", &OptionsKept::chooseNoTimedTutorial, &gTimedTutorialEnabled},
        {"acd", &OptionsKept::chooseNextDifficulty, &gTimedDifficulty},
        {"enableHints", &OptionsKept::toggleHints, &gHintsEnabled},
        {"driveOnLeft", &OptionsKept::chooseOtherDriveSide, &gDriveOnLeftSetting},
        {"cpl", &OptionsKept::chooseCustomLevel, &gCustomLevelIndex},
        {"e1l", &OptionsKept::chooseBank1Level, &gUserBank1Level},
        {"e2l", &OptionsKept::chooseBank2Level, &gUserBank2Level},
    };
    for (const auto& choice : kChoices) {
        SCOPED_TRACE(choice.value);
        startGame();
        const int chosen = (this->*choice.choose)();
        ASSERT_EQ(*choice.setting, chosen) << "the choice was not made";
        ASSERT_TRUE(runner->closeWindow()) << "the close asked";
        runner.reset();
        *choice.setting = -7;
        loadGameSettings();  // the next start
        EXPECT_EQ(*choice.setting, chosen);
    }
}

INSTANTIATE_TEST_SUITE_P(DriveSides, OptionsKept, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });

}  // namespace
