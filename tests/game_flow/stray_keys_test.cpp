// Every code the key queue holds, pressed on every screen and dialog a player reaches: the
// screen drops what it has no use for, its own key still acts in the same frame, a focused
// box keeps every character, and no code typed on one screen acts on the next.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/front_end/level_select_element.h"
#include "game/game_settings.h"
#include "game/high_score_table.h"
#include "game/gui_names.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/timed_state.h"
#include "game/widgets/edit_box_element.h"
#include "gui/gui_element.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/window_messages.h"
#include "model/board.h"
#include "model/level_bank.h"
#include "model/play_session.h"

namespace {

// A key going down (a virtual key) or a typed character, as the window messages bring it.
struct Code {
    const char* name;
    bool typed;
    unsigned value;
};

constexpr Code kUp{"Up", false, kVkUp}, kDown{"Down", false, kVkDown}, kLeft{"Left", false, kVkLeft},
    kRight{"Right", false, kVkRight}, kPageUp{"Page Up", false, kVkPrior}, kPageDown{"Page Down", false, kVkNext},
    kSpace{"Space", true, ' '};
// Every code the queue holds, and two keys that queue nothing.
const Code kCodes[] = {
    kUp, kDown, kLeft, kRight, {"Backspace", false, kVkBack}, {"Delete", false, kVkDelete}, kPageUp, kPageDown,
    {"Enter", false, kVkReturn}, {"Escape", false, kVkEscape}, {"Tab", true, '\t'}, {"Ctrl+V", true, 22}, kSpace,
    {"q", true, 'q'}, {"e acute", true, 0xE9}, {"Home", false, 0x24}, {"F5", false, 0x74},
};

bool same(const Code& a, const Code& b) { return a.typed == b.typed && a.value == b.value; }

// Queued without a frame between: several keys typed quickly arrive before one update.
void queue(const Code& code) {
    if (code.typed) {
        gInput->onKeyMessage(kWmChar, code.value, 0);
        return;
    }
    gInput->onKeyMessage(kWmKeyDown, code.value, 0);
    // Backspace, Enter and Escape also arrive as characters, which the queue leaves out.
    if (code.value == kVkBack || code.value == kVkReturn || code.value == kVkEscape)
        gInput->onKeyMessage(kWmChar, code.value == kVkEscape ? 27 : code.value, 0);
    gInput->onKeyMessage(kWmKeyUp, code.value, 0);
}

class StrayKeys : public FlowFixture {
protected:
    void SetUp() override {
        startGame();
        writeBankFile("Maple Street", 0);
    }

    // Each code but the screen's own, queued with an own key behind it in one frame: after that
    // frame the own key has changed what observe reads, and nothing is left in the queue.
    void expectOwnKeyThroughStrays(const std::vector<Code>& own, const std::function<Code()>& ownKey,
                                   const std::function<int()>& observe, const std::function<void()>& after = [] {}) {
        for (const Code& stray : kCodes) {
            if (std::any_of(own.begin(), own.end(), [&](const Code& c) { return same(c, stray); })) continue;
            SCOPED_TRACE(stray.name);
            const int before = observe();
            queue(stray);
            queue(ownKey());
            runner->step();
            EXPECT_NE(observe(), before) << "the screen's own key did nothing";
            EXPECT_EQ(gInput->keyCount, 0) << "left for the next screen";
            after();
        }
    }
    // A screen with no key of its own: every code at once, then each on its own; the screen
    // stays as it was and keeps none of them.
    void expectEveryCodeDropped() {
        const std::set<int> shown = shownTrees();
        const GameState state = gGameState;
        const bool paused = gPaused;
        for (const Code& code : kCodes) queue(code);
        runner->step();
        EXPECT_EQ(gInput->keyCount, 0);
        for (const Code& code : kCodes) {
            SCOPED_TRACE(code.name);
            queue(code);
            runner->step();
            EXPECT_EQ(gInput->keyCount, 0);
        }
        EXPECT_TRUE(settle());
        EXPECT_EQ(describe(shownTrees()), describe(shown));
        EXPECT_EQ(gGameState, state);
        EXPECT_EQ(gPaused, paused);
    }
    // Every code typed in the frame of the press that leaves the screen: none reaches the next.
    void clickThroughStrays(int number) {
        for (const Code& code : kCodes) queue(code);
        ASSERT_TRUE(click(number));
        EXPECT_EQ(gInput->keyCount, 0);
    }
    int commandsSent(int code) const { return int(std::count(runner->commands().begin(), runner->commands().end(), code)); }

