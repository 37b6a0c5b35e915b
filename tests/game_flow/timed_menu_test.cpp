// The timed menu as a player meets it: the first press on either difficulty button, on a menu
// just opened in a first run, steps the high-score table and the difficulty the game will be
// played at.
#include <string>

#include "app/registry_key.h"
#include "flow_fixture.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "gui/text_element.h"

namespace {

struct FirstStep {
    int button;
    const char* title;
    int difficulty;
};

const FirstStep kFirstSteps[] = {
    {GuiName::HighScoreNext, "Normal", 2},
    {GuiName::HighScorePrevious, "Fiendish", 4},  // wraps from the first
};

class TimedMenu : public FlowFixture {
protected:
    std::string title() const {
        const char* text = static_cast<const TextElement*>(runner->element(GuiName::HighScoreTitle))->text;
        return text ? text : "";
    }
};

TEST_P(TimedMenu, TheFirstPressOnADifficultyButtonStepsTheTable) {
    for (const FirstStep& step : kFirstSteps) {
        SCOPED_TRACE(step.title);
        registry.deleteKey(RegistryRoot::LocalMachine, kSettingsKeyPath);  // the step before chose one
        startGame();
        ASSERT_TRUE(click(GuiName::MenuTimedButton, 0));
        ASSERT_TRUE(settle());  // a press on a screen still sliding in is dropped
        ASSERT_EQ(title(), "Nice 'n' Easy");
        ASSERT_TRUE(click(step.button, 100));
        EXPECT_EQ(title(), step.title);
        EXPECT_EQ(gTimedDifficulty, step.difficulty);
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, TimedMenu, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
