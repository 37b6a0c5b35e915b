// The side panel's captions as drawn, in both drive sides: the bank's name at its top, for every
// bank a level is played from (the career's, the timed mode's, the editor's and the custom
// levels'), must lie whole on the panel's blue header, a pixel clear of its rim all round; and
// the timed tutorial's panel names no level of a game played before it.
#include <algorithm>
#include <string>
#include <vector>

#include "drawn_flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/timed/timed_state.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "model/level_bank.h"

namespace {
constexpr int kCaptionInkStep = 24;  // a channel changed by more than this is ink
constexpr int kHeaderBlueOverRed = 40;  // the header's blue, also under its highlight; not its rim

bool onTheHeader(uint32_t ground) { return channel(ground, 2) - channel(ground, 0) >= kHeaderBlueOverRed; }

// The pixels of the frame, in the box (x, y, w, h), that differ from ground by more than ink.
int inkPixels(const FramePixels& with, const FramePixels& ground, int x0, int y0, int w, int h) {
    int ink = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            int step = 0;
            for (int i = 0; i < 3; ++i) step = std::max(step, std::abs(channel(with.at(x, y), i) - channel(ground.at(x, y), i)));
            ink += step > kCaptionInkStep;
        }
    return ink;
}

class HudCaptions : public DrawnFlowFixture {
protected:
    // From the timed menu, a game started with the tutorial or without it, at rest.
    void startTimedGame(bool tutorial) {
        if (bool(gTimedTutorialEnabled) != tutorial) {
            ASSERT_TRUE(click(GuiName::TimedTutorialTick));
        }
        ASSERT_EQ(bool(gTimedTutorialEnabled), tutorial);
        ASSERT_TRUE(runner->click(GuiName::TimedStart));
        ASSERT_TRUE(runUntil([this] { return gGameState != GameState::FrontEnd && game().zoom >= 1.0f; }, 8000));
        ASSERT_TRUE(settle());
    }
};

TEST_P(HudCaptions, TheTimedTutorialNamesNoLevelOfTheGameBeforeIt) {
    ASSERT_TRUE(click(GuiName::MenuTimedButton));
    ASSERT_TRUE(settle());
    startTimedGame(false);
    ASSERT_TRUE(runner->click(GuiName::PauseButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(clickLabelled("Exit Level", 0)) << "no pause menu: " << describe(shownTrees());
    waitForFrontEnd();
    startTimedGame(true);
    ASSERT_TRUE(gInTimedTutorial);
    runner->moveTo(0, 0);
    const FramePixels with = frame();
    std::vector<GuiElement*> captions;
    for (int name : {GuiName::TimedLevelCaption, GuiName::TimedDifficultyCaption})
        if (GuiElement* e = gGuiResources->findElement(name)) captions.push_back(e);
    ASSERT_EQ(captions.size(), 2u);
    for (GuiElement* e : captions) e->flags &= ~ElementFlag::Visible;
    const FramePixels ground = frame();
    for (GuiElement* e : captions) e->flags |= ElementFlag::Visible;
    for (const GuiElement* e : captions)
        EXPECT_EQ(inkPixels(with, ground, int(e->absoluteX), int(e->absoluteY), int(e->rect.w), int(e->rect.h)), 0)
            << "the tutorial's panel shows \"" << dynamic_cast<const TextElement&>(*e).text << "\"";
}

TEST_P(HudCaptions, EveryBanksNameLiesWholeOnThePanelsHeader) {
    startCareerLevel(1, 0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(settle());
    runner->moveTo(0, 0);

    std::vector<LevelBank*> banks(gBuiltInBanks, gBuiltInBanks + gBuiltInBankCount);
    for (LevelBank* b : {gTimedModeBank, gUserBank1, gUserBank2, gCustomBank})
        if (b) banks.push_back(b);
    ASSERT_GE(banks.size(), 17u);
    TextElement& caption = *game().bankLabel;
    const int panelX = int(caption.parent ? caption.parent->absoluteX : 0);
    for (LevelBank* bank : banks) {
        LevelBank* const playing = game().bank;
        game().bank = bank;
        game().updateLevelCaption();
        game().bank = playing;
        const std::string what = std::string("\"") + caption.text + "\" (" + (GetParam() ? "left" : "right") + ")";
        const FramePixels with = frame();
        caption.flags &= ~ElementFlag::Visible;
        const FramePixels ground = frame();
        caption.flags |= ElementFlag::Visible;

        int ink = 0, off = 0, firstOffX = -1, firstOffY = -1;
        for (int y = 1; y < with.height / 4; ++y)
            for (int x = panelX; x + 1 < with.width; ++x) {
                int step = 0;
                for (int i = 0; i < 3; ++i) step = std::max(step, std::abs(channel(with.at(x, y), i) - channel(ground.at(x, y), i)));
                if (step <= kCaptionInkStep) continue;
                ++ink;
                // with a pixel of the header all round, clear of its rim
                if (onTheHeader(ground.at(x, y)) && onTheHeader(ground.at(x - 1, y)) && onTheHeader(ground.at(x + 1, y)) &&
                    onTheHeader(ground.at(x, y - 1)) && onTheHeader(ground.at(x, y + 1)))
                    continue;
                if (off++ == 0) firstOffX = x, firstOffY = y;
            }
        EXPECT_GT(ink, 100) << what << " is hardly drawn";
        EXPECT_EQ(off, 0) << what << ": " << off << " of its " << ink << " pixels lie off the header, the first at "
                          << firstOffX << ", " << firstOffY;
    }
}

INSTANTIATE_TEST_SUITE_P(DriveSides, HudCaptions, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Left" : "Right"; });
}  // namespace
