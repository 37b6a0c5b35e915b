// Start-up as a player meets it: the letterbox opens onto the main menu, whose buttons the
// first transition arms; and an interface that lacks an element is refused by number.
#include <cstring>
#include <filesystem>

#include "game/core/game_elements.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "model/level_bank.h"
#include "headless_fixture.h"

using GameStart = HeadlessFixture;

// The zoom starts at 0 and the quit button stays detached until the letterbox has fully opened and
// the menu has come in afterwards.
TEST_F(GameStart, TheLetterboxOpensInOneSecondOntoTheMainMenuWhoseButtonsReachTheGame) {
    EXPECT_EQ(game().zoom, 0.0f);
    EXPECT_FALSE(runner.isAttached(GuiName::MenuQuitButton));
    runner.runFor(992);  // 62 updates of 16 ms
    // The zoom grows by 0.001 per millisecond of update, so 62 updates of 16 ms give 0.992; the
    // 63rd would reach 1.008 and is held at exactly 1.
    EXPECT_NEAR(game().zoom, 0.992f, 1e-4f);
    EXPECT_FALSE(runner.isAttached(GuiName::MenuQuitButton));
    runner.step();
    EXPECT_EQ(game().zoom, 1.0f);

    runner.runFor(1000);  // the menu slides in and its buttons are armed
    ASSERT_TRUE(runner.isAttached(GuiName::MenuQuitButton));
    EXPECT_TRUE(runner.isAttached(GuiName::VersionLabel));
    runner.drawFrame();
    EXPECT_GT(runner.renderer().count("drawSprite") + runner.renderer().count("fillRect"), 0);
    ASSERT_TRUE(runner.click(GuiName::MenuQuitButton));
    // Only the commands sent so far are compared, in the order they were sent.
    EXPECT_EQ(runner.commands(), (std::vector<int>{106, 112}));  // the news restarted as the menu came in
    // 250 - 16 = 234: the click sets 250 and the one update after it takes off its 16 ms.
    EXPECT_EQ(gClickTimer, 250 - 16);  // set by the click, counted down by the next update
}

TEST_F(GameStart, TheVersionAndTheFirstBankAreShown) {
    // The static_cast takes the version label to be a text element without checking.
    auto* version = static_cast<TextElement*>(runner.element(GuiName::VersionLabel));
    EXPECT_STREQ(version->text, "Corvanel v1.09");
    EXPECT_EQ(game().bank, gBuiltInBanks[0]);
    EXPECT_STREQ(game().bankLabel->text, gBuiltInBanks[0]->name.text());
}

namespace {
// The real interface, except that one number is missing or is a plain element.
class DamagedLookup final : public GuiLookup {
public:
    DamagedLookup(GuiLookup& real, int number, bool plain) : real_(real), number_(number), plain_(plain) {}
    // Only the one chosen number is damaged: it gives either a plain base element, which is the
    // wrong kind for any id that needs a derived element, or nullptr. Every other id, and every
    // image, rect, action list and transition, comes from the real lookup.
    GuiElement* findElement(int16_t id) override {
        if (id != number_) return real_.findElement(id);
        return plain_ ? &plainElement_ : nullptr;
    }
    Texture* image(int index) override { return real_.image(index); }
    const Rect* rect(int index) override { return real_.rect(index); }
    GuiActionList* actionList(int index) override { return real_.actionList(index); }
    Transition* transition(int index) override { return real_.transition(index); }

private:
    GuiLookup& real_;
    int number_;
    bool plain_;
    // A bare GuiElement with an empty rect, owned by the lookup, so the pointer handed out lives
    // as long as the lookup does.
    GuiElement plainElement_{Rect{}};
};
}  // namespace

TEST_F(GameStart, AnElementTheGameNeedsThatIsMissingOrOfAnotherKindIsNamedNotDereferenced) {
    struct Case {
        int number;
        bool plain;
        const char* message;
    };
    // A nullptr lookup yields "is missing"; a plain element yields "is not the … the game needs",
    // naming the kind that id had to be. Either way the message gives the number.
    const Case cases[] = {
        {GuiName::FrontEndOverlay, false, "Interface element 754 is missing."},
        {GuiName::BankLabel, true, "Interface element 193 is not the text element the game needs."},
        {GuiName::HintButton, true, "Interface element 45 is not the scaling group the game needs."},
        {GuiName::FirstRatingPip, false, "Interface element 234 is missing."},
        {GuiName::WobblingTitle2857, true, "Interface element 2857 is not the wobbling text the game needs."},
    };
    for (const Case& c : cases) {
        DamagedLookup lookup(*gGuiResources, c.number, c.plain);
        GameElements elements;
        std::string error;
        // The streamed number says which case failed.
        EXPECT_FALSE(lookUpGameElements(lookup, &elements, &error)) << c.number;
        EXPECT_EQ(error, c.message);
    }
}

TEST(GameStartWithoutData, AMissingArchiveFailsTheStartWithAMessage) {
    // The process id keeps parallel runs from sharing a folder; the folder is left empty, so there
    // is no archive for the start to find.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / ("corvanel-no-archive-" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    HeadlessGame runner(empty.string());
    EXPECT_FALSE(runner.start());
    EXPECT_EQ(runner.startError(), "The game data cannot be loaded.");
}

TEST_F(GameStart, AFrontEndClickOnAPanelOverRawInputKeepsThePress) {
    runner.runFor(2000);
    GuiElement* label = runner.element(GuiName::VersionLabel);
    for (bool panel : {true, false}) {
        // The two command ids decide whether the left press stays in pressedButtons: kept for
        // NoHoverPanel, dropped for NoHoverOnly.
        label->commandId = static_cast<int16_t>(panel ? GuiName::NoHoverPanel : GuiName::NoHoverOnly);
        label->keepCommand = 1;
        ASSERT_TRUE(runner.press(GuiName::VersionLabel));
        EXPECT_EQ((gInput->pressedButtons & MouseButton::Left) != 0, panel) << panel;
        EXPECT_EQ(gClickTimer, 250) << "both show the pressed cursor";
        // The release ends the press before the next pass, so the second pass starts from a
        // released button.
        runner.release(GuiName::VersionLabel);
    }
}
