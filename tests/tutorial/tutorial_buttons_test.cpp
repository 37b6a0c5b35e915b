// The game screen's buttons at each tutorial step, and the option ticks following the settings.
#include <vector>

#include "game/core/game_globals.h"
#include "game/core/game_platform.h"
#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "gui/scaling_group_element.h"
#include "headless_fixture.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {
// Both flags a button needs to be shown and taking clicks; setAll clears exactly these two and ORs
// in the wanted ones, so every other flag an element carries is kept.
constexpr uint32_t kOn = ElementFlag::Enabled | ElementFlag::Visible;
// In the order of the expectation strings: 21, 7, 9, 8, 306, 318, 45, 15, 14.
constexpr int kButtons[] = {21, 7, 9, 8, 306, 318, 45, 15, 14};

class TutorialButtons : public HeadlessFixture {
protected:
    // Detaches the fake platform and sets the drive side and the hints option back to 1, the
    // values the tests below change.
    void TearDown() override {
        setGamePlatform(nullptr);
        gDriveOnLeft = 1;
        gHintsEnabled = 1;
    }
    // May return null; setAll skips a missing element, while the tests assert or dereference it
    // directly.
    GuiElement* find(int number) { return gGuiResources->findElement(number); }
    // With boardOn, element 15 ends up enabled whatever flags asks for; the rows marked
    // whileBoardOn expect that starting state.
    void setAll(uint32_t flags, bool boardOn) {
        for (int n : kButtons)
            if (GuiElement* e = find(n)) e->flags = (e->flags & ~kOn) | flags;
        if (boardOn) find(15)->flags |= ElementFlag::Enabled;
    }
    // Puts the game into planning on the first built-in bank's first level and returns
    // gCurrentLevel as it stands after setCurrentLevel.
    Level* firstLevel() {
        gGameState = GameState::Planning;
        game().bank = gBuiltInBanks[0];
        setCurrentLevel(gBuiltInBanks[0]->levels[0], true);
        return gCurrentLevel;
    }
};

// E enabled, D disabled, S shown, H hidden: each leaves the other flag as it was.
void expectLetter(GuiElement* e, char letter, uint32_t start, int step, int number) {
    // start is what the element carried before updateTutorialUi; each letter settles only one
    // flag, and '-' or any other letter expects both unchanged. For example, 'D' from kOn expects
    // disabled but still visible, and 'D' from 0 expects disabled and still hidden.
    const bool enabledBefore = (start & ElementFlag::Enabled) != 0;
    const bool visibleBefore = (start & ElementFlag::Visible) != 0;
    bool enabled = enabledBefore, visible = visibleBefore;
    // 'A' is checked exactly as 'E': enabled, with visibility left as it was.
    if (letter == 'E' || letter == 'A') enabled = true;
    if (letter == 'D') enabled = false;
    if (letter == 'S') visible = true;
    if (letter == 'H') visible = false;
    EXPECT_EQ(e->hasFlags(ElementFlag::Enabled), enabled) << "step " << step << " element " << number;
    EXPECT_EQ(e->hasFlags(ElementFlag::Visible), visible) << "step " << step << " element " << number;
}

// Answers the platform queries from its public fields, which the tests set; quitting and sleeping
// do nothing.
class FakePlatform final : public GamePlatform {
public:
    bool isWindowActive() override { return true; }
    bool isWindowMinimised() override { return false; }
    bool isMuted() override { return muted; }
    void postQuit() override {}
    void sleep(int) override {}
    bool isFullScreen() override { return fullScreen; }
    int bitDepth() override { return depth16 ? 16 : 32; }
    bool canToggleFullScreen() override { return canToggle; }
    bool isMuteToggleEnabled() override { return muteToggle; }

    bool muted = false, fullScreen = false, depth16 = false, canToggle = true, muteToggle = true;
};
}  // namespace

