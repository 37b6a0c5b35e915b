// The loops a player takes, each from the main menu back to it, in both drive sides: the
// screens shown at each step, and at the end nothing left playing or shown that the player
// cannot see or leave.

#include <algorithm>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "gui/text_element.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {

class PlayerLoops : public FlowFixture {
protected:
    void SetUp() override {
        startGame();
        menu = shownTrees();
        ASSERT_TRUE(runner->isAttached(GuiName::MenuCareerButton)) << describe(menu);
    }
    // Back where the loop began, with nothing left over.
    void expectBackOnTheMenu() {
        waitForFrontEnd();
        EXPECT_EQ(describe(shownTrees()), describe(menu));
        EXPECT_TRUE(runner->isAttached(GuiName::MenuCareerButton));
        EXPECT_FALSE(runner->isAttached(GuiName::BoardPanel));
    }
    std::set<int> menu;
};

TEST_P(PlayerLoops, CareerFirstTwoLevelsWonWithTheirTutorialsBackToTheMenu) {
    ASSERT_TRUE(click(GuiName::MenuCareerButton));
    const std::set<int> levelSelect = shownTrees();
    EXPECT_TRUE(levelSelect.contains(GuiName::LevelSelectScreen)) << describe(levelSelect);
    EXPECT_TRUE(levelSelect.contains(GuiName::PlayButton));
    EXPECT_FALSE(runner->isAttached(GuiName::MenuCareerButton));
    ASSERT_EQ(game().levelSelectBank, 0);
    ASSERT_EQ(game().levelSelectLevel, 0);

    startLevelFromPlayButton();
    EXPECT_FALSE(runner->isAttached(GuiName::LevelSelectScreen));  // kept aside for the way back
    EXPECT_TRUE(runner->isAttached(GuiName::ArrowToolbar));
    EXPECT_EQ(game().bank, gBuiltInBanks[0]);
    EXPECT_EQ(game().levelIndex, 0);

    // The first bank teaches: its bubbles are read and closed, then the arrow goes where they say.
    ASSERT_TRUE(pressBubbleButton(GuiName::TutorialWelcomeBubble));
    ASSERT_TRUE(pressBubbleButton(GuiName::TutorialArrowsBubble));
    ASSERT_TRUE(runUntil([this] { return game().elements.boardPanel->hasFlags(ElementFlag::Enabled); }, 3000));
    ASSERT_EQ(playFirstArrowOnto(3, 4), 1);  // the level's solution: north for red
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::CompleteNextButton); }, 3000));
    ASSERT_TRUE(runUntil([this] { return playingTransitions().empty(); }, 3000));  // its buttons armed

    ASSERT_TRUE(click(GuiName::CompleteNextButton, 0));
    ASSERT_TRUE(runUntil([this] { return game().levelIndex == 1 && gGameState == GameState::Planning && game().zoom >= 1.0f; },
                         5000));
    EXPECT_FALSE(runner->isAttached(GuiName::CompleteNextButton));

    // The second level teaches the run button: Go, watch, Stop; then its arrow, Go again, won.
    ASSERT_TRUE(settle());
    ASSERT_TRUE(runUntil([] { return gTutorialStep == 21; }, 3000));
    ASSERT_TRUE(click(GuiName::RunButton, 0));
    ASSERT_EQ(gGameState, GameState::Running);
    runner->runFor(1500);
    ASSERT_TRUE(click(GuiName::RunButton, 0));  // now Stop
    ASSERT_EQ(gGameState, GameState::Planning);
    ASSERT_EQ(gTutorialStep, 23);
    ASSERT_EQ(playFirstArrowOnto(3, 4), 1);
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::CompleteMenuButton); }, 3000));
    ASSERT_TRUE(runUntil([this] { return playingTransitions().empty(); }, 3000));

    // Out by the popup's Menu, back to the level select.
    ASSERT_TRUE(click(GuiName::CompleteMenuButton, 0));
    waitForFrontEnd();
    EXPECT_EQ(describe(shownTrees()), describe(levelSelect));  // the screen the level came from
    EXPECT_EQ(game().levelSelectLevel, 1);  // the level last played, selected, and shown
    EXPECT_STREQ(static_cast<const TextElement*>(runner->element(GuiName::LevelSelectLevelName))->text,
                 gBuiltInBanks[0]->levels[1]->name.text());
    EXPECT_TRUE(gBuiltInBanks[0]->completedMask & 2u);

    ASSERT_TRUE(click(GuiName::LevelSelectBack));
    expectBackOnTheMenu();
}

