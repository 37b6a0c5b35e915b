// Closing the window from the screens and dialogs a player reaches, with the banks as they came
// and changed, and after the questions the earlier prompts leave behind: the game ends at once
// when nothing is unsaved and otherwise asks where the player is; every answer leaves the
// banks, the remembered files and the files on disk as the player chose, and no close does
// nothing.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/core/press_gate.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/widgets/edit_box_element.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_storage.h"
#include "model/spray_shop.h"

namespace {
namespace fs = std::filesystem;

constexpr int kYes = GuiName::MessageYes, kNo = GuiName::MessageNo, kCancel = GuiName::MessageOk;
constexpr int kPropertiesButton = 110;  // the editor's Level button, the level properties
const std::string kClosing = "Closing the game", kSaveBank1 = "Save changes to Bank 1";

class WindowClose : public FlowFixture {
protected:
    void SetUp() override {
        startGame();
        writeBankFile("Maple Street", 1);
        onDisk = fileBytes();
    }

    std::string fileBytes() const {
        std::ifstream in(folder / "usermaps" / "Maple Street.cvl", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string text(int number) const {
        const auto* t = static_cast<const TextElement*>(runner->element(number));
        return t && t->text ? t->text : "";
    }
    // The question in the message box once it has landed; "" when none comes.
    std::string question() {
        const GuiElement* box = runner->element(GuiName::MessageBoxPopup);
        auto landed = [&] {
            return runner->isAttached(GuiName::MessageBoxPopup) && !game().transitionPlayer->moves(box) &&
                   runner->element(kYes)->commandId > 0;
        };
        return runUntil(landed, 5000) ? text(GuiName::MessageTitle) : "";
    }
    // A close that must ask: the question it asks.
    std::string closeAsks() {
        EXPECT_FALSE(runner->closeWindow()) << "the game ended at once";
        EXPECT_TRUE(runUntil([this] { return game().closeStep == Game::CloseStep::None; }, 4000)) << "never asked";
        return question();
    }
    void answer(int button) { ASSERT_TRUE(click(button, 800)); }
    bool quits() { return runUntil([this] { return runner->quitPosted; }, 4000); }
    bool bankScreenAtRest() {
        return runUntil([this] { return game().bankScreenAtRest() && playingTransitions().empty(); }, 5000);
    }

    void openEditor() {
        ASSERT_TRUE(click(GuiName::MenuEditorButton));
        ASSERT_TRUE(bankScreenAtRest()) << "shown: " << describe(shownTrees()) << " playing: " << describe(playingTransitions())
                                        << " state " << int(gBankFileState) << " zoom " << game().zoom;
    }
    void loadMapleStreet() {
        ASSERT_TRUE(click(GuiName::BankLoad));
        ASSERT_TRUE(click(GuiName::FileRow1));
        ASSERT_TRUE(click(GuiName::FileDialogOk));
        ASSERT_TRUE(bankScreenAtRest());
        ASSERT_STREQ(gUserBank1File.text(), "Maple Street");
        ASSERT_FALSE(gUserBank1->modified);
    }
    void leaveToMainMenu() {
        ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::MenuCareerButton) && playingTransitions().empty(); },
                             5000))
            << "shown: " << describe(shownTrees());
    }
    // The first slot's level in the editor, once its HUD has come in.
    void editFirstLevel() {
        ASSERT_TRUE(click(GuiName::BankEdit));
        ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f && playingTransitions().empty(); },
                             5000));
    }
    // A straight road stamped on an empty tile of the fourth column.
    void stampRoad() {
        ASSERT_TRUE(click(GuiName::ToolVariantNextButton, 300));
        ASSERT_TRUE(click(GuiName::ToolVariantBackButton, 300));
        for (int row = 1; row < kBoardRows; ++row) {
            if (gCurrentLevel->tiles[row * kBoardColumns + 3] != TileCode{}) continue;
            stamped = row * kBoardColumns + 3;
            runner->pressAt(3 * kTileUnits + kTileUnits / 2, row * kTileScreenHeight + kTileScreenHeight / 2);
            runner->releaseAt(3 * kTileUnits + kTileUnits / 2, row * kTileScreenHeight + kTileScreenHeight / 2);
            runner->runFor(200);
            ASSERT_NE(gCurrentLevel->tiles[stamped], TileCode{});
            return;
        }
        FAIL() << "no empty tile in the fourth column";
    }
    std::string typedName() {
        const EditBoxElement* box = game().levelTextBoxes[0];
        return box && box->text ? box->text : "";
    }
    // Typed into the level properties' name box, left open: the box's text.
    std::string typeIntoLevelName(const std::string& more) {
        EXPECT_TRUE(click(kPropertiesButton));
        EXPECT_TRUE(runner->isAttached(GuiName::LevelPropertiesDialog));
        for (char c : more) runner->typeChar(c);
        EXPECT_NE(typedName().find(more), std::string::npos) << typedName();
        return typedName();
    }

    std::string onDisk;
    int stamped = -1;
};

