// Clicks on a screen while it arrives, made as a hand makes them: the pointer on the button
// where it is drawn, the button held down a while, then let go. A click acts on its press; so
// a press the screen cannot take yet clicks nothing, and the button under it must not light
// (its hover look or the hand pointer) while it is held, not even once the screen has landed
// under it. Each screen is clicked at again and again as it arrives, until a click acts.
#include <functional>
#include <string>

#include "flow_fixture.h"
#include "game/core/game.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/front_end/file_browser_element.h"
#include "game/front_end/front_end_widgets.h"
#include "game/front_end/level_select_element.h"
#include "game/widgets/edit_box_element.h"
#include "game/gui_names.h"
#include "gui/button_element.h"
#include "gui/gui_element.h"
#include "gui/pointer_state.h"
#include "model/level.h"

namespace {

constexpr int kHoldMs = 400;      // how long the button is held down
constexpr int kArrivalMs = 5000;  // a screen has landed and its click acted by then

struct Arrival {
    const char* screen;
    std::function<void()> bringIn;  // ends with the click that starts the screen's arrival
    int button = 0;                 // clicked by its number, or else by its label
    const char* label = "";
};

class ArrivingScreens : public FlowFixture {
protected:
    ButtonElement* buttonOf(const Arrival& a) const {
        GuiElement* e = a.button ? (runner->isAttached(a.button) ? runner->element(a.button) : nullptr)
                                 : labelledButton(a.label);
        return dynamic_cast<ButtonElement*>(e);
    }

    // From the main menu to the custom levels at rest; the file dialog first unless the game
    // remembers the bank file from a run before.
    void openCustomLevels() {
        ASSERT_TRUE(click(GuiName::MenuCustomButton));
        if (runner->isAttached(GuiName::FileDialog)) {
            ASSERT_TRUE(click(GuiName::FileRow1));
            ASSERT_TRUE(click(GuiName::FileDialogOk));
        }
        ASSERT_TRUE(settle());
    }

    // The frame as the player sees it with the pointer at (x, y): the button's hover look
    // drawn on it, or the hand pointer.
    bool looksPressable(const ButtonElement& b, int x, int y) {
        runner->moveTo(x, y);
        gPointerOverClickable = 0;
        runner->drawFrame();
        if (gPointerOverClickable) return true;
        // The chosen tool's button wears the hover texture as its normal look: only the pointer tells.
        if (b.hover.replacement == b.normal.replacement) return false;
        for (const RecordedCall& call : runner->renderer().calls())
            if (call.texture == b.hover.replacement && call.args.size() >= 2 && call.args[0] >= b.absoluteX &&
                call.args[0] < b.absoluteX + b.rect.w && call.args[1] >= b.absoluteY &&
                call.args[1] < b.absoluteY + b.rect.h)
                return true;
        return false;
    }

    // Held clicks one after another on the arriving button, until one acts.
    void clickUntilItActs(const Arrival& a) {
        for (int start = runner->nowMs(); runner->nowMs() - start < kArrivalMs;) {
            ButtonElement* b = buttonOf(a);
            const int x = b ? int(b->absoluteX + b->rect.w / 2) : -1, y = b ? int(b->absoluteY + b->rect.h / 2) : -1;
            if (x < 0 || y < 0 || x >= 640 || y >= 480) {
                runner->step();
                continue;
            }
            const int at = runner->nowMs() - start;
            bool lit = looksPressable(*b, x, y);
            runner->pressAt(x, y);
            const bool acted = b->pressTimer > 0 || (b->parent && b->parent->pressTimer > 0);
            for (int held = 0; held < kHoldMs; held += 16) lit = looksPressable(*b, x, y) || lit;
            runner->releaseAt(x, y);
            if (acted) return;
            ASSERT_FALSE(lit) << "lit under a click at " << at << " ms that did nothing";
        }
        FAIL() << "no click acted within " << kArrivalMs << " ms";
    }
};

TEST_P(ArrivingScreens, AButtonLightsUnderAHeldClickOnlyWhenTheClickActs) {
    const auto editLevel = [this] {
        ASSERT_NO_FATAL_FAILURE(editALevel([](const Level&) { return true; }));
    };
    const auto leaveLevel = [this](const char* way) {
        GuiElement* e = labelledButton(way);
        ASSERT_NE(e, nullptr) << way;
        clickAt(e, 0);
    };
    const Arrival arrivals[] = {
        {"level select", [this] { runner->click(GuiName::MenuCareerButton); }, GuiName::LevelSelectBack},
        {"timed menu", [this] { runner->click(GuiName::MenuTimedButton); }, GuiName::TimedBack},
        {"options", [this] { runner->click(GuiName::MenuOptionsButton); }, GuiName::OptionsBack},
        {"main menu, back from the options",
         [this] {
             ASSERT_TRUE(click(GuiName::MenuOptionsButton));
             ASSERT_TRUE(settle());
             runner->click(GuiName::OptionsBack);
         },
         GuiName::MenuOptionsButton},
        {"editor's bank screen", [this] { runner->click(GuiName::MenuEditorButton); }, GuiName::BankSave},
        {"file dialog",
         [this] {
             ASSERT_TRUE(click(GuiName::MenuEditorButton));
             ASSERT_TRUE(settle());
             runner->click(GuiName::BankLoad);
         },
         GuiName::FileDialogCancel},
        {"bank screen after Keep", [&] { editLevel(); leaveLevel("Keep"); }, GuiName::BankSave},
        {"bank screen after Drop", [&] { editLevel(); leaveLevel("Drop"); }, GuiName::BankSave},
        {"editor's tool panel after Edit Level",
         [this] {
             ASSERT_TRUE(click(GuiName::MenuEditorButton));
             ASSERT_TRUE(settle());
             runner->click(GuiName::BankEdit);
         },
         GuiName::ToolChooseSprayShopButton},
        {"custom levels",
         [this] {
             runner->click(GuiName::MenuCustomButton);
             if (!runner->isAttached(GuiName::FileDialog)) return;
             ASSERT_TRUE(settle());
             ASSERT_TRUE(click(GuiName::FileRow1));
             runner->click(GuiName::FileDialogOk);
         },
         GuiName::CustomBack},
        {"a custom level's side panel",
         [this] {
             ASSERT_NO_FATAL_FAILURE(openCustomLevels());
             runner->click(GuiName::PlayPress);
         },
         GuiName::RunButton},
        {"custom levels back from their level",
         [&] {
             ASSERT_NO_FATAL_FAILURE(openCustomLevels());
             ASSERT_NO_FATAL_FAILURE(startLevelFromPlayButton());
             ASSERT_TRUE(settle());
             leaveLevel("Menu");
         },
         GuiName::CustomBack},
        {"pause menu",
         [this] {
             ASSERT_NO_FATAL_FAILURE(openCustomLevels());
             ASSERT_NO_FATAL_FAILURE(startLevelFromPlayButton());
             ASSERT_TRUE(settle());
             runner->click(GuiName::PauseButton);
         },
         0, "Resume"},
        {"timed menu back from a timed game",
         [&] {
             ASSERT_NO_FATAL_FAILURE(startTimedGame());
             ASSERT_TRUE(click(GuiName::PauseButton));
             leaveLevel("Exit Level");
         },
         GuiName::TimedBack},
    };
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.screen);
        ASSERT_NO_FATAL_FAILURE(startGame());
        writeBankFile("Maple Street", 0);
        ASSERT_NO_FATAL_FAILURE(a.bringIn());
        EXPECT_NO_FATAL_FAILURE(clickUntilItActs(a));
    }
}

