// What the editor's dialogs leave chosen, headless on the built archive with the mouse: a
// slot of the Arrow Toolbar takes an arrow only once a direction and a colour are both
// chosen, and the edit screen's stars show the rating Level Properties' OK gives.
#include <sstream>
#include <string>
#include <vector>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "game/widgets/arrow_palette_element.h"
#include "gui/button_element.h"
#include "gui/image_element.h"
#include "gui/resource_set.h"
#include "model/board.h"
#include "model/level.h"

namespace {
constexpr int kLitPipImage = 9;
constexpr int kNone = -1;

class EditorChoices : public FlowFixture {
protected:
    void SetUp() override { startGame(); }

    // Clicks on the palette, one word each: "T<k>" direction tab k, "S<j>" colour swatch j,
    // "R" a right click on the palette's bare corner.
    void clickPalette(const std::string& steps) {
        ArrowPaletteElement& palette = *game().arrowPalette;
        std::istringstream words(steps);
        for (std::string word; words >> word;) {
            const int index = word.size() > 1 ? word[1] - '0' : 0;
            switch (word[0]) {
            case 'T': clickAt(palette.directionTabs[index], 100); break;
            case 'S': clickAt(palette.colourSwatches[index], 100); break;
            case 'R':
                runner->rightPressAt(int(palette.absoluteX) + 4, int(palette.absoluteY) + 4);
                runner->runFor(100);
                break;
            }
        }
    }
    int litPips() const {
        int lit = 0;
        for (const GuiElement* e : runner->game().elements.ratingPips)
            if (const auto* pip = dynamic_cast<const ImageElement*>(e); pip && pip->texture == gGuiResources->images.at(kLitPipImage))
                ++lit;
        return lit;
    }
};

// After the clicks, a click on an empty slot places the arrow chosen, or nothing while
// either half is missing; what stays chosen is what the palette marks.
TEST_P(EditorChoices, AToolbarSlotTakesAnArrowOnlyOnceADirectionAndAColourAreChosen) {
    struct Case {
        const char* clicks;
        int direction, colourRow;  // chosen afterwards; kNone when not
        bool places;
    } cases[] = {
        {"", kNone, kNone, false},
        {"S3", kNone, 3, false},  // a colour alone chooses no direction
        {"T2", 2, kNone, false},  // nor a direction alone a colour
        {"T2 S3", 2, 3, true},
        {"S3 T2", 2, 3, true},
        {"T2 S3 R", kNone, 3, false},      // the right click drops the direction only
        {"T2 S3 R S5", kNone, 5, false},   // and a colour does not bring it back
        {"T2 S3 R T1", 1, 3, true},
    };
    ASSERT_NO_FATAL_FAILURE(editALevel([](const Level& l) { return l.arrowCount < kPaletteSlots; }));
    const int empty = gCurrentLevel->arrowCount;
    for (const Case& c : cases) {
        ASSERT_TRUE(click(GuiName::EditorPaletteButton));
        ASSERT_TRUE(runner->isAttached(GuiName::ArrowPaletteDialog));
        ArrowPaletteElement& palette = *game().arrowPalette;
        clickPalette(c.clicks);
        clickAt(palette.slotButtons[empty], 100);
        EXPECT_EQ(palette.slotHoldsArrow(empty), c.places) << "after \"" << c.clicks << "\"";
        if (c.places && palette.slotHoldsArrow(empty)) {
            EXPECT_EQ(palette.pieces[empty].direction, c.direction) << c.clicks;
            EXPECT_EQ(palette.pieces[empty].colourSet, c.colourRow + 1) << c.clicks;
        }
        EXPECT_EQ(palette.directionChosen() ? palette.selection : kNone, c.direction) << c.clicks;
        EXPECT_EQ(palette.colourChosen() ? palette.colourRow : kNone, c.colourRow) << c.clicks;
        ASSERT_TRUE(clickLabelled("Cancel"));
        ASSERT_TRUE(settle());
    }
}

// The stars beside the level's name follow the rating as soon as OK is clicked, up and down.
TEST_P(EditorChoices, TheEditScreensStarsShowTheRatingLevelPropertiesGives) {
    ASSERT_NO_FATAL_FAILURE(editALevel([](const Level& l) { return l.rating >= 3 && l.rating <= 7; }));
    const int rating = gCurrentLevel->rating;
    ASSERT_EQ(litPips(), rating);
    struct Step {
        int button, clicks, rating;
    } steps[] = {{GuiName::RatingPlusButton, 3, rating + 3}, {GuiName::RatingMinusButton, 2, rating + 1}};
    for (const Step& s : steps) {
        ASSERT_TRUE(click(GuiName::EditorPropertiesButton));
        ASSERT_TRUE(runner->isAttached(GuiName::LevelPropertiesDialog));
        for (int i = 0; i < s.clicks; ++i) ASSERT_TRUE(click(s.button, 100));
        ASSERT_TRUE(clickLabelled("OK"));
        ASSERT_TRUE(settle());
        ASSERT_EQ(gCurrentLevel->rating, s.rating);
        EXPECT_EQ(litPips(), s.rating) << "after OK";
    }
}

INSTANTIATE_TEST_SUITE_P(DriveSides, EditorChoices, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& side) { return side.param ? "Left" : "Right"; });
}  // namespace
