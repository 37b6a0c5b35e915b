// Every button of every front-end screen pressed once, in both drive sides: each one the player
// can press leads somewhere (another screen, a dialog, or a command the game acts on) and the
// player gets back to the screen from it, and back on the main menu finds it laid out as it
// first came in. The buttons that start a level or quit are the loops' to follow.
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "gui/button_element.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"

namespace {

struct Screen {
    const char* name;
    std::vector<int> path;  // clicks from the main menu
};

const Screen kScreens[] = {
    {"main menu", {}},
    {"level select", {GuiName::MenuCareerButton}},
    {"timed menu", {GuiName::MenuTimedButton}},
    {"options", {GuiName::MenuOptionsButton}},
    {"editor's bank screen", {GuiName::MenuEditorButton}},
    {"custom levels", {GuiName::MenuCustomButton, GuiName::FileRow1, GuiName::FileDialogOk}},
};

// The ways out of whatever a button opened, tried in this order: answers and dialogs first,
// then each screen's own way back to the main menu.
const int kWaysBack[] = {GuiName::MessageNo,      GuiName::MessageOk,  GuiName::FileDialogCancel,
                         GuiName::LevelSelectBack, GuiName::TimedBack, GuiName::OptionsBack,
                         GuiName::CustomBack,     GuiName::BankBack};

// Trees whose buttons leave the front end.
const int kLeavingTrees[] = {GuiName::PlayButton, GuiName::UseSlotButton};
const int kLeavingButtons[] = {GuiName::MenuQuitButton, GuiName::TimedStart, GuiName::BankEdit};

// Buttons that carry no command because a front-end widget reads the mouse on them itself.
const int kWidgetButtons[] = {GuiName::LevelSelectPreviousBank, GuiName::LevelSelectNextBank,
                              GuiName::HighScorePrevious,       GuiName::HighScoreNext,
                              GuiName::BankTab1,                GuiName::BankTab2,
                              GuiName::BankGridHost,            GuiName::LevelSelectStrip};

struct Pressable {
    int x, y;
    std::string label;
    bool commanded;  // else read by its widget, which may show nothing for it (a locked bank)
};

class FrontEndButtons : public FlowFixture {
protected:
    void SetUp() override {
        startGame();
        writeBankFile("Maple Street", 0);
        menu = shownTrees();
        menuPlaces = placesOf(menu);
        // The news scrolls on its own: only what stands still on the menu is compared.
        runner->runFor(500);
        for (const auto& [id, place] : placesOf(menu))
            if (place != menuPlaces[id]) menuPlaces.erase(id);
    }
    std::set<int> menu;
    std::map<int, std::pair<float, float>> menuPlaces;

    static std::map<int, std::pair<float, float>> placesOf(const std::set<int>& trees) {
        std::map<int, std::pair<float, float>> places;
        for (int id : trees) {
            const GuiElement* e = gGuiResources->elementTrees.at(id);
            places[id] = {e->rect.x, e->rect.y};
        }
        return places;
    }

    bool onScreen(const std::set<int>& trees) const { return shownTrees() == trees; }

    // The screen's path from the main menu; a step the game skips (the custom levels' file
    // dialog once they are loaded) is passed over.
    void goTo(const Screen& screen) {
        for (int number : screen.path)
            if (click(number)) {
                ASSERT_TRUE(settle());
            }
    }

    // Back to the screen with its trees, by the ways back and the screen's path.
    bool returnTo(const Screen& screen, const std::set<int>& trees) {
        for (int attempt = 0; attempt < 6 && !onScreen(trees); ++attempt) {
            if (runner->isAttached(GuiName::MenuCareerButton) && !screen.path.empty()) {
                goTo(screen);
                continue;
            }
            for (int way : kWaysBack)
                if (runner->isAttached(way) && runner->element(way)->hasFlags(ElementFlag::Visible | ElementFlag::Enabled)) {
                    click(way);
                    settle();
                    break;
                }
        }
        return onScreen(trees);
    }

    static bool underAny(const GuiElement* e, const int* numbers, size_t count) {
        for (; e; e = e->parent)
            for (size_t i = 0; i < count; ++i)
                if (e == gGuiResources->findElement(int16_t(numbers[i]))) return true;
        return false;
    }
    static bool commanded(const GuiElement* e) {
        for (; e; e = e->parent)
            if (e->commandId != kNoCommand) return true;
        return false;
    }
    // The buttons a player can press on the screen now.
    std::vector<Pressable> pressables(const Screen& screen) {
        std::vector<Pressable> found;
        collect(gGuiRoot, screen, &found);
        return found;
    }
    void collect(const GuiElement* e, const Screen& screen, std::vector<Pressable>* found) {
        // Hit tests pass over what is hidden or disabled, and over all it holds.
        if (!e->hasFlags(ElementFlag::Visible | ElementFlag::Enabled)) return;
        for (const GuiElement* c = e->firstChild; c; c = c->nextSibling) collect(c, screen, found);
        if (!dynamic_cast<const ButtonElement*>(e)) return;
        if (underAny(e, kLeavingTrees, std::size(kLeavingTrees)) || underAny(e, kLeavingButtons, std::size(kLeavingButtons))) return;
        const int x = int(e->absoluteX + e->rect.w / 2), y = int(e->absoluteY + e->rect.h / 2);
        const bool hasCommand = commanded(e);
        EXPECT_TRUE(hasCommand || underAny(e, kWidgetButtons, std::size(kWidgetButtons)))
            << screen.name << ": the button at " << x << "," << y << " can do nothing";
        found->push_back({x, y, labelOf(e), hasCommand});
    }
    static std::string labelOf(const GuiElement* e) {
        for (const GuiElement* c = e->firstChild; c; c = c->nextSibling) {
            if (c->typeCode() == GuiElementType::Text) {
                const char* text = static_cast<const TextElement*>(c)->text;
                if (text && *text) return text;
            }
            const std::string inner = labelOf(c);
            if (!inner.empty()) return inner;
        }
        return "";
    }
};

TEST_P(FrontEndButtons, EachLeadsSomewhereAndBack) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        goTo(screen);
        const std::set<int> trees = shownTrees();
        const std::vector<Pressable> buttons = pressables(screen);
        EXPECT_FALSE(buttons.empty());
        for (const Pressable& button : buttons) {
            SCOPED_TRACE("button \"" + button.label + "\" at " + std::to_string(button.x) + "," + std::to_string(button.y));
            ASSERT_TRUE(returnTo(screen, trees)) << "shown: " << describe(shownTrees());
            const size_t commandsBefore = runner->commands().size();
            runner->pressAt(button.x, button.y);
            runner->releaseAt(button.x, button.y);
            settle();
            if (button.commanded) {
                EXPECT_TRUE(!onScreen(trees) || runner->commands().size() > commandsBefore) << "nothing happened";
            }
            EXPECT_EQ(gGameState, GameState::FrontEnd);
            EXPECT_TRUE(returnTo(screen, trees)) << "no way back; shown: " << describe(shownTrees());
        }
        EXPECT_TRUE(returnTo(kScreens[0], menu)) << "shown: " << describe(shownTrees());
        ASSERT_TRUE(runner->isAttached(GuiName::MenuCareerButton)) << "shown: " << describe(shownTrees());
        ASSERT_TRUE(settle());
        const auto places = placesOf(menu);
        for (const auto& [id, place] : menuPlaces)
            EXPECT_EQ(places.at(id), place) << "back on the main menu, tree " << id << " stands elsewhere";
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, FrontEndButtons, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