    // Space toggles the pause: each stray before it, on the level and then on the pause menu.
    void expectSpacePausesAndResumesThroughStrays(std::vector<Code> own = {kSpace}) {
        ASSERT_FALSE(gPaused);
        expectOwnKeyThroughStrays(own, [] { return kSpace; }, [] { return int(gPaused); }, [this] { settle(); });
        EXPECT_FALSE(gPaused) << "an even number of Spaces";
    }

    void openBankScreen() {
        ASSERT_TRUE(click(GuiName::MenuEditorButton));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(runner->isAttached(GuiName::BankGridHost));
    }
};

TEST_P(StrayKeys, MenusDropEveryCodeAndPassNoneOn) {
    expectEveryCodeDropped();
    // A screen opened from the menu and left again, each click made behind stray codes.
    const auto visit = [this](int open, int shown, int back) {
        clickThroughStrays(open);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(runner->isAttached(shown));
        expectEveryCodeDropped();
        clickThroughStrays(back);
        ASSERT_TRUE(settle());
    };
    visit(GuiName::MenuOptionsButton, GuiName::OptionsBack, GuiName::OptionsBack);
    ASSERT_FALSE(HasFatalFailure());
    visit(GuiName::MenuTimedButton, GuiName::TimedMenu, GuiName::TimedBack);
    ASSERT_FALSE(HasFatalFailure());

    // The level select: Left and Right step through the levels; a code typed on the menu
    // does not move it.
    clickThroughStrays(GuiName::MenuCareerButton);
    ASSERT_TRUE(settle());
    LevelSelectElement& select = *game().frontEnd.levelSelect;
    EXPECT_EQ(select.selectedLevel, 0);
    const int levels = std::min(gBuiltInBanks[select.bankIndex]->levelCount, kLevelSelectEntries);
    const auto step = [&select, levels] { return select.selectedLevel + 1 < levels ? kRight : kLeft; };
    expectOwnKeyThroughStrays({kLeft, kRight}, step, [&select] { return select.selectedLevel; });

    // Every code with the press on Play: the level opens unpaused, with nothing queued.
    for (int i = 0; i < 10; ++i) queue(kLeft);
    runner->step();
    ASSERT_EQ(select.selectedLevel, 0);
    for (const Code& code : kCodes) queue(code);
    startLevelFromPlayButton();
    EXPECT_EQ(game().levelIndex, 0);
    EXPECT_FALSE(gPaused);
    EXPECT_EQ(gInput->keyCount, 0);
}

TEST_P(StrayKeys, APuzzleLevelPausesWithSpaceBehindAnyCodeInEveryStateAndItsPopupsDropThem) {
    openCustomLevel();
    expectSpacePausesAndResumesThroughStrays();  // planning

    ASSERT_TRUE(runner->click(GuiName::RunButton));  // no arrow placed: the cars run to their end
    ASSERT_EQ(gGameState, GameState::Running);
    ASSERT_TRUE(settle());
    expectSpacePausesAndResumesThroughStrays();
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::LevelFailedPopup) && playingTransitions().empty(); },
                         60000))
        << "shown: " << describe(shownTrees());
    expectEveryCodeDropped();

    ASSERT_TRUE(click(GuiName::FailedRetryButton));
    ASSERT_TRUE(runUntil([] { return gGameState == GameState::Planning; }, 3000));
    ASSERT_TRUE(settle());
    ASSERT_EQ(playFirstArrowOnto(3, 4), 1);
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::LevelCompletePopup) && playingTransitions().empty(); },
                         3000));
    expectEveryCodeDropped();

    // On to the next level, left by the HUD's Menu with Space typed all the way out: no pause
    // menu over the screen that follows.
    ASSERT_TRUE(click(GuiName::CompleteNextButton, 0));
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().levelIndex == 1 && game().zoom >= 1.0f; },
                         5000));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::MenuButton, 0));
    for (int t = 0; t < 3000 && gGameState != GameState::FrontEnd; t += 16) {
        queue(kSpace);
        queue(kRight);
        runner->step();
    }
    waitForFrontEnd();
    EXPECT_FALSE(gPaused);
    EXPECT_FALSE(runner->isAttached(GuiName::PauseMenu)) << "shown: " << describe(shownTrees());
    EXPECT_EQ(gInput->keyCount, 0);
    ASSERT_TRUE(click(GuiName::CustomBack));
    EXPECT_TRUE(runner->isAttached(GuiName::MenuCareerButton));
}

