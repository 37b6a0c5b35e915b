// The bank's name at the top of the side panel, drawn for every bank a level is played from
// (the career's, the timed mode's, the editor's and the custom levels'), in both drive sides:
// each must lie whole on the panel's blue header, a pixel clear of its rim all round.
#include <string>
#include <vector>

#include "drawn_flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "gui/text_element.h"
#include "model/level_bank.h"

namespace {
constexpr int kCaptionInkStep = 24;  // a channel changed by more than this is ink
constexpr int kHeaderBlueOverRed = 40;  // the header's blue, also under its highlight; not its rim

bool onTheHeader(uint32_t ground) { return channel(ground, 2) - channel(ground, 0) >= kHeaderBlueOverRed; }

class HudBankCaption : public DrawnFlowFixture {};

TEST_P(HudBankCaption, EveryBanksNameLiesWholeOnThePanelsHeader) {
    gPlayContext = PlayContext::CareerLevel;
    game().bank = gBuiltInBanks[1];
    game().levelIndex = 0;
    game().levelSelectBank = 1;
    game().levelSelectLevel = 0;
    gLevelStartRequested = true;
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 6000));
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

INSTANTIATE_TEST_SUITE_P(DriveSides, HudBankCaption, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Left" : "Right"; });
}  // namespace
