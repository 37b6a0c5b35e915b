// The game's screens as it draws them, through the OpenGL renderer on an offscreen Mesa
// context: each front-end screen, a won level closing its bank, the editor's level planned,
// its test run lost and won, a level of each scenery under its backdrop, every tutorial bubble
// and the editor with a tool in hand. Each frame is kept as art/play-<name>.png of the build
// for a look, and must be drawn where the popups and the screens' middles lie (many colours there).
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "offscreen_renderer.h"
#include "play_fixture.h"
#include "tests/support/gl_frame.h"

namespace {
constexpr int kWidth = OffscreenRenderer::kWidth, kHeight = OffscreenRenderer::kHeight;

class PlayPictures : private OffscreenRenderer, public PlayFixture {
protected:
    PlayPictures() : PlayFixture(&gl) {}

    void SetUp() override {
        ASSERT_TRUE(deviceReady) << "no offscreen OpenGL context";
        PlayFixture::SetUp();
    }

    // The next frame, kept; the number of colours inside the popup's place over the board.
    size_t picture(const std::string& name) {
        gl.beginFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
        gl.clearFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
        gl.resetViewport();
        game().render(&gl);
        const std::vector<uint32_t> frame = readGlFrame(kWidth, kHeight);
        EXPECT_TRUE(gl.endFrame());
        writeRgbaPng(std::string(CORVANEL_ART_DIR) + "/play-" + name + ".png", kWidth, kHeight, frame);
        std::set<uint32_t> colours;
        for (int y = 130; y < 300; ++y)
            for (int x = 96; x < 416; ++x) colours.insert(frame[size_t(y) * kWidth + x]);
        return colours.size();
    }

    // The run started with the HUD's button, its outcome's popup in place.
    void runAndLetThePopupIn(int popupButton) {
        runToOutcome();
        ASSERT_TRUE(runUntil([this, popupButton] { return runner.element(popupButton)->hasFlags(ElementFlag::Enabled); }, 3000));
        EXPECT_TRUE(runner.isAttached(popupButton));
    }

    static constexpr int kEditorTestFailedBack = 3111, kEditorTestPassedBack = 3112;
};
}  // namespace

TEST_F(PlayPictures, TheFrontEndScreens) {
    struct Screen {
        const char* name;
        int opener, back;  // on the main menu, and the way back to it
    };
    const Screen screens[] = {
        {"level-select", GuiName::MenuCareerButton, GuiName::LevelSelectBack},
        {"timed-menu", GuiName::MenuTimedButton, GuiName::TimedBack},
        {"options", GuiName::MenuOptionsButton, GuiName::OptionsBack},
        {"bank-screen", GuiName::MenuEditorButton, GuiName::BankBack},
        {"custom-level-file", GuiName::MenuCustomButton, GuiName::FileDialogCancel},
    };
    runner.runFor(1000);
    EXPECT_GT(picture("main-menu"), 200u);
    for (const Screen& s : screens) {
        ASSERT_TRUE(runner.click(s.opener)) << s.name;
        runner.runFor(2000);
        EXPECT_GT(picture(s.name), 100u) << s.name;
        ASSERT_TRUE(runner.click(s.back)) << s.name;
        runner.runFor(2000);
    }
}

TEST_F(PlayPictures, AWonLevelClosesItsBank) {
    LevelBank* bank = gBuiltInBanks[1];  // its first level is won by the arrow the first bank's is
    bank->completedMask = 0b1111111110;  // every level but the first
    startLevel(PlayContext::CareerLevel, bank, 0);
    dragArrow(0, 3, 4);
    ASSERT_EQ(runToOutcome(), 1);
    runner.runFor(2500);
    EXPECT_TRUE(runner.isAttached(GuiName::BankCompletedBubble));
    EXPECT_GT(picture("bank-completed"), 200u);
}

TEST_F(PlayPictures, TheEditorPlansAndTestRunsALevel) {
    startLevel(PlayContext::BankLevel, gBuiltInBanks[0], 0, true);
    runner.runFor(500);
    EXPECT_STREQ(runLabel(), "Test");
    EXPECT_GT(picture("editor"), 100u);

    runAndLetThePopupIn(kEditorTestFailedBack);  // no arrow: the junction sends red both ways
    EXPECT_GT(picture("editor-test-failed"), 200u);
    ASSERT_TRUE(runner.click(kEditorTestFailedBack));
    runner.runFor(500);

    dragArrow(0, 3, 4);
    runAndLetThePopupIn(kEditorTestPassedBack);
    EXPECT_GT(picture("editor-test-passed"), 200u);
}

TEST_F(PlayPictures, TheFirstLevelOfEachSceneryWithItsBackdrop) {
    const struct {
        int bank;
        const char* scenery;
    } banks[] = {{1, "suburb"}, {2, "park"}, {3, "farm"}, {4, "seaside"}, {5, "city"}, {6, "winter"}};
    for (const auto& b : banks) {
        startLevel(PlayContext::CareerLevel, gBuiltInBanks[b.bank], 0);
        runner.runFor(300);  // the backdrop's shapes under way
        EXPECT_GT(picture(std::string("scenery-") + b.scenery), 100u) << b.scenery;
        game().handleCommand(2);  // leave the level, as the Menu button does
        ASSERT_TRUE(runUntil([] { return gGameState == GameState::FrontEnd; }, 3000)) << b.scenery;
    }
}

// The bubbles are shared out among three cases, which run side by side.
class TutorialBubblePictures : public PlayPictures, public ::testing::WithParamInterface<int> {};
constexpr int kBubbleShares = 3;

TEST_P(TutorialBubblePictures, EveryTutorialBubbleWhereItRests) {
    startLevel(PlayContext::CareerLevel, gBuiltInBanks[1], 0);  // a level without a tutorial of its own
    constexpr int kFirstBubble = GuiName::TutorialWelcomeBubble, kLastBubble = GuiName::TimedTutorialBonusCarBubble;
    int shown = 0;
    for (int tree = kFirstBubble, found = 0; tree <= kLastBubble; ++tree) {
        if (!gGuiResources->findElement(tree) || found++ % kBubbleShares != GetParam()) continue;
        game().showTutorialBubble(tree);
        // The bubbles that carry a picture of each drive side show the one in force.
        for (auto [left, right] : {std::pair{2017, 2022}, {2105, 2141}, {2317, 2352}, {2652, 2661}})
            game().showDriveSidePicture(left, right);
        runner.runFor(100);
        EXPECT_GT(picture("bubble-" + std::to_string(tree)), 100u) << tree;
        ++shown;
    }
    EXPECT_GT(shown, 0);
    game().hideTutorialBubble();
}
INSTANTIATE_TEST_SUITE_P(PlayPictures, TutorialBubblePictures, ::testing::Range(0, kBubbleShares));

TEST_F(PlayPictures, TheEditorWithTheSprayShopToolInHand) {
    startLevel(PlayContext::BankLevel, gBuiltInBanks[0], 0, true);
    runner.typeKey(0x22);  // Page Down: from the road tool to the object tool
    runner.typeKey(0x28);  // Down: from car-ports to spray-shops
    runner.moveTo(160, 120);
    runner.runFor(200);
    EXPECT_GT(picture("editor-spray-shop-tool"), 100u);
}