// With nothing unsaved a close ends the game at once from every screen, dialog and level.
TEST_P(WindowClose, WithNothingUnsavedEveryScreenQuitsAtOnce) {
    EXPECT_TRUE(runner->closeWindow()) << "main menu";
    ASSERT_TRUE(click(GuiName::MenuOptionsButton));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(runner->closeWindow()) << "options";
    ASSERT_TRUE(clickLabelled("Back"));
    leaveToMainMenu();
    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    ASSERT_TRUE(runner->isAttached(GuiName::FileDialog));
    EXPECT_TRUE(runner->closeWindow()) << "the custom levels' file dialog";
    ASSERT_TRUE(click(GuiName::FileDialogCancel));
    leaveToMainMenu();
    EXPECT_TRUE(runner->closeWindow()) << "after the custom levels' dialog was cancelled";
    openEditor();
    EXPECT_TRUE(runner->closeWindow()) << "bank screen";
    loadMapleStreet();
    EXPECT_TRUE(runner->closeWindow()) << "bank screen with a loaded bank";
    ASSERT_TRUE(click(GuiName::BankSave));
    EXPECT_TRUE(runner->closeWindow()) << "the save dialog";
    ASSERT_TRUE(click(GuiName::FileDialogCancel));
    ASSERT_TRUE(bankScreenAtRest());
    editFirstLevel();
    EXPECT_TRUE(runner->closeWindow()) << "the editor's level, as it came";
    ASSERT_TRUE(click(GuiName::ToolPanelButtonsB));  // Discard
    ASSERT_TRUE(bankScreenAtRest());
    ASSERT_TRUE(click(GuiName::PlayPress));
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 5000));
    EXPECT_TRUE(runner->closeWindow()) << "a bank level played";
    EXPECT_EQ(fileBytes(), onDisk);
}