TEST_P(StrayKeys, TheTimedGamePausesWithSpaceAndTurnsWithTheArrowsBehindAnyCode) {
    ASSERT_TRUE(click(GuiName::MenuTimedButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::TimedTutorialTick));
    ASSERT_EQ(gTimedTutorialEnabled, 0);
    clickThroughStrays(GuiName::TimedStart);
    ASSERT_TRUE(runUntil([this] { return gGameState != GameState::FrontEnd && game().zoom >= 1.0f; }, 5000));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(gPaused);

    runner->moveTo(gBoardOffsetX + 200, gBoardOffsetY + 200);  // the arrows are the board's
    expectOwnKeyThroughStrays({kUp, kDown, kLeft, kRight, kSpace}, [] { return kRight; },
                              [] { return gPlacementDirection; });
    expectSpacePausesAndResumesThroughStrays({kUp, kDown, kLeft, kRight, kSpace});
}

TEST_P(StrayKeys, TheTimedResultsSheetDropsEveryCodeAndTheNameEntryKeepsEachCharacter) {
    ASSERT_TRUE(click(GuiName::MenuTimedButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::TimedTutorialTick));
    ASSERT_TRUE(click(GuiName::TimedStart, 0));
    ASSERT_TRUE(runUntil([this] { return gGameState != GameState::FrontEnd && game().zoom >= 1.0f; }, 5000));
    gLevelClockMs = 0;  // the clock runs out: the final sheet
    const auto sheetDone = [this] {
        return runner->element(GuiName::ResultsContinue)->hasFlags(ElementFlag::Enabled) &&
               runner->element(GuiName::ResultsContinue)->parent->hasFlags(ElementFlag::Visible) && playingTransitions().empty();
    };
    ASSERT_TRUE(runUntil(sheetDone, 20000));
    expectEveryCodeDropped();
    EXPECT_FALSE(gPaused) << "a Space paused the game behind its final sheet";

    gPlaySession.totals.score = 999999;  // a score for the top of the table
    clickThroughStrays(GuiName::ResultsContinue);
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::NameEntryOk) && playingTransitions().empty(); }, 5000));
    EditBoxElement* box = game().frontEnd.highScoreNameBox;
    ASSERT_EQ(gFocusedEditBox, box);
    box->setValue("");
    for (char c : std::string("Ann 7")) queue({"", true, static_cast<unsigned char>(c)});
    for (const Code& code : {kUp, kDown, kPageUp, kPageDown, Code{"Enter", false, kVkReturn}, Code{"Escape", false, kVkEscape}})
        queue(code);
    runner->runFor(300);
    EXPECT_STREQ(box->text, "Ann 7");
    EXPECT_TRUE(runner->isAttached(GuiName::NameEntryOk)) << "a key left the name entry";
    EXPECT_EQ(gInput->keyCount, 0);

    ASSERT_TRUE(click(GuiName::NameEntryOk, 0));
    waitForFrontEnd();
    EXPECT_STREQ(gHighScoreTables[gTimedDifficulty - 1].names[0].text(), "Ann 7");
    ASSERT_TRUE(runner->isAttached(GuiName::TimedMenu));
    expectEveryCodeDropped();  // the name box has gone with its entry: no code waits for it
}

TEST_P(StrayKeys, TheEditorTakesItsToolKeysBehindAnyCodeAndItsBoxesKeepEveryCharacter) {
    openBankScreen();
    ASSERT_NO_FATAL_FAILURE(loadFirstBankFile());
    ASSERT_NO_FATAL_FAILURE(editBankLevel(0));
    // Right turns the tool as the panel's Right button does (command 34).
    expectOwnKeyThroughStrays({kUp, kDown, kLeft, kRight, kPageUp, kPageDown}, [] { return kRight; },
                              [this] { return commandsSent(34); });

    // A test run, and the popup that ends it: no key of theirs.
    ASSERT_TRUE(runner->click(GuiName::RunButton));
    ASSERT_EQ(gGameState, GameState::Running);
    for (const Code& code : kCodes) queue(code);
    runner->step();
    EXPECT_EQ(gInput->keyCount, 0);
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::TestFailedPopup) && playingTransitions().empty(); },
                         60000))
        << "shown: " << describe(shownTrees());
    expectEveryCodeDropped();
    ASSERT_TRUE(click(GuiName::TestFailedBackButton));
    ASSERT_TRUE(runUntil([] { return gGameState == GameState::Planning; }, 3000));
    ASSERT_TRUE(settle());

    // Level properties: the name box has the focus and every character typed in one frame.
    ASSERT_TRUE(clickLabelled("Level"));
    ASSERT_TRUE(settle());
    EditBoxElement* name = game().levelTextBoxes[0];
    ASSERT_EQ(gFocusedEditBox, name);
    name->setValue("");
    const int turns = commandsSent(34) + commandsSent(35);
    for (char c : std::string("Ab 7q")) queue({"", true, static_cast<unsigned char>(c)});
    runner->runFor(200);
    EXPECT_STREQ(name->text, "Ab 7q");
    queue(kLeft);
    queue({"", true, 'x'});
    queue({"Backspace", false, kVkBack});
    queue({"", true, 'y'});
    runner->runFor(200);
    EXPECT_STREQ(name->text, "Ab 7yq") << "the box's own keys, in order";
    EXPECT_EQ(commandsSent(34) + commandsSent(35), turns) << "a key of the box's turned the tool";
    EXPECT_EQ(gInput->keyCount, 0);
}

