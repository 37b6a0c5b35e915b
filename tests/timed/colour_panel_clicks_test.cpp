// The colour panel under the mouse on every timed level and the tutorial's, in both drive
// sides: the boards lie at offsets of their own, the panel at its own place on the screen.
// Each visible swatch clicked selects the colour it shows; a click beside it selects nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/crt_random.h"
#include "timed_mouse_player.h"

namespace {

struct PanelCase {
    bool driveOnLeft;
    int level;  // of the timed rotation; kTutorialCase for the tutorial's
};
constexpr int kTutorialCase = -1;

std::string caseName(const ::testing::TestParamInfo<PanelCase>& info) {
    const std::string level = info.param.level == kTutorialCase ? "Tutorial" : "Level" + std::to_string(info.param.level);
    return level + (info.param.driveOnLeft ? "KeepingLeft" : "KeepingRight");
}

std::vector<PanelCase> allCases() {
    std::vector<PanelCase> cases;
    for (bool left : {true, false})
        for (int level = kTutorialCase; level < 8; ++level) cases.push_back({left, level});
    return cases;
}

class ColourPanelClicks : public ::testing::TestWithParam<PanelCase> {};

TEST_P(ColourPanelClicks, EachSwatchSelectsItsColourAndBesideThePanelNothing) {
    const PanelCase c = GetParam();
    HeadlessGame runner{CORVANEL_GAME_FOLDER};
    ASSERT_TRUE(runner.start()) << runner.startError();
    crtSrand(3);
    MousePlayer player{runner};
    runner.game().handleCommand(c.driveOnLeft ? 153 : 154);
    ASSERT_TRUE(player.openTimedLevel(c.level == kTutorialCase, c.level == kTutorialCase ? 0 : c.level));
    if (c.level == kTutorialCase) {
        ASSERT_TRUE(player.readTutorialOpening());
    }

    // Requests of the test's own, the emergency's first, for every colour a car-port is free
    // for: the panel offers them, and white. The game's own requests wait meanwhile, so that
    // no colour joins the panel while it is clicked.
    gRequestTimerMs = 2147483647;
    for (int colour : {CarColour::Emergency, 1, 2, 3, 4, 5, 6}) runner.game().requestCar(colour, -1);
    runner.runFor(100);  // the panel as drawn
    const std::vector<Swatch> swatches = player.visibleSwatches();
    ASSERT_GE(swatches.size(), 3u) << "a panel of so few swatches shows little";
    EXPECT_EQ(swatches.back().colour, CarColour::Emergency) << "the emergency swatch comes after the colours";
    std::printf("board at (%d, %d), %zu swatches\n", gBoardOffsetX, gBoardOffsetY, swatches.size());

    for (const Swatch& s : swatches) {
        gSelectedColour = 0;
        runner.pressAt(s.x, s.y);
        runner.releaseAt(s.x, s.y);
        EXPECT_EQ(gSelectedColour, s.colour) << "swatch at (" << s.x << ", " << s.y << ")";
    }

    const GuiElement& panel = *runner.element(GuiName::TimedColourPanel);
    const int left = static_cast<int>(panel.absoluteX), top = static_cast<int>(panel.absoluteY);
    const int right = left + static_cast<int>(panel.rect.w), middle = top + static_cast<int>(panel.rect.h) / 2;
    const struct {
        const char* where;
        int x, y;
    } beside[] = {
        {"past the last swatch", swatches.back().x + kPanelSlotWidth, middle},
        {"right of the panel", right + 2, middle},
        {"just above it", swatches.front().x, top - 2},
        {"above its middle", left + 200, top - 6},
    };
    for (const auto& b : beside) {
        gSelectedColour = CarColour::White;
        runner.pressAt(b.x, b.y);
        runner.releaseAt(b.x, b.y);
        EXPECT_EQ(gSelectedColour, CarColour::White) << b.where;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTimedLevel, ColourPanelClicks, ::testing::ValuesIn(allCases()), caseName);

}  // namespace
