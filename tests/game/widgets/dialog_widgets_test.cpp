// The hint panel, the rating selector, the slider, the level preview and the rating pips
// as the player meets them in the editor's dialogs and the options.
#include <gtest/gtest.h>

#include "game/widgets/hint_panel_element.h"
#include "game/widgets/level_preview_element.h"
#include "game/widgets/rating_pips_element.h"
#include "game/widgets/rating_selector_element.h"
#include "game/widgets/slider_element.h"
#include "gui/colour_box_element.h"
#include "gui/image_element.h"
#include "model/level.h"
#include "widget_fixture.h"

namespace {

// Builds the hint dialog by hand at (126, 106) on the screen, with the element ids the panel
// binds, then checks that it bound.
class HintPanel : public WidgetFixture {
protected:
    HintPanel() {
        GuiElement* dialog = showTree(43, Rect{126, 106, 260, 220});
        element(add<ColourBoxElement>(dialog, Rect{20, 40, 24, 24}, 0xFFFFFFFFu), 964, Rect{0, 0, 24, 24});
        element<ImageElement>(dialog, 945, Rect{208, 32, 32, 32}, image(11), Rect{0, 0, 32, 32});
        const int ids[6][2] = {{941, 943}, {946, 948}, {950, 952}, {954, 956}, {958, 960}, {966, 968}};
        for (int i = 0; i < 6; ++i) {
            // Lays out three buttons to a row with a 76 px column pitch and a 36 px row pitch;
            // option 4 sits at (96, 116) in the dialog.
            GuiElement* button = element<ButtonElement>(dialog, ids[i][0], Rect{20.0f + 76 * (i % 3), 80.0f + 36 * (i / 3), 68, 28});
            // Each button's sign child starts hidden; the panel shows the one for the selected
            // option.
            element(button, ids[i][1], Rect{2, 2, 64, 24})->flags &= ~ElementFlag::Visible;
        }
        panel = new HintPanelElement(Rect{0, 0, 260, 220});
        dialog->appendChild(panel);
        EXPECT_TRUE(panel->bound());
        update();
    }
    // The options shown as selected, by minutes.
    std::vector<int> signsShown() const {
        std::vector<int> shown;
        for (const HintOption& o : panel->options)
            if (o.selectedSign->flags & ElementFlag::Visible) shown.push_back(o.minutes);
        return shown;
    }
    // True only if every option button is enabled.
    bool optionsEnabled() const {
        for (const HintOption& o : panel->options)
            if (!(o.button->flags & ElementFlag::Enabled)) return false;
        return true;
    }
    // Targets the button centre, offset by 34 and 14 inside its 68 by 28 rectangle; option 3 is
    // clicked at (180, 222).
    void clickOption(int i) { click(126 + 20 + 76 * (i % 3) + 34, 106 + 80 + 36 * (i / 3) + 14); }
    // The centre of the 24 px check box placed at (20, 40) in the dialog.
    void clickCheckBox() { click(126 + 32, 106 + 52); }