// A changed bank is asked about wherever the player is, also after the prompts of leaving the
// editor, loading, saving, a new bank and the custom levels were answered; No and Cancel leave
// everything as it was, and the game ends only when the player says so.
TEST_P(WindowClose, AChangedBankIsAskedAboutAfterEveryEarlierPromptAndNoKeepsItAsItWas) {
    openEditor();
    loadMapleStreet();
    ASSERT_TRUE(click(GuiName::BankCut));
    ASSERT_TRUE(gUserBank1->modified);
    auto unchanged = [this] {
        EXPECT_TRUE(gUserBank1->modified);
        EXPECT_STREQ(gUserBank1File.text(), "Maple Street");
        EXPECT_EQ(fileBytes(), onDisk);
        EXPECT_FALSE(runner->quitPosted);
    };
    // On the bank screen the close asks what leaving it asks; Cancel stays.
    auto bankScreenAsks = [&](const char* after) {
        SCOPED_TRACE(after);
        ASSERT_TRUE(bankScreenAtRest());
        ASSERT_EQ(closeAsks(), kSaveBank1);
        EXPECT_EQ(text(GuiName::MessageLine2), "before exiting?");
        answer(kCancel);
        ASSERT_TRUE(bankScreenAtRest());
        unchanged();
    };
    bankScreenAsks("nothing before");
    ASSERT_TRUE(click(GuiName::BankSave));
    ASSERT_TRUE(click(GuiName::FileDialogCancel));
    bankScreenAsks("a cancelled save");
    for (int loadAnswer : {kNo, kCancel}) {
        ASSERT_TRUE(click(GuiName::BankLoad));
        ASSERT_EQ(question(), kSaveBank1);
        answer(loadAnswer);
        if (loadAnswer == kNo) {
            ASSERT_TRUE(click(GuiName::FileDialogCancel));
        }
        bankScreenAsks(loadAnswer == kNo ? "load: not saved, then cancelled" : "load: cancelled");
    }
    ASSERT_TRUE(click(GuiName::BankNew));
    ASSERT_EQ(question(), kSaveBank1);
    answer(kCancel);
    bankScreenAsks("new bank: cancelled");

    // A dialog of the bank screen open: asked over it, and after No the dialog is back as it was.
    ASSERT_TRUE(click(GuiName::BankLoad));
    ASSERT_EQ(question(), kSaveBank1);
    EXPECT_EQ(closeAsks(), kClosing);
    answer(kNo);
    ASSERT_EQ(question(), kSaveBank1) << "the load's own question is gone";
    EXPECT_EQ(text(GuiName::MessageLine2), "before loading?");
    answer(kCancel);
    ASSERT_TRUE(bankScreenAtRest());
    ASSERT_TRUE(click(GuiName::BankSave));
    ASSERT_TRUE(runner->isAttached(GuiName::FileDialog));
    EXPECT_EQ(closeAsks(), kClosing);
    answer(kNo);
    EXPECT_TRUE(runner->isAttached(GuiName::FileDialog));
    ASSERT_TRUE(click(GuiName::FileDialogCancel));
    unchanged();

    // Leaving the editor without saving: the bank stays changed in the game, and every screen
    // after asks before it is lost.
    ASSERT_TRUE(click(GuiName::BankBack));
    ASSERT_EQ(question(), kSaveBank1);
    answer(kNo);
    leaveToMainMenu();
    EXPECT_EQ(gBankFileState, BankFileState::Idle);
    auto asksToQuit = [&](const char* where) {
        SCOPED_TRACE(where);
        ASSERT_EQ(closeAsks(), kClosing);
        EXPECT_EQ(text(GuiName::MessageLine1), "The level banks have unsaved changes.");
        answer(kNo);
        EXPECT_FALSE(runner->isAttached(GuiName::MessageBoxPopup));
        unchanged();
    };
    asksToQuit("main menu after the leave prompt");
    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    asksToQuit("the custom levels' dialog");
    ASSERT_TRUE(click(GuiName::FileDialogCancel));
    leaveToMainMenu();
    asksToQuit("main menu after the custom levels' dialog");
    ASSERT_TRUE(click(GuiName::MenuOptionsButton));
    ASSERT_TRUE(settle());
    asksToQuit("options");
    ASSERT_TRUE(clickLabelled("Back"));
    leaveToMainMenu();

    // A level of the changed bank played from the bank screen.
    openEditor();
    BankSlotGridElement& grid = *game().frontEnd.slotGrid;
    clickAt(grid.slots[1]);
    ASSERT_TRUE(click(GuiName::PlayPress));
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 5000));
    asksToQuit("a level of the changed bank");
    EXPECT_EQ(gGameState, GameState::Planning);

    // And Yes ends the game with nothing written.
    ASSERT_EQ(closeAsks(), kClosing);
    answer(kYes);
    ASSERT_TRUE(quits());
    EXPECT_EQ(fileBytes(), onDisk);
}

