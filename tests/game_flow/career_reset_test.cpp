// "Reset the career" in the options asks first: No keeps every completed level, in the game and
// in the registry the next start reads; only Yes forgets them.
#include <string>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/int_list.h"
#include "game/play/career_order.h"
#include "gui/gui_element.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {

// Each test starts from a career saved to the registry and read back by a fresh start, so that No
// and Yes can be checked against what the next start reads.
class CareerReset : public FlowFixture {
protected:
    // A career played before: the tutorial bank and the next bank's first three levels.
    void startWithProgress() {
        startGame();
        for (int b = 0; b < 2; ++b)
            for (int i = 0; i < (b == 0 ? gBuiltInBanks[0]->levelCount : 3); ++i)
                gCompletedLevels.add(static_cast<int>(completionIdentity(*gBuiltInBanks[b]->levels[i])));
        // The saved settings are what the second startGame reads back.
        saveGameSettings(static_cast<unsigned char>(gGameConstants[GameConstant::ScoreScrambleSeed]));
        startGame();  // a second start, on the same registry
        progress = masks();
        // Bank 1's first three levels set bits 0, 1 and 2, so a mask of 7 shows the save and the
        // reload both worked.
        ASSERT_EQ(progress[1], 7u);
    }
    // One mask per built-in bank, in bank order, so comparing the vectors checks every bank at
    // once.
    std::vector<uint32_t> masks() const {
        std::vector<uint32_t> m;
        for (int b = 0; b < gBuiltInBankCount; ++b) m.push_back(gBuiltInBanks[b]->completedMask);
        return m;
    }
    std::string text(int number) const {
        const auto* t = static_cast<const TextElement*>(runner->element(number));
        // An empty string when the element is missing or holds no text.
        return t && t->text ? t->text : "";
    }
    // Reset the career pressed in the options: the question once it has landed.
    std::string pressReset() {
        // Options is opened only when the options screen isn't already shown, so the method works
        // both from the main menu and after No.
        if (!runner->isAttached(GuiName::OptionsBack)) {
            EXPECT_TRUE(click(GuiName::MenuOptionsButton));
            EXPECT_TRUE(settle());
        }
        EXPECT_TRUE(clickLabelled("Reset the career"));
        const GuiElement* box = runner->element(GuiName::MessageBoxPopup);
        // The box is looked up before it is attached. The wait ends once it is attached and no
        // longer moved by a transition, or after 3000 ms.
        runUntil([&] { return runner->isAttached(GuiName::MessageBoxPopup) && !game().transitionPlayer->moves(box); }, 3000);
        return text(GuiName::MessageTitle);
    }

    std::vector<uint32_t> progress;
};

// The completed count and masks taken before No must survive both No and a restart. Yes must zero
// every mask, the restart must keep them zero, and bank 1's first level must no longer be
// recorded.
TEST_P(CareerReset, NoKeepsEveryCompletedLevelAlsoAfterARestartAndYesForgetsThem) {
    startWithProgress();
    const int completed = gCompletedLevels.count;
    ASSERT_EQ(pressReset(), "Reset the career?");
    EXPECT_EQ(text(GuiName::MessageLine1), "Every completed level is forgotten");
    EXPECT_TRUE(runner->isAttached(GuiName::MessageYes) && runner->isAttached(GuiName::MessageNo));
    EXPECT_FALSE(runner->element(GuiName::MessageOk)->hasFlags(ElementFlag::Visible)) << "Yes or No, nothing else";
    ASSERT_TRUE(click(GuiName::MessageNo));
    EXPECT_FALSE(runner->isAttached(GuiName::MessageBoxPopup));
    EXPECT_EQ(masks(), progress);
    EXPECT_EQ(gCompletedLevels.count, completed);
    ASSERT_TRUE(runner->isAttached(GuiName::OptionsBack)) << "back on the options";

    startGame();
    EXPECT_EQ(masks(), progress) << "the registry still holds the career";
    EXPECT_EQ(gCompletedLevels.count, completed);

    ASSERT_EQ(pressReset(), "Reset the career?");
    ASSERT_TRUE(click(GuiName::MessageYes));
    EXPECT_FALSE(runner->isAttached(GuiName::MessageBoxPopup));
    for (uint32_t mask : masks()) EXPECT_EQ(mask, 0u);
    startGame();
    for (uint32_t mask : masks()) EXPECT_EQ(mask, 0u);
    EXPECT_FALSE(gCompletedLevels.contains(static_cast<int>(completionIdentity(*gBuiltInBanks[1]->levels[0]))));
}

INSTANTIATE_TEST_SUITE_P(DriveSides, CareerReset, ::testing::Values(true));

}  // namespace