    HintPanelElement* panel;
};

TEST_F(HintPanel, NoHintShowsAnEmptyBoxAndTheCheckBoxSwitchesItOnWithTheFirstOption) {
    panel->setHint(0, 1, 3);
    EXPECT_EQ(panel->arrowIcon->sourceRect.x, 32);
    EXPECT_EQ(panel->arrowIcon->sourceRect.y, 64);
    EXPECT_FALSE(panel->checkTick->flags & ElementFlag::Visible);
    EXPECT_TRUE(signsShown().empty());
    clickOption(3);  // disabled: nothing
    EXPECT_EQ(panel->minutes, 0);

    clickCheckBox();
    EXPECT_EQ(panel->minutes, 1);
    EXPECT_TRUE(panel->checkTick->flags & ElementFlag::Visible);
    EXPECT_TRUE(optionsEnabled());
    EXPECT_EQ(signsShown(), std::vector<int>{1});
    clickOption(4);
    EXPECT_EQ(panel->minutes, 15);
    EXPECT_EQ(signsShown(), std::vector<int>{15});
    clickOption(4);  // on its sign now
    EXPECT_EQ(panel->minutes, 15);
    clickCheckBox();  // on the tick: off again
    EXPECT_EQ(panel->minutes, 0);
    EXPECT_FALSE(optionsEnabled());
    EXPECT_EQ(panel->arrowIcon->sourceRect.x, 32);  // the icon stays
}

TEST_F(HintPanel, MinutesThatAreNoOptionShowNoSign) {
    panel->setHint(7, 0, 1);
    EXPECT_TRUE(panel->checkTick->flags & ElementFlag::Visible);
    EXPECT_TRUE(optionsEnabled());
    EXPECT_TRUE(signsShown().empty());
}

class RatingSelector : public WidgetFixture {
protected:
    // The host ends up at (186, 262) on the screen: the dialog's (76, 66) plus the host's (110,
    // 196).
    RatingSelector() {
        GuiElement* dialog = showTree(157, Rect{76, 66, 360, 300});
        GuiElement* host = element(dialog, 627, Rect{110, 196, 230, 24});
        add<ColourBoxElement>(element<ButtonElement>(host, 634, Rect{0, 0, 24, 24}), Rect{0, 0, 24, 24}, 0u);
        const int pips[10] = {628, 629, 630, 631, 632, 637, 638, 639, 640, 641};
        // Ten pips at a 14 px pitch from x 32, all starting with the lit image.
        for (int i = 0; i < 10; ++i) element<ImageElement>(host, pips[i], Rect{32.0f + 14 * i, 6, 12, 12}, image(7), Rect{0, 0, 12, 12});
        add<ColourBoxElement>(element<ButtonElement>(host, 635, Rect{178, 0, 24, 24}), Rect{0, 0, 24, 24}, 0u);
        selector = new RatingSelectorElement(Rect{0, 0, 230, 24});
        host->appendChild(selector);
        update();
    }
    int litPips() const {
        int n = 0;
        // A pip counts as lit when it shows image 7; the test further down shows unlit pips use
        // image 10.
        for (const ImageElement* pip : selector->ratingPips) n += pip->texture == image(7);
        return n;
    }
    // Minus sits at the host's origin and plus 178 px to its right, each clicked 12 px into its 24
    // px box.
    void clickMinus() { click(186 + 12, 262 + 12); }
    void clickPlus() { click(186 + 178 + 12, 262 + 12); }

