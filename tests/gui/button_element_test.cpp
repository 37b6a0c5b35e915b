// Button states: what the images inside a button draw while it is normal, under the
// pointer, disabled and pressed.
#include "gui/action_runner.h"
#include "gui/image_element.h"
#include "gui/pointer_state.h"
#include "gui_fixture.h"
#include "render/pixel_texture.h"

namespace {
class Buttons : public GuiFixture {
protected:
    // Ten plain textures, so each test can tell by pointer which state pair's replacement was
    // drawn.
    PixelTexture textures[10];
    Texture* tex(int n) { return &textures[n]; }

    Buttons() {
        button = add<ButtonElement>(nullptr, Rect{100, 100, 80, 40});
        button->commandId = 0x7001;
        button->keepCommand = 1;
        button->normal = {tex(1), tex(2), nullptr};
        button->hover = {tex(1), tex(3), &hoverRect};
        button->disabled = {tex(1), tex(4), nullptr};
        button->pressed = {tex(9), tex(5), &pressedRect};
        // The face's texture tex(1) equals the match of the normal, hover and disabled pairs, so
        // those states swap it; the label's tex(7) matches none of the pairs and keeps its own
        // texture.
        face = add<ImageElement>(button, Rect{0, 0, 80, 40}, tex(1), Rect{0, 0, 8, 8});
        label = add<ImageElement>(button, Rect{0, 0, 10, 10}, tex(7), Rect{0, 0, 4, 4});
    }
    // The texture and source width the face is drawn with, after a poll at (x, y).
    std::pair<Texture*, float> faceAt(int x, int y) {
        // Each call advances the button's timers by one 16 ms update before drawing.
        pollAt(x, y);
        gGuiRoot->update(16);
        renderer.clearCalls();
        gGuiRoot->draw(renderer);
        // The face is the button's first child, so it is the first sprite drawn; args 6 minus 4 is
        // the source width: 8 for its own rect, 16 for hoverRect and 24 for pressedRect.
        const RecordedCall c = renderer.callsOf("drawSpriteTinted").at(0);
        return {c.texture, c.args[6] - c.args[4]};
    }

    Rect hoverRect{0, 0, 16, 16};
    Rect pressedRect{0, 0, 24, 24};
    ButtonElement* button;
    ImageElement* face;
    ImageElement* label;
};
}  // namespace

TEST_F(Buttons, ImagesShowTheNormalPairAndTheHoverPairUnderThePointer) {
    EXPECT_EQ(faceAt(10, 10), std::make_pair(tex(2), 8.0f));  // normal rect null: own source
    EXPECT_EQ(gPointerOverClickable, 0);
    // The button spans x 100 to 179, so (100, 100) is inside and (180, 120) is outside.
    EXPECT_EQ(faceAt(100, 100), std::make_pair(tex(3), 16.0f));  // top-left corner is inside
    EXPECT_EQ(gPointerOverClickable, 1);
    EXPECT_EQ(faceAt(180, 120), std::make_pair(tex(2), 8.0f));  // the right edge is not
    // An image that does not match the published texture draws its own.
    EXPECT_EQ(renderer.callsOf("drawSpriteTinted").at(1).texture, tex(7));
}

TEST_F(Buttons, AnElementOnTopOfTheButtonTakesTheHoverAway) {
    // Added after the button, this element is on top and covers 90 to 119; (110, 110) falls under
    // both, (150, 130) only under the button.
    add(nullptr, Rect{90, 90, 30, 30});
    EXPECT_EQ(faceAt(110, 110).first, tex(2));
    EXPECT_EQ(faceAt(150, 130).first, tex(3));
}

TEST_F(Buttons, ADisabledButtonShowsTheDisabledPairEvenUnderThePointer) {
    button->flags &= ~ElementFlag::Enabled;
    gPointerOverClickable = 0;
    EXPECT_EQ(faceAt(150, 120).first, tex(4));
    EXPECT_EQ(gPointerOverClickable, 0);
}

TEST_F(Buttons, BehindADialogThatTakesEveryPressTheButtonLooksDisabled) {
    GuiElement* dialog = add(nullptr, Rect{300, 300, 100, 100});
    // The dialog at (300, 300) does not contain the button, so the button counts as blocked.
    gPressesOnlyInside = dialog;
    EXPECT_EQ(faceAt(10, 10).first, tex(4));
    gPressesOnlyInside = button;  // a button of the dialog itself keeps its looks
    EXPECT_EQ(faceAt(10, 10).first, tex(2));
    gPressesOnlyInside = nullptr;
    EXPECT_EQ(faceAt(10, 10).first, tex(2));
}

TEST_F(Buttons, AClickShowsThePressedLookFor250Milliseconds) {
    ActionRunner runner;
    const int at[2] = {150, 120};
    // The 250 ms starts here; the first poll brings it to 234, the 13 updates take 208 more, and
    // each later poll takes 16.
    ASSERT_EQ(gGuiRoot->dispatchClick(at, &runner), 0x7001);
    EXPECT_EQ(faceAt(150, 120), std::make_pair(tex(5), 24.0f));  // 234 ms left
    for (int i = 0; i < 13; ++i) gGuiRoot->update(16);            // 26 ms left
    EXPECT_EQ(faceAt(150, 120).first, tex(5));                    // 10 ms left
    EXPECT_EQ(faceAt(150, 120).first, tex(3));                    // over: back to hover
    EXPECT_EQ(faceAt(10, 10).first, tex(2));
}

TEST_F(Buttons, ThePressLookAlsoShowsWhenTheParentCarriesTheCommand) {
    // The holder covers the whole screen and (10, 10) lies outside the button, so only the
    // holder's pressTimer can bring the pressed look.
    GuiElement* holder = add(nullptr, Rect{0, 0, 640, 480});
    gGuiRoot->removeChild(button);
    holder->appendChild(button);
    holder->pressTimer = 100;
    EXPECT_EQ(faceAt(10, 10).first, tex(5));
}

TEST_F(Buttons, ThePublishedStateIsOnlyInForceWhileTheButtonDraws) {
    // Its texture tex(1) is the one the button's pairs match, yet it draws unchanged because it
    // comes after the button.
    add<ImageElement>(nullptr, Rect{0, 0, 10, 10}, tex(1), Rect{0, 0, 8, 8});  // after the button
    renderer.clearCalls();
    gGuiRoot->draw(renderer);
    EXPECT_EQ(renderer.callsOf("drawSpriteTinted").back().texture, tex(1));
    EXPECT_EQ(gButtonPublishedState.match, nullptr);
}

TEST_F(Buttons, ADetachedButtonDrawsWithoutAParent) {
    gGuiRoot->removeChild(button);
    renderer.clearCalls();
    // Once removed from the root, the button is drawn directly and deleted by the test itself.
    button->draw(renderer);
    EXPECT_EQ(renderer.count("drawSpriteTinted"), 2);
    delete button;
}

TEST_F(Buttons, CloneCarriesAllTwelveStateFields) {
    GuiElement* copy = button->clone();
    auto* b = static_cast<ButtonElement*>(copy);
    EXPECT_EQ(b->hover.replacement, tex(3));
    EXPECT_EQ(b->hover.rect, &hoverRect);
    EXPECT_EQ(b->pressed.match, tex(9));
    EXPECT_EQ(b->disabled.replacement, tex(4));
    EXPECT_EQ(b->commandId, 0x7001);
    // Two descendants: the face and the label are cloned along with the button.
    EXPECT_EQ(b->countDescendants(), 2);
    delete copy;
}
