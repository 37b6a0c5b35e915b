// Presses while a dialog is open, and while a screen or a dialog is on its way in or out:
// nothing behind a dialog takes a press, and a press on what is arriving or leaving is not
// taken, so no button answers for the dialog or screen that was there before.
#include <algorithm>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/core/press_gate.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/pointer_state.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/level_bank.h"

namespace {

constexpr int kCancelBankDialog = 119;

class PressGate : public FlowFixture {
protected:
    void SetUp() override {
        startGame();
        writeBankFile("Maple Street", 0);
    }

    // A press and release on the element where it is now, without waiting for anything.
    void tap(int number) {
        ASSERT_TRUE(runner->press(number)) << number << " is not on the screen";
        if (!runner->release(number)) runner->releaseAt(0, 0);
    }
    bool sentSince(size_t from, int code) const {
        const std::vector<int>& sent = runner->commands();
        return std::find(sent.begin() + static_cast<long>(from), sent.end(), code) != sent.end();
    }
    // Menu on the popup and on the HUD pressed while the popup slides in: the level stays.
    void pressOutWhilePopupArrives() {
        ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::LevelCompletePopup); }, 3000));
        runner->runFor(100);
        ASSERT_TRUE(game().transitionPlayer->moves(runner->element(GuiName::LevelCompletePopup)));
        if (runner->press(GuiName::CompleteMenuButton)) runner->release(GuiName::CompleteMenuButton);
        tap(GuiName::MenuButton);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(gGameState == GameState::Planning || gGameState == GameState::Running) << int(gGameState);
        ASSERT_TRUE(runner->isAttached(GuiName::CompleteMenuButton));
    }
    bool enabled(int number) const { return runner->element(number)->hasFlags(ElementFlag::Enabled); }

    // The editor's bank screen with Maple Street loaded into bank 1 and its first level cut,
    // so bank 1 has unsaved changes.
    void openModifiedBank() {
        ASSERT_TRUE(click(GuiName::MenuEditorButton));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(click(GuiName::BankLoad));
        ASSERT_TRUE(click(GuiName::FileRow1));
        ASSERT_TRUE(click(GuiName::FileDialogOk));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(click(GuiName::BankCut));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(gUserBank1->modified);
    }
};

// The custom levels' dialog is the editor's file dialog with other commands: a Cancel pressed
// before it has landed must not answer the editor's dialog used before, which left the player
// on an empty screen.
TEST_P(PressGate, CancelOnTheArrivingCustomLevelsDialogDoesNotAnswerTheEditorsDialog) {
    ASSERT_TRUE(click(GuiName::MenuEditorButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::BankLoad));
    ASSERT_TRUE(click(GuiName::FileDialogCancel));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::BankBack));
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::MenuCustomButton) && playingTransitions().empty(); }, 4000));

    ASSERT_TRUE(runner->click(GuiName::MenuCustomButton));
    runner->runFor(100);
    ASSERT_TRUE(game().transitionPlayer->moves(runner->element(GuiName::FileDialog)));
    const size_t before = runner->commands().size();
    tap(GuiName::FileDialogCancel);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(sentSince(before, kCancelBankDialog));
    ASSERT_TRUE(runner->isAttached(GuiName::FileDialog)) << "shown: " << describe(shownTrees());

    ASSERT_TRUE(click(GuiName::FileDialogCancel));  // landed, it is the custom levels' own
    ASSERT_TRUE(settle());
    EXPECT_TRUE(runner->isAttached(GuiName::MenuCareerButton)) << "shown: " << describe(shownTrees());
}

// New Bank or Load pressed while the cancelled file dialog is still leaving: the press is not
// taken, the side buttons come back, and the unsaved bank still asks to be saved.
TEST_P(PressGate, UnsavedBankStillAsksWhenAButtonFollowsACancelledDialogAtOnce) {
    openModifiedBank();
    for (int next : {GuiName::BankNew, GuiName::BankLoad}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(click(GuiName::BankSave));
        ASSERT_TRUE(runner->isAttached(GuiName::FileDialog));
        tap(GuiName::FileDialogCancel);
        runner->runFor(80);
        ASSERT_TRUE(runner->press(next));
        runner->release(next);
        ASSERT_TRUE(settle());
        EXPECT_FALSE(runner->isAttached(GuiName::MessageBoxPopup));
        ASSERT_TRUE(enabled(GuiName::BankButtons)) << "the bank screen's buttons stayed off";

        ASSERT_TRUE(click(next));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(runner->isAttached(GuiName::MessageBoxPopup)) << "no question for the unsaved bank";
        ASSERT_TRUE(click(GuiName::MessageOk));  // Cancel: the bank stays as it is
        ASSERT_TRUE(settle());
    }
}