TEST_F(TutorialButtons, EachStepSetsTheButtonsOfItsRow) {
    struct Row {
        std::vector<int> steps;
        const char* buttons;
        bool whileBoardOn;
    };
    // The i-th letter of each string is the expectation for kButtons[i], and every step in a row
    // must produce all nine letters.
    const Row rows[] = {
        {{11, 12, 41, 42, 61, 101, 102, 103, 104, 151, 161, 171, 181}, "DDDDDDDDH", false},
        {{13}, "EDDDEEDES", true},
        {{21, 22}, "EEDDEEDEH", true},
        {{23}, "EEDDEEDES", true},
        {{31, 32}, "DDDDDDADH", false},
        {{33, 43}, "EEDDEEEES", true},
        {{44}, "EEEDEEEES", true},
        {{51, 52, 53}, "DDDDDDDDS", false},
        {{54, 62}, "EEEEEEEES", true},
        {{152, 63, -1}, "--------H", false},  // any other step only hides the toolbar
    };
    gGameState = GameState::Planning;
    for (const Row& row : rows)
        for (int step : row.steps)
            for (uint32_t start : {kOn, 0u}) {
                setAll(start, row.whileBoardOn);
                gTutorialStep = step;
                game().updateTutorialUi();
                for (size_t i = 0; i < std::size(kButtons); ++i) {
                    GuiElement* e = find(kButtons[i]);
                    ASSERT_NE(e, nullptr) << kButtons[i];
                    // In board-on rows setAll has already enabled element 15, so its starting
                    // state includes Enabled even when start is 0.
                    const uint32_t before = kButtons[i] == 15 && row.whileBoardOn ? start | ElementFlag::Enabled : start;
                    expectLetter(e, row.buttons[i], before, step, kButtons[i]);
                }
                if (row.whileBoardOn) {  // with the board off only the toolbar is hidden
                    // Second pass with every button on but element 15 disabled, to show the step's
                    // row is not applied then.
                    setAll(kOn, false);
                    find(15)->flags &= ~ElementFlag::Enabled;
                    game().updateTutorialUi();
                    EXPECT_TRUE(find(21)->hasFlags(kOn)) << step;
                    EXPECT_FALSE(find(14)->hasFlags(ElementFlag::Visible)) << step;
                }
            }
    // At step 0 nothing changes.
    setAll(kOn, true);
    gTutorialStep = 0;
    game().updateTutorialUi();
    // The toolbar is still on, which only happens if step 0 leaves every flag as setAll put it.
    EXPECT_TRUE(find(14)->hasFlags(kOn));
}

TEST_F(TutorialButtons, StepsHintButtonOpensWithEverythingUnderIt) {
    gGameState = GameState::Planning;
    GuiElement* hint = find(45);
    // The button and its children start disabled, so the child's Enabled flag can only come from
    // step 31's update.
    hint->setEnabledRecursive(false);
    gTutorialStep = 31;
    game().updateTutorialUi();
    ASSERT_NE(hint->firstChild, nullptr);
    EXPECT_TRUE(hint->firstChild->hasFlags(ElementFlag::Enabled));
}

TEST_F(TutorialButtons, GoOpensAtStep14OnceTheFirstArrowIsOnTheBoardWhilePlanning) {
    Level* level = firstLevel();
    struct Case {
        bool placed;
        GameState state;
        bool enabled;
    };
    // No arrow placed while planning keeps it shut, a placed arrow opens it, and the same placed
    // arrow while running keeps it shut.
    for (const Case& c : {Case{false, GameState::Planning, false}, Case{true, GameState::Planning, true},
                          Case{true, GameState::Running, false}}) {
        gGameState = c.state;
        // kUnsetByte leaves the arrow off the board; the line after the loop restores that, so the
        // level's first arrow ends unplaced.
        level->arrows[0]->tileX = c.placed ? 3 : kUnsetByte;
        setAll(0, true);
        gTutorialStep = 14;
        game().updateTutorialUi();
        EXPECT_EQ(find(7)->hasFlags(ElementFlag::Enabled), c.enabled) << c.placed;
    }
    level->arrows[0]->tileX = kUnsetByte;
}

TEST_F(TutorialButtons, TheLevelClockRestartsWhileTheExplainingStepsLast) {
    struct Case {
        int step;
        bool timed;
        bool reset;
    };
    gGameState = GameState::Planning;
    // Before each update the clock reads 5000; steps 11, 31 and 52 must zero it, while step 101 in
    // timed mode and step 13 must leave it.
    for (const Case& c : {Case{11, false, true}, Case{101, true, false}, Case{31, true, true}, Case{52, false, true},
                          Case{13, false, false}}) {
        gTimedMode = c.timed;
        setAll(kOn, true);
        gTutorialStep = c.step;
        gLevelClockMs = 5000;
        game().updateTutorialUi();
        EXPECT_EQ(gLevelClockMs, c.reset ? 0 : 5000) << c.step;
    }
    // Set back because case 31 leaves timed mode on.
    gTimedMode = false;
}