TEST_P(StrayKeys, TheBankScreenItsFileDialogsAndItsMessageBoxKeepTheirKeys) {
    openBankScreen();
    BankSlotGridElement& grid = *game().frontEnd.slotGrid;
    const auto step = [&grid] { return grid.shownSlot() % 5 != 4 ? kRight : kLeft; };
    expectOwnKeyThroughStrays({kUp, kDown, kLeft, kRight}, step, [&grid] { return grid.shownSlot(); });

    // Load: no box, no keys; the grid behind it stays where it was.
    const int slot = grid.shownSlot();
    clickThroughStrays(GuiName::BankLoad);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(runner->isAttached(GuiName::FileDialog));
    expectEveryCodeDropped();
    EXPECT_EQ(grid.shownSlot(), slot);
    ASSERT_TRUE(click(GuiName::FileRow1));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::BankCut));  // a changed bank, for the message box below
    ASSERT_TRUE(settle());
    ASSERT_TRUE(gUserBank1->modified);
    const int cut = grid.shownSlot();

    // Save: the name box has the focus and every character.
    ASSERT_TRUE(click(GuiName::BankSave));
    ASSERT_TRUE(settle());
    EditBoxElement* box = game().frontEnd.fileNameBox;
    ASSERT_EQ(gFocusedEditBox, box);
    box->setValue("");
    for (char c : std::string("Park 2")) queue({"", true, static_cast<unsigned char>(c)});
    runner->runFor(200);
    EXPECT_STREQ(box->text, "Park 2");
    ASSERT_TRUE(click(GuiName::FileDialogCancel));
    ASSERT_TRUE(settle());
    EXPECT_EQ(grid.shownSlot(), cut);

    // The message box that asks about the changed bank.
    clickThroughStrays(GuiName::BankBack);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(runner->isAttached(GuiName::MessageBoxPopup));
    expectEveryCodeDropped();
    EXPECT_EQ(grid.shownSlot(), cut);
    ASSERT_TRUE(click(GuiName::MessageOk));  // Cancel
    ASSERT_TRUE(settle());
    EXPECT_TRUE(runner->isAttached(GuiName::BankGridHost));
}

// An interface without a message box: the save dialog's name box still takes what is typed.
TEST_P(StrayKeys, AFocusedBoxTakesItsKeysInAnInterfaceWithoutAMessageBox) {
    openBankScreen();
    ASSERT_TRUE(click(GuiName::BankSave));
    ASSERT_TRUE(settle());
    EditBoxElement* box = game().frontEnd.fileNameBox;
    ASSERT_EQ(gFocusedEditBox, box);
    box->setValue("");
    GuiElement*& messageBox = gGuiResources->elementTrees.items.at(GuiName::MessageBoxPopup);
    GuiElement* const kept = std::exchange(messageBox, nullptr);
    for (char c : std::string("Oak 3")) queue({"", true, static_cast<unsigned char>(c)});
    runner->runFor(200);
    messageBox = kept;
    EXPECT_STREQ(box->text, "Oak 3");
    EXPECT_EQ(gInput->keyCount, 0);
}

