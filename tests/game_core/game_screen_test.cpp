// The game screen's shared pieces on the built interface: the letterbox, the message box's
// button layouts and a level's captions.
#include "game/core/game_globals.h"
#include "game/core/message_box.h"
#include "game/data/game_data.h"
#include "gui/image_element.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "headless_fixture.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"

using GameScreen = HeadlessFixture;

TEST_F(GameScreen, TheLevelsLetterboxOpensWithTheEasedZoom) {
    struct Case {
        float zoom;
        std::vector<float> window;  // the clip of the open part
    };
    // At zoom 0 the open part is an empty clip; at 0.5 it is a partial window of the screen.
    for (const Case& c : {Case{0.0f, {257, 221, 0, 0}}, Case{0.5f, {64, 55, 385, 331}}}) {
        gGameState = GameState::Planning;
        gCurrentBackdrop = nullptr;  // holds the zoom where it is
        game().zoom = c.zoom;
        runner.step();
        runner.drawFrame();
        bool found = false;
        // The letterbox clip only needs to be among the recorded setClipRect calls.
        for (const RecordedCall& call : runner.renderer().callsOf("setClipRect")) found = found || call.args == c.window;
        EXPECT_TRUE(found) << c.zoom;
    }
}

TEST_F(GameScreen, TheMessageBoxLaysOutTheButtonsItsMaskAsksFor) {
    const GameElements& e = game().elements;
    struct Case {
        int buttons;
        bool shown[3];
        float x[3];
        const char* label;
    };
    const float width = e.messageButtons[0]->rect.w;
    const float row = e.messageButtons[0]->parent->rect.w;
    // Mask 4 shows only the third button, centred and truncated to a whole pixel. Mask 3 shows the
    // first two, each centred in its half of the row. Mask 11 shows all three, the first centred
    // in a third, with the third labelled Cancel.
    const Case cases[] = {
        {4, {false, false, true}, {0, 0, static_cast<float>(static_cast<int>((row - width) / 2))}, "OK"},
        {3, {true, true, false}, {(row / 2 - width) / 2, row / 2 + (row / 2 - width) / 2, 0}, "OK"},
        {11, {true, true, true}, {static_cast<float>(static_cast<int>((static_cast<int>(row / 3) - width) / 2)), 0, 0}, "Cancel"},
    };
    for (const Case& c : cases) {
        showMessageBox(e, c.buttons, "Title", "One", "Two");
        EXPECT_STREQ(e.messageTitle->text, "Title");
        EXPECT_STREQ(e.messageLines[1]->text, "Two");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e.messageButtons[i]->hasFlags(ElementFlag::Visible), c.shown[i]) << c.buttons << " " << i;
            // A position of 0 in the table means that button's x is not checked.
            if (c.shown[i] && c.x[i] != 0) {
                EXPECT_EQ(e.messageButtons[i]->rect.x, c.x[i]) << c.buttons << " " << i;
            }
        }
        if (c.shown[2]) {
            EXPECT_STREQ(e.messageOkLabel->text, c.label);
        }
    }
    showMessageBox(e, 0, "", "", "");  // no button: nothing divided by zero, nothing shown
    for (GuiElement* b : e.messageButtons) EXPECT_FALSE(b->hasFlags(ElementFlag::Visible));
}

TEST_F(GameScreen, ALevelsCaptionsShowItsBankNumberAndRating) {
    LevelBank* bank = gBuiltInBanks[0];
    Level* level = bank->levels[0];
    setCurrentLevel(level, false);
    game().bank = bank;
    game().levelIndex = 2;
    const String* shortName = bank->shortName;
    bank->shortName = nullptr;  // a bank without a short name shows its name
    // Ratings 0, 10 and 4 are checked in turn. A pip whose index is below the rating takes one
    // image, and every other pip takes another.
    for (int rating : {0, 10, 4}) {
        level->rating = static_cast<uint8_t>(rating);
        game().updateLevelCaption();
        for (int i = 0; i < kHudRatingPips; ++i) {
            auto* pip = static_cast<ImageElement*>(game().elements.ratingPips[i]);
            EXPECT_EQ(pip->texture, gGuiResources->image(i < rating ? 9 : 10)) << rating << " " << i;
        }
    }
    // The short name is restored before the checks, yet the label still shows the name set while
    // the short name was absent.
    bank->shortName = const_cast<String*>(shortName);
    EXPECT_STREQ(game().bankLabel->text, bank->name.text());
    // levelIndex 2 is shown as No. 3, counting from one.
    EXPECT_STREQ(game().elements.levelNumber->text, "No. 3");
    EXPECT_STREQ(game().levelNameText->text, level->name.text());
    // After these calls the zoom is still 0, so the letterbox is closed.
    EXPECT_EQ(game().zoom, 0.0f);
}