TEST_F(TutorialButtons, OptionTicksFollowTheSettings) {
    FakePlatform platform;
    setGamePlatform(&platform);
    // Follows the option's first child down to its own first child and reads that element's
    // visibility; both children must exist.
    auto tick = [&](int option) { return find(option)->firstChild->firstChild->hasFlags(ElementFlag::Visible); };
    struct Case {
        bool fullScreen, depth16, muted, left, hints;
    };
    gGameState = GameState::FrontEnd;
    for (int option : {759, 772}) find(option)->flags |= ElementFlag::Enabled;  // as the options screen arms them
    // One case with every setting on and one with every setting off, so each tick is seen both
    // shown and hidden.
    for (const Case& c : {Case{true, true, true, true, true}, Case{false, false, false, false, false}}) {
        platform.fullScreen = c.fullScreen;
        platform.depth16 = c.depth16;
        platform.muted = c.muted;
        gDriveOnLeft = c.left;
        gHintsEnabled = c.hints;
        game().updateOptionButtons();
        EXPECT_EQ(tick(759), c.fullScreen);
        EXPECT_EQ(tick(795), c.depth16);
        // Paired ticks, 795 with 766 and 788 with 792, must always show opposite states.
        EXPECT_EQ(tick(766), !c.depth16);
        EXPECT_EQ(tick(772), c.muted);
        // Element 330 follows the mute setting by its visibility alone.
        EXPECT_EQ(find(330)->hasFlags(ElementFlag::Visible), c.muted);
        EXPECT_EQ(tick(788), c.left);
        EXPECT_EQ(tick(792), !c.left);
        EXPECT_EQ(tick(776), c.hints);
        EXPECT_TRUE(find(759)->hasFlags(ElementFlag::Enabled));
        EXPECT_TRUE(find(772)->hasFlags(ElementFlag::Enabled));
    }
    // Once the platform can toggle neither full screen nor mute, both options must be disabled,
    // although the loop above left them enabled.
    platform.canToggle = platform.muteToggle = false;
    game().updateOptionButtons();
    EXPECT_FALSE(find(759)->hasFlags(ElementFlag::Enabled));
    EXPECT_FALSE(find(772)->hasFlags(ElementFlag::Enabled));
}

TEST_F(TutorialButtons, TheHintButtonFollowsTheHintsOption) {
    FakePlatform platform;
    setGamePlatform(&platform);
    GuiElement* hint = find(45);
    Level* level = firstLevel();
    // The hints option's tick, read the same way as in the test above.
    auto tick = [&] { return find(776)->firstChild->firstChild->hasFlags(ElementFlag::Visible); };

    // In the first bank the button stays shut until a hint has been revealed; the option
    // still shows the hints as on.
    gHintsEnabled = 1;
    level->revealedHints = 0;
    hint->setEnabledRecursive(true);
    game().updateOptionButtons();
    // Both the button and its child stay disabled while no hint of the level is revealed.
    EXPECT_FALSE(hint->hasFlags(ElementFlag::Enabled));
    EXPECT_FALSE(hint->firstChild->hasFlags(ElementFlag::Enabled));
    EXPECT_TRUE(tick());
    // With one revealed hint the child opens.
    level->revealedHints = 1;
    game().updateOptionButtons();
    EXPECT_TRUE(hint->firstChild->hasFlags(ElementFlag::Enabled));
    level->revealedHints = 0;

    // In any other bank it is shown and open.
    game().bank = gBuiltInBanks[1];
    // Both flags cleared, so showing and enabling the button must come from the update itself.
    hint->flags &= ~kOn;
    game().updateOptionButtons();
    EXPECT_TRUE(hint->hasFlags(kOn));

    // With hints off it hides, unless a tutorial step is running.
    gHintsEnabled = 0;
    gTutorialStep = 31;
    game().updateOptionButtons();
    // Step 31 keeps the button visible, yet the option's tick already shows hints as off.
    EXPECT_TRUE(hint->hasFlags(ElementFlag::Visible));
    EXPECT_FALSE(tick());
    gTutorialStep = 0;
    game().updateOptionButtons();
    // With no step running, hints off hides the button.
    EXPECT_FALSE(hint->hasFlags(ElementFlag::Visible));
}