// Behind each of the game's own questions every code is dropped: none pauses the level or
// resumes it, none reaches a box behind the question, and the question stays in front.
TEST_P(StrayKeys, EveryQuestionDropsEveryCodeAndStaysInFront) {
    const auto title = [this] {
        const auto* t = static_cast<const TextElement*>(runner->element(GuiName::MessageTitle));
        return std::string(t && t->text ? t->text : "");
    };
    const auto asked = [this] {
        return runner->isAttached(GuiName::MessageBoxPopup) && playingTransitions().empty() &&
               runner->element(GuiName::MessageYes)->commandId > 0;
    };
    // Every code behind the question in front, which still asks the same afterwards; then No.
    const auto behindTheQuestion = [&](const char* where, const std::function<std::string()>& boxText) {
        SCOPED_TRACE(where);
        ASSERT_TRUE(runUntil(asked, 5000));
        const std::string question = title(), typed = boxText();
        expectEveryCodeDropped();
        EXPECT_TRUE(asked());
        EXPECT_EQ(title(), question);
        EXPECT_EQ(boxText(), typed) << "a code reached the box behind the question";
        ASSERT_TRUE(click(GuiName::MessageNo));
        EXPECT_FALSE(runner->isAttached(GuiName::MessageBoxPopup));
    };
    const auto nothing = [] { return std::string(); };
    const auto closeAsks = [this] { EXPECT_FALSE(runner->closeWindow()); };

    // Reset the career, in the options.
    ASSERT_TRUE(click(GuiName::MenuOptionsButton));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(clickLabelled("Reset the career"));
    behindTheQuestion("reset the career", nothing);
    ASSERT_TRUE(click(GuiName::OptionsBack));
    ASSERT_TRUE(settle());

    // The close of a level with a changed bank, planning and paused.
    ASSERT_NE(gUserBank1, nullptr);
    gUserBank1->modified = 1;
    openCustomLevel();
    closeAsks();
    behindTheQuestion("a level", nothing);
    queue(kSpace);
    runner->step();
    ASSERT_TRUE(gPaused);
    ASSERT_TRUE(settle());
    closeAsks();
    behindTheQuestion("the pause menu", nothing);
    EXPECT_TRUE(gPaused) << "the pause menu is left as it was";
    ASSERT_TRUE(runner->isAttached(GuiName::PauseMenu));
    queue(kSpace);
    runner->step();
    ASSERT_FALSE(gPaused);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::MenuButton));
    waitForFrontEnd();
    ASSERT_TRUE(click(GuiName::CustomBack));
    ASSERT_TRUE(settle());

    // The timed game, and its name entry with a name typed.
    startTimedGame();
    ASSERT_FALSE(HasFatalFailure());
    closeAsks();
    behindTheQuestion("the timed game", nothing);
    gLevelClockMs = 0;
    ASSERT_TRUE(runUntil([this] { return runner->element(GuiName::ResultsContinue)->hasFlags(ElementFlag::Enabled) &&
                                         runner->element(GuiName::ResultsContinue)->parent->hasFlags(ElementFlag::Visible) &&
                                         playingTransitions().empty(); },
                         20000));
    gPlaySession.totals.score = 999999;
    ASSERT_TRUE(click(GuiName::ResultsContinue, 0));
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::NameEntryOk) && playingTransitions().empty(); }, 5000));
    EditBoxElement* name = game().frontEnd.highScoreNameBox;
    name->setValue("Cy");
    closeAsks();
    behindTheQuestion("the name entry", [name] { return std::string(name->text ? name->text : ""); });
    EXPECT_EQ(gFocusedEditBox, name);
    for (char c : std::string("d")) queue({"", true, static_cast<unsigned char>(c)});
    runner->runFor(200);
    EXPECT_STREQ(name->text, "Cyd") << "the box takes its keys again";
    ASSERT_TRUE(click(GuiName::NameEntryOk, 0));
    waitForFrontEnd();

    // The editor's level with the name box of its properties focused.
    ASSERT_TRUE(click(GuiName::TimedBack));
    ASSERT_TRUE(settle());
    gUserBank1->modified = 0;
    openBankScreen();
    ASSERT_NO_FATAL_FAILURE(loadFirstBankFile());
    ASSERT_NO_FATAL_FAILURE(editBankLevel(0));
    ASSERT_TRUE(clickLabelled("Level"));
    ASSERT_TRUE(settle());
    EditBoxElement* levelName = game().levelTextBoxes[0];
    ASSERT_EQ(gFocusedEditBox, levelName);
    closeAsks();
    behindTheQuestion("the editor's level properties", [levelName] { return std::string(levelName->text ? levelName->text : ""); });
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, StrayKeys, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
