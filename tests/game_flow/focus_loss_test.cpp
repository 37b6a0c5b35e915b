// The window's focus taken away, and the window minimised, where a player meets it: a level
// pauses, the editor and a level on its way out do not, and the game always answers after.
#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "model/level_bank.h"

namespace {

class FocusLoss : public FlowFixture {
protected:
    void SetUp() override {
        startGame();
        writeBankFile("Maple Street", 0);
    }

    void awayFor(int ms, bool minimise) {
        if (minimise) runner->minimise();
        else runner->loseFocus();
        runner->runFor(ms);
        if (minimise) runner->restore();
        else runner->regainFocus();
        runner->runFor(200);
    }
    // Career, the first level, Play, and out again by the HUD's Menu to the level select.
    void playTheFirstCareerLevelAndLeaveIt() {
        ASSERT_TRUE(click(GuiName::MenuCareerButton));
        startLevelFromPlayButton();
        ASSERT_TRUE(settle());
        // The first two bubbles read and closed: the HUD's buttons are the player's.
        ASSERT_TRUE(pressBubbleButton(GuiName::TutorialWelcomeBubble));
        ASSERT_TRUE(pressBubbleButton(GuiName::TutorialArrowsBubble));
        ASSERT_TRUE(runUntil([this] { return runner->element(GuiName::MenuButton)->hasFlags(ElementFlag::Enabled); }, 3000));
        ASSERT_TRUE(click(GuiName::MenuButton, 0));
        waitForFrontEnd();
        ASSERT_TRUE(runner->isAttached(GuiName::LevelSelectBack)) << "shown: " << describe(shownTrees());
    }
};

// After a career level the editor's level lost the focus: no pause menu came over it (its
// Exit Level led nowhere, and the editor took no press again), and the level leaves as edited.
TEST_P(FocusLoss, TheEditorAfterACareerLevelDoesNotPauseAndKeepsAnswering) {
    for (const bool minimise : {false, true}) {
        SCOPED_TRACE(minimise ? "minimised" : "focus away");
        playTheFirstCareerLevelAndLeaveIt();
        ASSERT_TRUE(click(GuiName::LevelSelectBack));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(click(GuiName::MenuEditorButton));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(click(GuiName::BankEdit, 0));
        ASSERT_TRUE(runUntil([this] { return gEditorMode && gGameState == GameState::Planning && game().zoom >= 1.0f; }, 5000));
        ASSERT_TRUE(settle());

        awayFor(1500, minimise);
        ASSERT_TRUE(settle());
        EXPECT_FALSE(gPaused);
        EXPECT_FALSE(runner->isAttached(GuiName::PauseMenu)) << "shown: " << describe(shownTrees());
        EXPECT_EQ(labelledButton("Exit Level"), nullptr);

        ASSERT_TRUE(clickLabelled("Keep", 0)) << "shown: " << describe(shownTrees());
        waitForFrontEnd();
        EXPECT_TRUE(runner->isAttached(GuiName::BankGridHost)) << "shown: " << describe(shownTrees());
        EXPECT_FALSE(gUserBank1->modified) << "Keep with no edit leaves the bank as it was";
        ASSERT_TRUE(click(GuiName::BankBack));
        if (runner->isAttached(GuiName::MessageNo)) {  // don't save
            ASSERT_TRUE(click(GuiName::MessageNo));
        }
        ASSERT_TRUE(settle());
        ASSERT_TRUE(runner->isAttached(GuiName::MenuCareerButton)) << "shown: " << describe(shownTrees());
    }
}

// A level pauses when the window goes, and Resume brings it back; a level already on its
// way out (the HUD's Menu pressed) does not, or the pause menu stayed over the screen after.
TEST_P(FocusLoss, ALevelPausesButNotOnceItIsLeaving) {
    for (const bool minimise : {false, true}) {
        SCOPED_TRACE(minimise ? "minimised" : "focus away");
        ASSERT_TRUE(click(GuiName::MenuCustomButton));
        if (runner->isAttached(GuiName::FileDialog)) {  // the first time: the levels are loaded
            ASSERT_TRUE(click(GuiName::FileRow1));
            ASSERT_TRUE(click(GuiName::FileDialogOk));
        }
        ASSERT_TRUE(settle());
        startLevelFromPlayButton();
        ASSERT_TRUE(settle());
        awayFor(500, minimise);
        ASSERT_TRUE(settle());
        // Minimised, the shell holds the game at once: it may come back unpaused.
        if (!minimise) {
            ASSERT_TRUE(gPaused);
        }
        if (gPaused) {
            ASSERT_TRUE(clickLabelled("Resume", 0)) << "shown: " << describe(shownTrees());
        }
        ASSERT_TRUE(settle());
        EXPECT_FALSE(gPaused);

        ASSERT_TRUE(click(GuiName::MenuButton, 800));
        ASSERT_EQ(gGameState, GameState::LeavingLevel);
        awayFor(500, minimise);
        waitForFrontEnd();
        EXPECT_FALSE(gPaused);
        EXPECT_FALSE(runner->isAttached(GuiName::PauseMenu)) << "shown: " << describe(shownTrees());
        ASSERT_TRUE(click(GuiName::CustomBack));
        ASSERT_TRUE(settle());
        EXPECT_TRUE(runner->isAttached(GuiName::MenuCareerButton)) << "shown: " << describe(shownTrees());
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, FocusLoss, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