// While the bank dialogs wait for an answer, the tabs, the grid and Play behind them take no
// press: the workflow goes on with the bank and slot the player saw when it asked.
TEST_P(PressGate, NothingBehindTheBankDialogsTakesAPress) {
    openModifiedBank();
    BankSlotGridElement& grid = *game().frontEnd.slotGrid;
    const GuiElement* secondSlot = grid.slots[1];
    struct Opener {
        const char* name;
        int button;
        int shown;
    };
    for (const Opener& opener : {Opener{"file dialog", GuiName::BankSave, GuiName::FileDialog},
                                 Opener{"leave prompt", GuiName::BankBack, GuiName::MessageBoxPopup}}) {
        SCOPED_TRACE(opener.name);
        ASSERT_TRUE(click(opener.button));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(runner->isAttached(opener.shown)) << "shown: " << describe(shownTrees());
        ASSERT_EQ(frontDialog(), runner->element(opener.shown));

        ASSERT_TRUE(click(GuiName::BankTab2Area));
        clickAt(secondSlot);
        ASSERT_TRUE(click(GuiName::PlayPress));
        EXPECT_EQ(grid.mode, 0);
        EXPECT_EQ(grid.shownSlot(), 0);
        EXPECT_FALSE(gLevelStartRequested);
        EXPECT_EQ(gGameState, GameState::FrontEnd);
        EXPECT_TRUE(runner->isAttached(opener.shown));

        ASSERT_TRUE(click(opener.shown == GuiName::FileDialog ? GuiName::FileDialogCancel : GuiName::MessageOk));
        ASSERT_TRUE(settle());
    }
}

// A popup's buttons are armed for it once it has landed: a press on it, or on the HUD behind
// it, while it still slides in does not leave the level, which left two screens at once.
TEST_P(PressGate, NoWayOutOfALevelBeforeItsPopupHasLanded) {
    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    ASSERT_TRUE(click(GuiName::FileRow1));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(settle());
    const std::set<int> customScreen = shownTrees();
    startLevelFromPlayButton();
    ASSERT_EQ(playFirstArrowOnto(3, 4), 1);
    pressOutWhilePopupArrives();
    // Replay leaves the popup's Menu armed from this win when it comes again.
    ASSERT_TRUE(click(GuiName::CompleteReplayButton, 0));
    if (!runUntil([] { return gGameState == GameState::Running; }, 2000)) {
        ASSERT_TRUE(settle());
        ASSERT_TRUE(click(GuiName::RunButton, 0));
    }
    ASSERT_TRUE(runUntil([this] { return game().runResult == 1 && runner->isAttached(GuiName::LevelCompletePopup); }, 60000));
    pressOutWhilePopupArrives();
    ASSERT_TRUE(click(GuiName::CompleteMenuButton, 0));
    waitForFrontEnd();
    EXPECT_EQ(describe(shownTrees()), describe(customScreen));
}

// The file list's thumb held while the cancelled dialog leaves takes the mouse, and the
// dialog goes from the screen before the release: the bank screen still takes every press.
TEST_P(PressGate, AThumbHeldAsItsDialogLeavesDoesNotKeepTheMouse) {
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) writeBankFile(name, 0);
    ASSERT_TRUE(click(GuiName::MenuEditorButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::BankLoad));
    ASSERT_TRUE(runner->isAttached(GuiName::FileDialog));
    const GuiElement* thumb = runner->element(GuiName::FileScrollThumb);
    const int x = int(thumb->absoluteX + thumb->rect.w / 2), y = int(thumb->absoluteY + thumb->rect.h / 2);
    tap(GuiName::FileDialogCancel);
    runner->pressAt(x, y);
    ASSERT_TRUE(runUntil([this] { return !runner->isAttached(GuiName::FileDialog); }, 3000));
    runner->releaseAt(x, y);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::BankBack));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(runner->isAttached(GuiName::MenuCareerButton)) << "shown: " << describe(shownTrees());
}

// While paused, the side panel's Go shows no hover and no clickable pointer: it takes no
// press behind the pause menu, which does.
TEST_P(PressGate, BehindThePauseMenuNothingShowsAHover) {
    ASSERT_NO_FATAL_FAILURE(openCustomLevel());
    const GuiElement* go = runner->element(GuiName::RunButton);
    const auto hoverOnGo = [&] {
        runner->moveTo(int(go->absoluteX + go->rect.w / 2), int(go->absoluteY + go->rect.h / 2));
        runner->drawFrame();
        return gPointerOverClickable != 0;
    };
    EXPECT_TRUE(hoverOnGo());
    ASSERT_TRUE(runner->click(GuiName::PauseButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(gPaused);
    EXPECT_FALSE(hoverOnGo());
    ASSERT_TRUE(clickLabelled("Resume", 0));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(hoverOnGo());
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, PressGate, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