// Yes to the bank screen's question saves the bank under the name chosen, then the game ends;
// a new bank made after No leaves nothing unsaved, and the game ends at once.
TEST_P(WindowClose, YesSavesTheBankBeforeTheGameEndsAndANewBankLeavesNothingToAsk) {
    openEditor();
    loadMapleStreet();
    ASSERT_TRUE(click(GuiName::BankCut));
    ASSERT_TRUE(click(GuiName::BankNew));
    ASSERT_EQ(question(), kSaveBank1);
    answer(kNo);
    ASSERT_TRUE(bankScreenAtRest());
    EXPECT_FALSE(gUserBank1->modified);
    EXPECT_TRUE(runner->closeWindow()) << "a new bank holds nothing unsaved";

    ASSERT_TRUE(click(GuiName::BankTab2));
    ASSERT_TRUE(click(GuiName::BankLoad));
    ASSERT_TRUE(click(GuiName::FileRow1));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(bankScreenAtRest());
    ASSERT_TRUE(click(GuiName::BankCut));
    ASSERT_TRUE(gUserBank2->modified);
    ASSERT_EQ(closeAsks(), "Save changes to Bank 2");
    answer(kYes);
    ASSERT_TRUE(runner->isAttached(GuiName::FileDialog));
    for (char c : std::string(" Copy")) runner->typeChar(c);
    ASSERT_EQ(std::string(game().frontEnd.fileNameBox->text), "Maple Street Copy");
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(quits());
    EXPECT_EQ(fileBytes(), onDisk);
    EXPECT_STREQ(gUserBank2File.text(), "Maple Street Copy");
    std::unique_ptr<LevelBank> saved(loadBankFile((folder / "usermaps" / "Maple Street Copy.cvl").string().c_str()).bank);
    ASSERT_TRUE(saved);
    EXPECT_STRNE(saved->levels[0]->name.text(), gBuiltInBanks[1]->levels[0]->name.text()) << "the cut is not saved";
}

// In the edited level the close asks what the editor's own buttons do: Cancel goes back to the
// editor with the edits, a panel and its typed text as they were; Discard puts the level back
// and, with nothing else unsaved, the game ends; Keep keeps the typed text too, and the bank
// screen then asks about the bank.
TEST_P(WindowClose, InTheEditedLevelTheCloseAsksKeepDiscardOrCancel) {
    openEditor();
    loadMapleStreet();
    const std::string name = gUserBank1->levels[0]->name.text();
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keep" : "discard");
        if (keep) {
            startGame();
            openEditor();
        }
        editFirstLevel();
        stampRoad();
        ASSERT_EQ(closeAsks(), kClosing);
        EXPECT_EQ(text(GuiName::MessageLine1), "Keep the changes to this level?");
        answer(kCancel);
        EXPECT_TRUE(gEditorMode && gGameState == GameState::Planning);
        EXPECT_NE(gCurrentLevel->tiles[stamped], TileCode{});
        EXPECT_FALSE(gUserBank1->modified);

        const std::string typed = typeIntoLevelName(" Late");
        ASSERT_EQ(closeAsks(), kClosing);
        answer(kCancel);
        ASSERT_TRUE(runner->isAttached(GuiName::LevelPropertiesDialog));
        EXPECT_EQ(typedName(), typed);

        ASSERT_EQ(closeAsks(), kClosing);
        answer(keep ? kYes : kNo);
        if (!keep) {
            ASSERT_TRUE(runUntil([this] { return runner->quitPosted; }, 8000)) << "shown: " << describe(shownTrees());
            EXPECT_EQ(gUserBank1->levels[0]->name.text(), name);
            EXPECT_EQ(gUserBank1->levels[0]->tiles[stamped], TileCode{});
            continue;
        }
        ASSERT_EQ(question(), kSaveBank1);
        EXPECT_EQ(gUserBank1->levels[0]->name.text(), typed);
        EXPECT_NE(gUserBank1->levels[0]->tiles[stamped], TileCode{});
        answer(kCancel);
        ASSERT_TRUE(bankScreenAtRest());
        EXPECT_TRUE(gUserBank1->modified);
        ASSERT_EQ(closeAsks(), kSaveBank1);
        answer(kNo);
        ASSERT_TRUE(quits());
    }
    EXPECT_EQ(fileBytes(), onDisk);
    EXPECT_STREQ(gUserBank1File.text(), "Maple Street");
}