// The same for what the screens' own widgets draw under the pointer: the hand pointer shows
// over a level entry, a bank slot or a file row only while a click on it acts.
TEST_P(ArrivingScreens, AWidgetShowsTheHandUnderAHeldClickOnlyWhenTheClickActs) {
    const auto handDrawn = [this](int x, int y) {
        runner->moveTo(x, y);
        runner->drawFrame();
        const Texture* cursor = game().boardArt.gameTextures[GameTexture::Cursor];
        for (const RecordedCall& call : runner->renderer().calls())
            if (call.texture == cursor && call.op == "drawSprite" && call.args[0] == x && call.args[1] == y)
                return call.args[4] == 0.0f;  // the sheet's first cell
        return false;
    };
    const auto centre = [](const GuiElement* e, int* x, int* y) {
        *x = int(e->absoluteX + e->rect.w / 2);
        *y = int(e->absoluteY + e->rect.h / 2);
    };
    const struct {
        const char* widget;
        std::function<void()> bringIn;
        std::function<const GuiElement*()> target;
        std::function<bool()> acted;
    } widgets[] = {
        {"the level select's second entry", [this] { runner->click(GuiName::MenuCareerButton); },
         [this] { return game().frontEnd.levelSelect->entries[1]; },
         [this] { return game().frontEnd.levelSelect->selectedLevel == 1; }},
        {"a bank slot after Keep",
         [&] {
             ASSERT_NO_FATAL_FAILURE(editALevel([](const Level&) { return true; }));
             GuiElement* keep = labelledButton("Keep");
             ASSERT_NE(keep, nullptr);
             clickAt(keep, 0);
         },
         [this] { return game().frontEnd.slotGrid->slots[12]; },
         [this] { return game().frontEnd.slotGrid->shownSlot() == 12; }},
        {"the file dialog's second row",
         [this] {
             ASSERT_TRUE(click(GuiName::MenuEditorButton));
             ASSERT_TRUE(settle());
             runner->click(GuiName::BankLoad);
         },
         [this] { return runner->element(GuiName::FileRow2)->parent; },
         [this] { return std::string(game().frontEnd.fileBrowser->nameBox->text) == "Oak Lane"; }},
    };
    for (const auto& w : widgets) {
        SCOPED_TRACE(w.widget);
        ASSERT_NO_FATAL_FAILURE(startGame());
        writeBankFile("Maple Street", 0);
        writeBankFile("Oak Lane", 1);
        ASSERT_NO_FATAL_FAILURE(w.bringIn());
        bool acted = false;
        for (int start = runner->nowMs(); !acted && runner->nowMs() - start < kArrivalMs;) {
            int x, y;
            centre(w.target(), &x, &y);
            if (x < 0 || y < 0 || x >= 640 || y >= 480) {
                runner->step();
                continue;
            }
            const int at = runner->nowMs() - start;
            bool lit = handDrawn(x, y);
            runner->pressAt(x, y);
            acted = w.acted();
            for (int held = 0; held < kHoldMs; held += 16) lit = handDrawn(x, y) || lit;
            runner->releaseAt(x, y);
            if (!acted) ASSERT_FALSE(lit) << "the hand showed under a click at " << at << " ms that did nothing";
        }
        EXPECT_TRUE(acted) << "no click acted within " << kArrivalMs << " ms";
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, ArrivingScreens, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
