// A level edited in the editor stays the game's current level after the editor is left; when
// the bank screen then throws that level away (a new bank, another bank loaded, a paste over
// its slot), nothing may go on reading it: the drive side switched afterwards turns every
// level in memory and the live board, and ends the program if one of them is freed.
#include <vector>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "model/board.h"
#include "model/level_bank.h"

namespace {

struct Disposal {
    const char* name;
    std::vector<int> clicks;  // on the bank screen, after the edited level was kept
};
// Asked only when the bank holds unsaved changes.
constexpr int kUnsavedQuestionAnswer = GuiName::MessageNo;

const Disposal kDisposals[] = {
    {"new bank, not saved", {GuiName::BankNew, GuiName::MessageNo}},
    {"another bank loaded, not saved", {GuiName::BankLoad, GuiName::MessageNo, GuiName::FileRow1, GuiName::FileDialogOk}},
    {"a copy pasted over it", {GuiName::BankCopy, GuiName::PasteButton}},
};

class DeletedLevels : public FlowFixture {};

TEST_P(DeletedLevels, AreNoLongerReadWhenTheDriveSideSwitches) {
    for (const Disposal& disposal : kDisposals) {
        SCOPED_TRACE(disposal.name);
        startGame();
        writeBankFile("Maple Street", 0);
        ASSERT_TRUE(click(GuiName::MenuEditorButton));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(click(GuiName::BankEdit, 0));
        ASSERT_TRUE(runUntil([this] { return gEditorMode && gGameState == GameState::Planning && game().zoom >= 1.0f; }, 5000));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(clickLabelled("Keep", 0));
        waitForFrontEnd();
        const Level* edited = gUserBank1->levels[0];
        ASSERT_EQ(gCurrentLevel, edited);

        for (int number : disposal.clicks) {
            ASSERT_TRUE(settle());
            if (number == kUnsavedQuestionAnswer && !runner->isAttached(number)) continue;
            ASSERT_TRUE(click(number)) << number << " not on the screen: " << describe(shownTrees());
        }
        ASSERT_TRUE(settle());
        // The level that replaces the freed one may be given its address (the Windows heap does
        // so), so only what the board still holds is compared: nothing, once its level is freed.
        EXPECT_NE(gCurrentLevel, edited);

        ASSERT_TRUE(click(GuiName::BankBack));
        if (runner->isAttached(GuiName::MessageNo)) {
            ASSERT_TRUE(click(GuiName::MessageNo));
        }
        ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::MenuOptionsButton) && playingTransitions().empty(); }, 4000));
        ASSERT_TRUE(click(GuiName::MenuOptionsButton));
        ASSERT_TRUE(settle());
        const bool wasLeft = gDriveOnLeft != 0;
        ASSERT_TRUE(clickLabelled(wasLeft ? "Drive on the right" : "Drive on the left"));
        EXPECT_NE(gDriveOnLeft != 0, wasLeft);
        ASSERT_TRUE(click(GuiName::OptionsBack));
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, DeletedLevels, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