// A bank changed by Copy and Paste, one of its levels test-run without an edit, and the close
// while the cars run: asked over the run, which stands still behind the question; Cancel goes
// back into the run as it was, No ends the game with nothing written, and Yes leaves the level
// for the bank screen, which asks about the bank.
TEST_P(WindowClose, InAnUneditedLevelsTestRunTheCloseAsksOverTheRunAndCancelGoesBackIntoIt) {
    for (int last : {kNo, kYes}) {
        SCOPED_TRACE(last == kNo ? "then No" : "then Yes");
        if (last == kYes) startGame();
        openEditor();
        loadMapleStreet();
        BankSlotGridElement& grid = *game().frontEnd.slotGrid;
        ASSERT_TRUE(click(GuiName::BankCopy));
        clickAt(grid.slots[1]);
        ASSERT_TRUE(click(GuiName::PasteButton));
        ASSERT_TRUE(gUserBank1->modified);
        clickAt(grid.slots[2]);
        const std::string name = gUserBank1->levels[2]->name.text();
        editFirstLevel();
        ASSERT_EQ(gCurrentLevel->name.text(), name);
        ASSERT_TRUE(runner->click(GuiName::RunButton));
        runner->runFor(1500);
        ASSERT_EQ(gGameState, GameState::Running);

        ASSERT_EQ(closeAsks(), kClosing) << "shown: " << describe(shownTrees());
        EXPECT_EQ(text(GuiName::MessageLine1), "Save the changes to the level banks?");
        EXPECT_TRUE(gEditorMode && gGameState == GameState::Running) << "the run went with the close";
        const int clock = gLevelClockMs;
        runner->runFor(1000);
        EXPECT_EQ(gLevelClockMs, clock) << "the run went on behind the question";
        answer(kCancel);
        EXPECT_FALSE(runner->isAttached(GuiName::MessageBoxPopup));
        ASSERT_TRUE(gEditorMode && gGameState == GameState::Running) << "not back in the run";
        EXPECT_EQ(gCurrentLevel->name.text(), name);
        EXPECT_GT(gLevelClockMs, clock) << "the run does not go on";
        EXPECT_TRUE(gUserBank1->modified);
        EXPECT_FALSE(runner->quitPosted);

        ASSERT_EQ(closeAsks(), kClosing);
        answer(last);
        if (last == kNo) {
            ASSERT_TRUE(quits());
            continue;
        }
        ASSERT_EQ(question(), kSaveBank1) << "shown: " << describe(shownTrees());
        EXPECT_EQ(text(GuiName::MessageLine2), "before exiting?");
        answer(kCancel);
        ASSERT_TRUE(bankScreenAtRest());
        EXPECT_TRUE(gUserBank1->modified);
        EXPECT_EQ(gUserBank1->levels[2]->name.text(), name);
        EXPECT_FALSE(runner->quitPosted);
    }
    EXPECT_EQ(fileBytes(), onDisk);
}