TEST_P(PlayerLoops, TimedGameStartedThenLeftFromThePauseMenuBackToTheMenu) {
    ASSERT_TRUE(click(GuiName::MenuTimedButton));
    ASSERT_TRUE(settle());
    const std::set<int> timedMenu = shownTrees();
    EXPECT_TRUE(timedMenu.contains(GuiName::TimedMenu)) << describe(timedMenu);
    EXPECT_FALSE(runner->isAttached(GuiName::MenuCareerButton));

    ASSERT_TRUE(click(GuiName::TimedTutorialTick));  // the toggle over it: a game without the tutorial
    ASSERT_EQ(gTimedTutorialEnabled, 0);
    ASSERT_TRUE(runner->click(GuiName::TimedStart));
    ASSERT_TRUE(runUntil([this] { return gGameState != GameState::FrontEnd && game().zoom >= 1.0f; }, 5000));
    runner->runFor(3000);  // the clock runs, cars come
    EXPECT_TRUE(runner->isAttached(GuiName::TimedScorePanel));
    EXPECT_TRUE(runner->isAttached(GuiName::GaugePanel));
    EXPECT_FALSE(runner->isAttached(GuiName::TimedMenu));

    ASSERT_TRUE(settle());
    ASSERT_TRUE(runner->click(GuiName::PauseButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(clickLabelled("Exit Level", 0)) << "no pause menu: " << describe(shownTrees());
    waitForFrontEnd();
    EXPECT_EQ(describe(shownTrees()), describe(timedMenu));

    ASSERT_TRUE(click(GuiName::TimedBack));
    expectBackOnTheMenu();
}

// Space opens the pause menu again while Resume sends it away: it comes back and answers,
// never left off the screen with the game paused and the pause button off.
TEST_P(PlayerLoops, TimedGamePausedAgainWhileThePauseMenuLeavesThenLeftFromIt) {
    ASSERT_TRUE(click(GuiName::MenuTimedButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::TimedTutorialTick));
    ASSERT_TRUE(runner->click(GuiName::TimedStart));
    ASSERT_TRUE(runUntil([this] { return gGameState != GameState::FrontEnd && game().zoom >= 1.0f; }, 5000));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(runner->click(GuiName::PauseButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(clickLabelled("Resume", 0)) << "no pause menu: " << describe(shownTrees());
    runner->typeChar(' ');
    ASSERT_TRUE(settle());
    EXPECT_TRUE(gPaused);
    ASSERT_TRUE(clickLabelled("Exit Level", 0)) << "no pause menu: " << describe(shownTrees());
    waitForFrontEnd();
    ASSERT_TRUE(click(GuiName::TimedBack));
    expectBackOnTheMenu();
}

TEST_P(PlayerLoops, EditorBankLoadedALevelEditedAndKeptThenBackToTheMenu) {
    writeBankFile("Maple Street", 0);
    ASSERT_TRUE(click(GuiName::MenuEditorButton));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(runner->isAttached(GuiName::BankGridHost));
    EXPECT_FALSE(runner->isAttached(GuiName::MenuCareerButton));

    ASSERT_TRUE(click(GuiName::BankLoad));
    ASSERT_TRUE(runner->isAttached(GuiName::FileDialog));
    ASSERT_TRUE(click(GuiName::FileRow1));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(runner->isAttached(GuiName::FileDialog));
    ASSERT_STREQ(gUserBank1->name.text(), gBuiltInBanks[0]->name.text());
    const std::set<int> bankScreen = shownTrees();

    ASSERT_TRUE(click(GuiName::BankEdit, 0));
    ASSERT_TRUE(runUntil([this] { return gEditorMode && gGameState == GameState::Planning && game().zoom >= 1.0f; }, 5000));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(runner->isAttached(GuiName::ToolPanel));
    EXPECT_FALSE(runner->isAttached(GuiName::BankGridHost));

    ASSERT_TRUE(clickLabelled("Keep", 0));
    waitForFrontEnd();
    EXPECT_EQ(describe(shownTrees()), describe(bankScreen));

    ASSERT_TRUE(click(GuiName::BankBack));
    if (runner->isAttached(GuiName::MessageNo)) {  // a kept level asks to be saved
        ASSERT_TRUE(click(GuiName::MessageNo));
    }
    expectBackOnTheMenu();
}

TEST_P(PlayerLoops, CustomLevelsLoadedOnePlayedAndWonTheNextOneLeftThenBackToTheMenu) {
    writeBankFile("Maple Street", 0);
    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    ASSERT_TRUE(runner->isAttached(GuiName::FileDialog));
    ASSERT_TRUE(click(GuiName::FileRow1));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(settle());
    ASSERT_NE(gCustomBank, nullptr);
    const std::set<int> customScreen = shownTrees();
    EXPECT_TRUE(customScreen.contains(GuiName::BankGridHost)) << describe(customScreen);
    EXPECT_FALSE(runner->isAttached(GuiName::FileDialog));

    startLevelFromPlayButton();
    EXPECT_EQ(game().bank, gCustomBank);
    ASSERT_EQ(playFirstArrowOnto(3, 4), 1);
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::CompleteMenuButton); }, 3000));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::CompleteNextButton, 0));
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().levelIndex == 1 && game().zoom >= 1.0f; },
                         5000));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::MenuButton, 0));
    waitForFrontEnd();
    EXPECT_EQ(describe(shownTrees()), describe(customScreen));
    EXPECT_EQ(game().frontEnd.slotGrid->shownSlot(), 1) << "the grid shows the level the player reached";

    ASSERT_TRUE(click(GuiName::CustomBack));
    expectBackOnTheMenu();
}