    RatingSelectorElement* selector;
};

// setRating stores 12 as given, while the buttons clamp: five minus clicks from 4 stop at 1, and
// twelve plus clicks stop at 10.
TEST_F(RatingSelector, ButtonsKeepTheRatingWithinOneToTenAndSetRatingTakesAnyValue) {
    selector->setRating(12);
    EXPECT_EQ(selector->rating, 12);
    EXPECT_EQ(litPips(), 10);
    selector->setRating(4);
    EXPECT_EQ(litPips(), 4);

    for (int i = 0; i < 5; ++i) clickMinus();
    EXPECT_EQ(selector->rating, 1);
    EXPECT_EQ(litPips(), 1);  // the first pip always lit
    EXPECT_EQ(selector->ratingPips[5]->texture, image(10));
    for (int i = 0; i < 12; ++i) clickPlus();
    EXPECT_EQ(selector->rating, 10);
    EXPECT_EQ(litPips(), 10);
}

class Slider : public WidgetFixture {
protected:
    SliderElement* slider(float width) {
        // Each slider sits in a bare host at (100, 100), 24 px high.
        GuiElement* host = add(nullptr, Rect{100, 100, width, 24});
        auto* s = new SliderElement(Rect{0, 0, width, 24});
        host->appendChild(s);
        update();
        return s;
    }
    // The first hover at the press point lets the slider capture the pointer before it moves.
    void drag(int fromX, int toX) {
        pressLeftAt(fromX, 110);
        hover(fromX, 110);
        hover(toX, 110);
    }
    int litBars() {
        renderer.clearCalls();
        gGuiRoot->draw(renderer);
        int n = 0;
        // A bar counts as lit when it is drawn tinted with this near-white colour.
        for (const RecordedCall& c : renderer.callsOf("drawSpriteTinted")) n += c.colours[0] == 0xFFF0F0F0u;
        return n;
    }
};

TEST_F(Slider, DraggingToEitherEndGivesNoughtAndTheTop) {
    SliderElement* s = slider(190);
    // Dragging to x 50, left of the slider, gives 0.
    drag(100, 50);
    EXPECT_EQ(gMouseCaptureElement, s);
    EXPECT_EQ(s->value, 0);
    EXPECT_EQ(litBars(), 1);
    // 22 px in from the right end is already the top of the track.
    hover(100 + 190 - 22, 110);
    EXPECT_EQ(s->value, 255);
    EXPECT_EQ(litBars(), 34);
    hover(600, 300);  // outside, still held
    EXPECT_EQ(s->value, 255);
    // Capture is only dropped on the next hover after the release, and the whole drag plays a
    // single click sound.
    releaseLeft();
    hover(600, 300);
    EXPECT_EQ(gMouseCaptureElement, nullptr);
    EXPECT_EQ(soundsOf(kClickSound), 1);
}

TEST_F(Slider, ASliderWithNoSpanJumpsBetweenItsEnds) {
    // At 30 px wide there is no span left, so any move right reads as the top and any move left as
    // nought.
    SliderElement* s = slider(30);
    drag(100, 125);
    EXPECT_EQ(s->value, 255);
    hover(101, 110);
    EXPECT_EQ(s->value, 0);
}

// Down and up before one frame: the slider takes the value under the pointer, then lets go.
TEST_F(Slider, AQuickClickOnTheTrackSetsTheValueThereAndLetsGo) {
    SliderElement* s = slider(190);
    // 79 of the 158 px gives 255 × 79 / 158 = 127.5, stored as 127.
    pressLeftAt(100 + 10 + 79, 110);  // the middle of the track's 158-pixel span
    releaseLeftAt(100 + 10 + 79, 110);
    hover(100 + 10 + 79, 110);
    EXPECT_EQ(s->value, 127);
    // This second hover is the one that drops the capture, so the later move back to x 100 leaves
    // the value at 127.
    hover(100 + 10 + 79, 110);
    EXPECT_EQ(gMouseCaptureElement, nullptr);
    hover(100, 110);
    EXPECT_EQ(s->value, 127);
}

TEST_F(WidgetFixture, PreviewFillsItsRectangleAndPipsShowTheRating) {
    static int cell[2];
    // A captureless lambda can only write to a static, which records the cell size the preview
    // asks for.
    gWidgetHooks.drawLevelThumbnail = [](Renderer&, const Level&, int, int, int w, int h) { cell[0] = w, cell[1] = h; };
    Level level;
    level.rating = 3;
    auto* preview = add<LevelPreviewElement>(nullptr, Rect{10, 10, 256, 216});
    auto* pips = add<RatingPipsElement>(nullptr, Rect{300, 10, 120, 12});
    preview->level = &level;
    pips->level = &level;
    update();
    gGuiRoot->draw(renderer);
    EXPECT_EQ(cell[0], 32);
    EXPECT_EQ(cell[1], 24);
    const auto sprites = renderer.callsOf("drawSprite");
    // Ten sprites, all pips: with rating 3, pips 0 to 2 use image 7 and the rest image 10, at a 12
    // px pitch, so the tenth starts at 300 + 108.
    ASSERT_EQ(sprites.size(), 10u);
    EXPECT_EQ(sprites[2].texture, image(7));
    EXPECT_EQ(sprites[3].texture, image(10));
    EXPECT_EQ(sprites[9].args[0], 300 + 12 * 9);
}

}  // namespace
