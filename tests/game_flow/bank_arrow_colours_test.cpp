// An arrow's colour set as a damaged or hand-edited bank file holds it, taken along the
// player's paths with every frame drawn: Custom Levels and the editor's Load refuse a set
// that no puzzle arrow can have with the message other damaged files get, and white (7)
// plays, opens in the editor and is chosen again from its slot of the Arrow Toolbar.
#include <filesystem>
#include <string>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "game/widgets/arrow_palette_element.h"
#include "gui/text_element.h"
#include "model/arrow_piece.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_storage.h"

namespace {

constexpr const char* kFileName = "Odd Colours";

class BankArrowColours : public FlowFixture {
protected:
    // The first built-in level with a hint, its hinted arrow given the colour set, alone in a
    // bank file saved as the game saves one; the arrow's index.
    int writeBankWithHintedArrow(int colourSet) {
        const Level* model = nullptr;
        for (int b = 0; b < gBuiltInBankCount && !model; ++b)
            for (const Level* l : gBuiltInBanks[b]->levels)
                if (l && l->hintCount > 0) {
                    model = l;
                    break;
                }
        if (!model) return -1;
        LevelBank bank;
        bank.setName(kFileName);
        Level* level = model->clone();
        const int arrow = level->hintArrowIndex(0);
        level->arrows[arrow]->colourSet = colourSet;
        bank.appendLevel(level);
        if (!gDriveOnLeft) bank.mirrorLevels();  // files hold levels as they drive on the left
        return saveBankFile(bank, bankPath().string().c_str()) ? arrow : -1;
    }
    std::filesystem::path bankPath() const { return folder / "usermaps" / (std::string(kFileName) + ".cvl"); }
    std::string text(int number) const {
        const auto* t = static_cast<const TextElement*>(runner->element(number));
        return t && t->text ? t->text : "";
    }
    // The file's row picked in the open file dialog and loaded; true when the game refused it
    // with what, titled with the file's name, and the message was answered.
    bool loadRefused(const char* what) {
        EXPECT_TRUE(click(GuiName::FileRow1));
        EXPECT_TRUE(click(GuiName::FileDialogOk));
        EXPECT_TRUE(settle());
        if (!runner->isAttached(GuiName::MessageOk)) return false;
        EXPECT_EQ(text(GuiName::MessageTitle), kFileName);
        EXPECT_EQ(text(GuiName::MessageLine1), what);
        EXPECT_TRUE(click(GuiName::MessageOk));
        EXPECT_TRUE(settle());
        return true;
    }
};

TEST_P(BankArrowColours, ASetOutsideOneToSevenIsRefusedAndWhitePlaysAndIsChosenInTheArrowToolbar) {
    for (const int colourSet : {0, 7, 8, 9, 255}) {
        SCOPED_TRACE("colour set " + std::to_string(colourSet));
        const bool readable = colourSet == 7;

        std::filesystem::remove(bankPath());  // the file the last case left is forgotten at the start
        ASSERT_NO_FATAL_FAILURE(startGame());
        runner->drawEveryFrame = true;
        const int arrow = writeBankWithHintedArrow(colourSet);
        ASSERT_GE(arrow, 0);
        ASSERT_TRUE(click(GuiName::MenuCustomButton));
        const bool customRefused = loadRefused("Failed to load custom levels!");
        EXPECT_EQ(customRefused, !readable);
        if (customRefused) {
            EXPECT_TRUE(runner->isAttached(GuiName::MenuCustomButton));
            EXPECT_EQ(gCustomBank, nullptr);
        } else {
            startLevelFromPlayButton();
            ASSERT_TRUE(click(GuiName::RunButton, 4000));
        }

        ASSERT_NO_FATAL_FAILURE(startGame());
        runner->drawEveryFrame = true;
        ASSERT_TRUE(click(GuiName::MenuEditorButton));
        ASSERT_TRUE(settle());
        const LevelBank* before = gUserBank1;
        ASSERT_TRUE(click(GuiName::BankLoad));
        const bool editorRefused = loadRefused("Failed to load levelbank!");
        EXPECT_EQ(editorRefused, !readable);
        if (editorRefused) {
            EXPECT_TRUE(runner->isAttached(GuiName::BankGridHost));
            EXPECT_EQ(gUserBank1, before);
            continue;
        }
        editBankLevel(0);
        ASSERT_TRUE(click(GuiName::EditorPaletteButton));
        ASSERT_TRUE(runner->isAttached(GuiName::ArrowPaletteDialog));
        ArrowPaletteElement& palette = *game().arrowPalette;
        ASSERT_TRUE(palette.slotHoldsArrow(arrow));
        clickAt(palette.slotButtons[arrow]);
        EXPECT_TRUE(palette.colourChosen());
        EXPECT_EQ(palette.colourRow + 1, colourSet);
    }
}

INSTANTIATE_TEST_SUITE_P(DriveSides, BankArrowColours, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& side) { return side.param ? "Left" : "Right"; });

}  // namespace
