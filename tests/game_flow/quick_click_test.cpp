// Quick clicks: the left button's down and up both arrive between two frames (a touchpad tap,
// a click during a slow frame). Each is taken as a click on every screen: a menu button, the
// board in play, a dialog's rows and buttons.
#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/front_end/file_browser_element.h"
#include "game/front_end/front_end_widgets.h"
#include "game/gui_names.h"
#include "game/widgets/edit_box_element.h"
#include "game/play/board_arrows.h"
#include "gui/button_element.h"
#include "gui/gui_element.h"
#include "model/board.h"
#include "model/level.h"

namespace {

class QuickClick : public FlowFixture {
protected:
    void SetUp() override { startGame(); }

    // The click, then the frames that show its release and what it opened.
    void quickClick(int number) {
        ASSERT_TRUE(runner->quickClick(number)) << number << " is not on the screen";
        runner->runFor(100);
        ASSERT_TRUE(settle());
    }
    // A junction of the live board with nothing on it: it takes a carried arrow.
    static bool findFreeJunction(int* column, int* row) {
        for (int r = 0; r < kBoardRows; ++r)
            for (int c = 0; c < kBoardColumns; ++c)
                if (isJunctionTile(gCurrentLevel->tiles[r * kBoardColumns + c]) && !gObjectGrid[r * kBoardColumns + c]) {
                    *column = c;
                    *row = r;
                    return true;
                }
        return false;
    }
    void quickClickOnTile(int column, int row) {
        runner->quickClickAt(gBoardOffsetX + column * kTileUnits + kTileUnits / 2,
                             gBoardOffsetY + row * kTileScreenHeight + kTileScreenHeight / 2);
        runner->runFor(100);
    }
};

TEST_P(QuickClick, OnMenuButtonsOpensTheirScreens) {
    quickClick(GuiName::MenuCareerButton);
    EXPECT_TRUE(runner->isAttached(GuiName::LevelSelectScreen)) << "shown: " << describe(shownTrees());
    quickClick(GuiName::LevelSelectBack);
    EXPECT_TRUE(runner->isAttached(GuiName::MenuCareerButton)) << "shown: " << describe(shownTrees());
}

// The toolbar's arrow is carried after a quick click, dropped on a junction by the next one,
// and picked up from the board by a third: a click carries, whatever its length.
TEST_P(QuickClick, OnTheBoardCarriesDropsAndPicksUpAnArrow) {
    startCareerLevel(1, 0);
    ASSERT_TRUE(settle());
    int column, row;
    ASSERT_TRUE(findFreeJunction(&column, &row));

    constexpr int kFirstSlotX = 16, kFirstSlotY = 460;
    runner->quickClickAt(kFirstSlotX, kFirstSlotY);
    runner->runFor(100);
    ASSERT_TRUE(game().carryingArrow()) << "the toolbar's arrow was not picked up";
    quickClickOnTile(column, row);
    EXPECT_FALSE(game().carryingArrow());
    EXPECT_NE(arrowOnTile(column, row), nullptr) << "not dropped on " << column << "," << row;
    quickClickOnTile(column, row);
    EXPECT_TRUE(game().carryingArrow()) << "the placed arrow was not picked up";
    EXPECT_EQ(arrowOnTile(column, row), nullptr);
}

// The file browser takes a row only while the button is held at the poll of its press.
TEST_P(QuickClick, OnTheFileDialogsRowAndOkOpensTheBank) {
    writeBankFile("Maple Street", 0);
    quickClick(GuiName::MenuCustomButton);
    ASSERT_TRUE(runner->isAttached(GuiName::FileDialog)) << "shown: " << describe(shownTrees());
    quickClick(GuiName::FileRow1);
    EXPECT_TRUE(runner->element(GuiName::FileDialogOk)->hasFlags(ElementFlag::Enabled)) << "no file chosen";
    quickClick(GuiName::FileDialogOk);
    EXPECT_FALSE(runner->isAttached(GuiName::FileDialog)) << "shown: " << describe(shownTrees());
    EXPECT_TRUE(runner->isAttached(GuiName::PlayPress)) << "shown: " << describe(shownTrees());
}

// A click held for a moment, the pointer moved on at once: a slow frame shows the click only
// once the pointer is over the next button. It acts on the button it was made on.
TEST_P(QuickClick, OnAMenuButtonActsThereThoughThePointerIsOnTheNextOneByTheFrame) {
    writeBankFile("Maple Street", 0);
    const struct {
        int clicked, movedTo;
        int opens;  // the tree it opens; 0: the game ends
    } cases[] = {
        {GuiName::MenuCareerButton, GuiName::MenuTimedButton, GuiName::LevelSelectScreen},
        {GuiName::MenuTimedButton, GuiName::MenuEditorButton, GuiName::TimedMenu},
        {GuiName::MenuEditorButton, GuiName::MenuCustomButton, GuiName::BankGridHost},
        {GuiName::MenuCustomButton, GuiName::MenuOptionsButton, GuiName::FileDialog},
        {GuiName::MenuOptionsButton, GuiName::MenuQuitButton, GuiName::OptionsBack},
        {GuiName::MenuQuitButton, GuiName::MenuCareerButton, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicked);
        startGame();
        ASSERT_TRUE(runner->quickClickThenMoveTo(c.clicked, c.movedTo));
        runner->runFor(100);
        if (c.opens == 0) {
            EXPECT_TRUE(runUntil([this] { return runner->quitPosted; }, 3000)) << "shown: " << describe(shownTrees());
            continue;
        }
        ASSERT_TRUE(settle());
        EXPECT_TRUE(runner->isAttached(c.opens)) << "shown: " << describe(shownTrees());
        EXPECT_FALSE(runner->quitPosted);
    }
}

TEST_P(QuickClick, OnAFileRowTakesThatRowThoughThePointerIsOnAnotherByTheFrame) {
    writeBankFile("Aaa", 0);
    writeBankFile("Bbb", 1);
    quickClick(GuiName::MenuCustomButton);
    ASSERT_TRUE(runner->isAttached(GuiName::FileDialog)) << "shown: " << describe(shownTrees());
    ASSERT_TRUE(runner->quickClickThenMoveTo(GuiName::FileRow1, GuiName::FileRow2));
    runner->runFor(100);
    EXPECT_STREQ(game().frontEnd.fileBrowser->nameBox->text, "Aaa");
    ASSERT_TRUE(runner->quickClickThenMoveTo(GuiName::FileRow2, GuiName::FileRow1, 2));  // a double click
    runner->runFor(100);
    EXPECT_STREQ(game().frontEnd.fileBrowser->nameBox->text, "Bbb");
    EXPECT_TRUE(runner->isAttached(GuiName::FileDialog));

    // The frame that shows the click is drawn where the pointer has gone: Cancel lights there.
    ASSERT_TRUE(runner->quickClickThenMoveTo(GuiName::FileRow1, GuiName::FileDialogCancel));
    runner->drawFrame();
    const auto* cancel = static_cast<const ButtonElement*>(runner->element(GuiName::FileDialogCancel));
    bool lit = false;
    for (const RecordedCall& call : runner->renderer().calls())
        lit = lit || (call.texture == cancel->hover.replacement && call.args.size() >= 2 &&
                      call.args[0] >= cancel->absoluteX && call.args[0] < cancel->absoluteX + cancel->rect.w &&
                      call.args[1] >= cancel->absoluteY && call.args[1] < cancel->absoluteY + cancel->rect.h);
    EXPECT_TRUE(lit) << "the hover stayed where the click was made";
    EXPECT_STREQ(game().frontEnd.fileBrowser->nameBox->text, "Aaa");
}

// The toolbar's arrow: taken up by a click on it, dropped on the junction clicked, and carried
// by a press on it that is dragged onto a junction before the frame shows it.
TEST_P(QuickClick, OnTheBoardCarriesAndDropsWhereItWasMade) {
    startCareerLevel(1, 0);
    ASSERT_TRUE(settle());
    int column, row;
    ASSERT_TRUE(findFreeJunction(&column, &row));
    const int x = gBoardOffsetX + column * kTileUnits + kTileUnits / 2;
    const int y = gBoardOffsetY + row * kTileScreenHeight + kTileScreenHeight / 2;
    constexpr int kFirstSlotX = 16, kFirstSlotY = 460;

    runner->quickClickAtThenMoveTo(kFirstSlotX, kFirstSlotY, x, y);
    runner->runFor(100);
    ASSERT_TRUE(game().carryingArrow()) << "the toolbar's arrow was not picked up";
    runner->quickClickAtThenMoveTo(x, y, kFirstSlotX, kFirstSlotY);
    runner->runFor(100);
    EXPECT_FALSE(game().carryingArrow());
    EXPECT_NE(arrowOnTile(column, row), nullptr) << "not dropped on " << column << "," << row;

    game().restartLevel(true);  // the arrow back in the toolbar
    runner->runFor(100);
    runner->pressAtThenMoveTo(kFirstSlotX, kFirstSlotY, x, y);
    runner->runFor(100);
    ASSERT_TRUE(game().carryingArrow()) << "the drag did not start on the toolbar's arrow";
    runner->releaseAt(x, y);
    runner->runFor(100);
    EXPECT_FALSE(game().carryingArrow());
    EXPECT_NE(arrowOnTile(column, row), nullptr) << "not dragged onto " << column << "," << row;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, QuickClick, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