// Each of the editor's five panels open at the close: the question comes in front of it,
// Cancel leaves the panel open as it was, and once the panel is cancelled the next one is
// tried; with every panel cancelled nothing is left to lose and the close ends the game.
TEST_P(WindowClose, EachEditorPanelOpenAtTheCloseIsAskedOverAndCancelLeavesItOpen) {
    // A built-in bank whose first level has a car-port, a spray-shop and a hint, listed first.
    int chosen = -1;
    for (int b = 1; b < gBuiltInBankCount && chosen < 0; ++b) {
        const Level& l = *gBuiltInBanks[b]->levels[0];
        if (l.carPortCount > 0 && l.sprayShopCount > 0 && l.hintCount > 0) chosen = b;
    }
    ASSERT_GE(chosen, 0);
    writeBankFile("Alder Road", chosen);
    openEditor();
    ASSERT_TRUE(click(GuiName::BankLoad));
    ASSERT_TRUE(click(GuiName::FileRow1));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(bankScreenAtRest());
    ASSERT_STREQ(gUserBank1File.text(), "Alder Road");
    editFirstLevel();
    const Level& level = *gCurrentLevel;
    const auto tileCentre = [](int column, int row) {
        return std::pair{column * kTileUnits + kTileUnits / 2, row * kTileScreenHeight + kTileScreenHeight / 2};
    };
    const struct {
        const char* name;
        int tree;
        std::pair<int, int> rightClick;  // or the HUD button that opens it
        int button;
    } panels[] = {
        {"arrows", GuiName::ArrowPaletteDialog, {}, GuiName::EditorPaletteButton},
        {"car-port", GuiName::CarPortDialog, tileCentre(gCarPorts[0]->tileX, gCarPorts[0]->tileY), -1},
        {"spray-shop", GuiName::SprayShopDialog, tileCentre(gSprayShops[0]->tileX, gSprayShops[0]->tileY), -1},
        {"hint", GuiName::HintDialog, tileCentre(level.hintX(0), level.hintY(0)), -1},
        {"level properties", GuiName::LevelPropertiesDialog, {}, kPropertiesButton},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.name);
        if (panel.button >= 0) {
            ASSERT_TRUE(click(panel.button));
        } else {
            for (int i = 0; i < 2 && !runner->isAttached(panel.tree); ++i) {
                runner->rightPressAt(panel.rightClick.first, panel.rightClick.second);
                runner->runFor(600);
            }
        }
        ASSERT_TRUE(settle());
        ASSERT_TRUE(runner->isAttached(panel.tree));
        ASSERT_EQ(closeAsks(), kClosing);
        EXPECT_EQ(text(GuiName::MessageLine1), "Keep the changes to this level?");
        answer(kCancel);
        ASSERT_TRUE(runner->isAttached(panel.tree)) << "the panel went with the question";
        EXPECT_FALSE(runner->isAttached(GuiName::MessageBoxPopup));
        const GuiElement* cancel = labelledButton("Cancel");
        ASSERT_NE(cancel, nullptr);
        ASSERT_TRUE(cancel->isWithin(runner->element(panel.tree)));
        clickAt(cancel);
        ASSERT_TRUE(settle());
        ASSERT_FALSE(runner->isAttached(panel.tree));
    }
    EXPECT_FALSE(gUserBank1->modified);
    EXPECT_TRUE(runner->closeWindow()) << "each panel cancelled: nothing is left to lose";
}

// A close a moment after the answer that opens a file dialog, while the dialog comes in and
// takes the prompt's box away: the close waits for it and asks over the dialog; No leaves the
// dialog in front, ready, and Yes to a later close ends the game with nothing written.
TEST_P(WindowClose, ACloseWhileAFileDialogComesInAsksOverIt) {
    const struct {
        const char* name;
        int opens;   // the bank screen's button whose prompt leads to the dialog
        int answer;  // the prompt's answer that brings the dialog in
        BankFileState dialog;
    } cases[] = {
        {"the save dialog of leaving", GuiName::BankBack, kYes, BankFileState::LeavingSaveDialogBank1},
        {"the save dialog before loading", GuiName::BankLoad, kYes, BankFileState::SaveDialogBeforeLoading},
        {"the load dialog", GuiName::BankLoad, kNo, BankFileState::LoadDialog},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        openEditor();
        loadMapleStreet();
        ASSERT_TRUE(click(GuiName::BankCut));
        ASSERT_TRUE(runner->click(c.opens));
        ASSERT_EQ(question(), kSaveBank1);
        ASSERT_TRUE(runner->press(c.answer));
        if (!runner->release(c.answer)) runner->releaseAt(0, 0);  // the box went with the press
        ASSERT_EQ(gBankFileState, c.dialog);
        ASSERT_EQ(closeAsks(), kClosing) << "shown: " << describe(shownTrees());
        answer(kNo);
        ASSERT_TRUE(settle());
        EXPECT_EQ(frontDialog(), runner->element(GuiName::FileDialog));
        EXPECT_GT(runner->element(GuiName::FileDialogCancel)->commandId, 0) << "the dialog takes its answers";
        EXPECT_EQ(gBankFileState, c.dialog);
        ASSERT_EQ(closeAsks(), kClosing);
        answer(kYes);
        EXPECT_TRUE(quits());
        EXPECT_EQ(fileBytes(), onDisk);
    }
}

INSTANTIATE_TEST_SUITE_P(DriveSides, WindowClose, ::testing::Bool());

}  // namespace