// The grid's Play takes the level chosen with the mouse; a level that does not validate (the
// empty slots a bank file is filled up with) leaves it disabled, though its button stays armed.
TEST_P(PlayerLoops, CustomLevelsPlayTheLevelChosenInTheGridAndNotOneThatCannotBePlayed) {
    writeBankFile("Maple Street", 0);
    ASSERT_LT(gBuiltInBanks[0]->levelCount, 25);
    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    ASSERT_TRUE(click(GuiName::FileRow1));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(settle());
    ASSERT_NE(gCustomBank, nullptr);
    const std::set<int> customScreen = shownTrees();
    const auto chooseSlot = [this](int slot) { clickAt(game().frontEnd.slotGrid->slots[slot], 300); };
    const auto playEnabled = [this] { return runner->element(GuiName::PlayButton)->hasFlags(ElementFlag::Enabled); };

    chooseSlot(24);
    EXPECT_EQ(gCustomLevelIndex, 24);
    EXPECT_FALSE(gCustomBank->levels[24]->valid);
    EXPECT_FALSE(playEnabled());
    EXPECT_GT(runner->element(GuiName::PlayPress)->commandId, 0);
    const size_t sent = runner->commands().size();
    ASSERT_TRUE(click(GuiName::PlayPress, 500));
    EXPECT_EQ(std::count(runner->commands().begin() + sent, runner->commands().end(), 139), 0);
    EXPECT_EQ(gGameState, GameState::FrontEnd);

    chooseSlot(1);
    ASSERT_TRUE(playEnabled());
    startLevelFromPlayButton();
    EXPECT_EQ(game().bank, gCustomBank);
    EXPECT_EQ(game().levelIndex, 1);
    ASSERT_EQ(playFirstArrowOnto(3, 4), 1);
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::CompleteMenuButton); }, 3000));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::CompleteMenuButton, 0));
    waitForFrontEnd();
    EXPECT_EQ(describe(shownTrees()), describe(customScreen));
    EXPECT_EQ(game().frontEnd.slotGrid->shownSlot(), 1);

    ASSERT_TRUE(click(GuiName::CustomBack));
    expectBackOnTheMenu();
}

TEST_P(PlayerLoops, QuitClosesTheMenuAndAsksTheShellToEnd) {
    ASSERT_TRUE(click(GuiName::MenuQuitButton, 0));
    EXPECT_TRUE(runUntil([this] { return runner->quitPosted; }, 3000));
    EXPECT_LE(game().zoom, 0.0f);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, PlayerLoops, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
