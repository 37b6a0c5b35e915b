// The level editor played with the mouse alone, headless on the built archive: a level built
// with every tool and every kind of object, test-run, kept and saved; the bank workflow's
// clipboard, new bank, load and leaving; and the saved level won through Custom Levels. The
// only keys pressed type names into their boxes. After every save the file read back holds
// what the editor showed.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "editor_mouse_fixture.h"
#include "game/core/game_globals.h"
#include "game/editor/editor_tool.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_files.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/front_end/file_browser_element.h"
#include "game/gui_names.h"
#include "game/widgets/arrow_palette_element.h"
#include "game/widgets/edit_box_element.h"
#include "game/widgets/level_preview_element.h"
#include "gui/button_element.h"
#include "gui/image_element.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/window_messages.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_storage.h"
#include "model/spray_shop.h"

namespace {
constexpr int kRed = 1, kGreen = 2, kWhite = 7;
constexpr int kSpraySteps = 8;         // a spray-shop button steps through no colour and the seven
constexpr int kWonSlotRect = 230;
constexpr const char* kLevelName = "Paint Shop Hill";

using Stored = std::vector<std::vector<char>>;  // each level as a file holds it

std::vector<char> storedForm(const Level& level, bool inGame) {
    return storedLevelBytes(level, inGame ? LevelOrientation::DriveSide : LevelOrientation::Stored).value();
}

Stored storedForm(const LevelBank& bank, bool inGame) {
    Stored levels;
    for (int i = 0; i < bank.levelCount; ++i) levels.push_back(storedForm(*bank.levels[i], inGame));
    return levels;
}

class EditorByMouse : public EditorMouseFixture {
protected:
    void leaveEditor(int button) {
        ASSERT_TRUE(click(button, 0));
        ASSERT_NO_FATAL_FAILURE(waitForFrontEnd());
        ASSERT_TRUE(runner->isAttached(GuiName::BankSave));
    }

    // The level, built in the slot being edited: a sending car-port at the top, a T-junction
    // whose branch runs east through a spray-shop to a second car-port, a third car-port at the
    // bottom, a decoration, one arrow on the junction with a hint, and the level's name. Driving
    // on the right, east and west change places.
    void buildLevel() {
        Level& level = *gCurrentLevel;
        const int road = column(3);
        // Roads: a straight road, then the T-junction, then east-west for the spray-shop.
        ASSERT_TRUE(click(GuiName::ToolChooseRoadButton, 200));
        EXPECT_EQ(litChoice(), 0);
        ASSERT_TRUE(clickUntil(GuiName::ToolVariantNextButton, [] { return gRoadTileTool.code == kTileStraightNorthSouth; }));
        for (int row : {1, 2, 3, 5, 6}) clickTile(road, row);
        ASSERT_TRUE(clickUntil(GuiName::ToolVariantNextButton, [] { return gRoadTileTool.code == kTileFirstTJunction; }));
        clickTile(road, 4);

        // Car-ports: each turned to face its road.
        ASSERT_TRUE(click(GuiName::ToolChooseCarPortButton, 200));
        EXPECT_TRUE(gObjectTool.carPortMode);
        EXPECT_EQ(litChoice(), 1);
        ASSERT_TRUE(clickUntil(GuiName::ToolTurnBackButton, [&] { return gObjectTool.direction == Direction::South; }));
        clickTile(road, 0);
        ASSERT_TRUE(clickUntil(GuiName::ToolTurnBackButton, [&] { return gObjectTool.direction == Direction::North; }));
        clickTile(road, 7);
        ASSERT_TRUE(clickUntil(GuiName::ToolTurnBackButton, [&] { return gObjectTool.direction == west(); }));
        clickTile(column(5), 4);
        ASSERT_EQ(level.carPortCount, 3);

        // The spray-shop on the branch, across its east-west road.
        ASSERT_TRUE(click(GuiName::ToolChooseSprayShopButton, 200));
        EXPECT_FALSE(gObjectTool.carPortMode);
        EXPECT_EQ(litChoice(), 2);
        ASSERT_TRUE(clickUntil(GuiName::ToolTurnBackButton, [] { return gObjectTool.direction == Direction::North; }));
        clickTile(column(4), 4);
        ASSERT_EQ(level.sprayShopCount, 1);

        // The panels open on one right click, the spray-shop tool still in hand. The top
        // car-port sends red and green, the one past the spray-shop expects white and
        // the bottom one green, four cars each way.
        ASSERT_NO_FATAL_FAILURE(rightClickTile(road, 0, GuiName::CarPortDialog));
        clickSwatch(GuiName::SendPalette, kRed);
        clickSwatch(GuiName::SendPalette, kGreen);
        clickTimes(GuiName::SendCountDownButton, 4);
        clickIn(GuiName::CarPortDialog, "OK");
        for (const auto& [c, row, colour] : {std::tuple{column(5), 4, kWhite}, std::tuple{road, 7, kGreen}}) {
            ASSERT_NO_FATAL_FAILURE(rightClickTile(c, row, GuiName::CarPortDialog));
            ASSERT_TRUE(click(GuiName::CarPortReceiveTab, 300));
            clickSwatch(GuiName::ReceivePalette, colour);
            clickTimes(GuiName::ReceiveCountDownButton, 6);
            clickIn(GuiName::CarPortDialog, "OK");
        }
        // The spray-shop paints red cars white on both of its sides.
        ASSERT_NO_FATAL_FAILURE(rightClickTile(column(4), 4, GuiName::SprayShopDialog));
        for (int button : {GuiName::SprayAFromButton, GuiName::SprayBFromButton}) clickTimes(button, kRed);
        for (int button : {GuiName::SprayAToButton, GuiName::SprayBToButton}) clickTimes(button, kWhite);
        clickIn(GuiName::SprayShopDialog, "OK");

        // One red arrow to the east, in the arrow toolbar.
        ASSERT_TRUE(click(GuiName::EditorPaletteButton));
        ASSERT_TRUE(runner->isAttached(GuiName::ArrowPaletteDialog));
        ArrowPaletteElement& palette = *game().arrowPalette;
        clickElement(palette.directionTabs[east()]);
        clickElement(palette.colourSwatches[kRed - 1]);
        clickElement(palette.slotButtons[0]);
        clickIn(GuiName::ArrowPaletteDialog, "OK");
        ASSERT_EQ(level.arrowCount, 1);

        // The arrow on the junction, and a hint for it after two minutes.
        runner->pressAt(kToolbarSlotX, kToolbarSlotY);
        runner->moveTo(tileX(road), tileY(4));
        runner->releaseAt(tileX(road), tileY(4));
        ASSERT_TRUE(level.arrows[0]->isPlaced());
        ASSERT_NO_FATAL_FAILURE(rightClickTile(road, 4, GuiName::HintDialog));
        ASSERT_TRUE(click(GuiName::HintTwoMinutes, 200));
        clickIn(GuiName::HintDialog, "OK");
        ASSERT_EQ(level.hintCount, 1);

        // Last, a decoration of the second scenery group, off the roads.
        ASSERT_TRUE(click(GuiName::ToolChooseSceneryButton, 200));
        EXPECT_EQ(litChoice(), 3);
        ASSERT_TRUE(clickUntil(GuiName::ToolPreviousButton, [] { return gSceneryTool.group == 1; }));
        ASSERT_TRUE(click(GuiName::ToolVariantNextButton, 200));
        decoration = gSceneryTool.type;
        clickTile(column(6), 1);
        ASSERT_EQ(level.sceneryGroupCount, 1);

        // The level's name, typed into its box.
        ASSERT_TRUE(click(GuiName::EditorPropertiesButton));
        ASSERT_TRUE(runner->isAttached(GuiName::LevelPropertiesDialog));
        typeInto(game().levelTextBoxes[0], kLevelName);
        clickIn(GuiName::LevelPropertiesDialog, "OK");
        ASSERT_STREQ(level.name.text(), kLevelName);
    }

    // What the player built, as the editor shows it.
    void expectBuiltLevel(const Level& level) {
        ASSERT_EQ(level.carPortCount, 3);
        const CarPort* sender = nullptr;
        int expectingWhite = 0, expectingGreen = 0;
        for (int i = 0; i < level.carPortCount; ++i) {
            const CarPort& port = *level.carPorts[i];
            if (port.sendLength == 2) sender = &port;
            if (port.receiveLength == 1 && port.receiveColours == kWhite) ++expectingWhite;
            if (port.receiveLength == 1 && port.receiveColours == kGreen) ++expectingGreen;
        }
        ASSERT_NE(sender, nullptr);
        EXPECT_EQ(sender->sendColours, kRed | kGreen << 4);
        EXPECT_EQ(sender->sendCount, 4);
        EXPECT_EQ(expectingWhite, 1);
        EXPECT_EQ(expectingGreen, 1);
        ASSERT_EQ(level.sprayShopCount, 1);
        for (const SpraySide& side : level.sprayShops[0]->sides) {
            EXPECT_EQ(side.fromColour, kRed);
            EXPECT_EQ(side.toColour, kWhite);
        }
        EXPECT_EQ(level.sceneryGroupCount, 1);
        ASSERT_EQ(level.arrowCount, 1);
        EXPECT_EQ(level.arrows[0]->colourSet, kRed);
        EXPECT_EQ(level.hintCount, 1);
        EXPECT_EQ(level.hintMinutes(0), 2);
        EXPECT_STREQ(level.name.text(), kLevelName);
    }

    // Save with the name typed; the prompt to overwrite answered yes. The file read back must
    // hold the bank as the editor shows it.
    void saveAs(const char* name, int tab) {
        ASSERT_TRUE(click(GuiName::BankSave));
        ASSERT_EQ(gBankFileState, BankFileState::SaveDialog);
        EXPECT_FALSE(game().elements.playPress->hasFlags(ElementFlag::Enabled)) << "Play stays lit behind the dialog";
        typeInto(game().frontEnd.fileNameBox, name);
        const Stored shown = storedForm(*(tab == 0 ? gUserBank1 : gUserBank2), true);
        ASSERT_TRUE(click(GuiName::FileDialogOk));
        if (gBankFileState == BankFileState::AskOverwrite) {
            ASSERT_TRUE(click(GuiName::MessageYes));
        }
        ASSERT_EQ(gBankFileState, BankFileState::Idle);
        expectFileHolds(name, shown);
    }
    void expectFileHolds(const std::string& name, const Stored& shown) {
        const std::string path = (folder / "usermaps" / (name + ".cvl")).string();
        const std::unique_ptr<LevelBank> file(loadBankFile(path.c_str()).bank);
        ASSERT_NE(file, nullptr) << name;
        EXPECT_TRUE(storedForm(*file, false) == shown) << name << " differs from what the editor showed";
    }
    // Loads the file whose row shows name into the selected tab.
    void load(const std::string& name) {
        ASSERT_TRUE(click(GuiName::BankLoad));
        if (gBankFileState == BankFileState::AskSaveBeforeLoading) {
            ASSERT_TRUE(click(GuiName::MessageNo));
        }
        ASSERT_EQ(gBankFileState, BankFileState::LoadDialog);
        clickFileRow(name);
        ASSERT_TRUE(click(GuiName::FileDialogOk));
        ASSERT_EQ(gBankFileState, BankFileState::Idle);
    }
    void clickFileRow(const std::string& name) {
        static constexpr int kRows[] = {841, 858, 869, 880, 891};
        for (int row : kRows)
            if (auto* text = dynamic_cast<TextElement*>(runner->element(row)); text && text->text && name == text->text) {
                clickElement(text);
                return;
            }
        FAIL() << "no row shows " << name;
    }
    std::string messageTitle() const {
        auto* t = dynamic_cast<TextElement*>(runner->element(GuiName::MessageTitle));
        return t && t->text ? t->text : "";
    }
    std::string messageLines() const {
        std::string lines;
        for (int id : {GuiName::MessageLine1, GuiName::MessageLine2})
            if (auto* t = dynamic_cast<TextElement*>(runner->element(id)); t && t->text) lines += std::string(t->text) + "|";
        return lines;
    }
    std::string textOf(int id) const {
        auto* t = dynamic_cast<TextElement*>(runner->element(id));
        return t && t->text ? t->text : "";
    }
    std::string bankTitle() const {
        auto* t = dynamic_cast<TextElement*>(runner->element(GuiName::BankTitle));
        return t && t->text ? t->text : "";
    }

    void buildTestAndKeepInSlotZero() {
        ASSERT_NO_FATAL_FAILURE(openEditorScreen());
        clickSlot(0);
        ASSERT_NO_FATAL_FAILURE(editSelectedLevel());
        ASSERT_NO_FATAL_FAILURE(buildLevel());
        // Tested: the red car turns east at the arrow and is painted white, the green one goes on.
        ASSERT_TRUE(runUntil([] { return gEditorLevelValid; }, 1000));
        ASSERT_TRUE(click(GuiName::RunButton, 0));
        ASSERT_EQ(gGameState, GameState::Running);
        ASSERT_TRUE(runUntil([this] { return game().runResult != 0; }, 60000));
        ASSERT_EQ(game().runResult, 1) << "the test run is lost";
        ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::TestPassedBackButton); }, 3000));
        runner->runFor(600);
        ASSERT_TRUE(click(GuiName::TestPassedBackButton));
        ASSERT_EQ(gGameState, GameState::Planning);
        ASSERT_NO_FATAL_FAILURE(leaveEditor(GuiName::ToolPanelButtonsA));  // Keep
        ASSERT_NO_FATAL_FAILURE(expectBuiltLevel(*gUserBank1->levels[0]));
        EXPECT_TRUE(gUserBank1->modified);
    }

    int decoration = -1;
};

TEST_P(EditorByMouse, ALevelWithEveryToolIsBuiltTestedKeptAndSaved) {
    startGame();
    ASSERT_NO_FATAL_FAILURE(buildTestAndKeepInSlotZero());
    ASSERT_NO_FATAL_FAILURE(saveAs("Hill Pack", 0));
    EXPECT_FALSE(gUserBank1->modified);
    EXPECT_EQ(bankTitle(), "Hill Pack");
    // Whichever side the player drove on, the file holds the level laid out for keeping left:
    // the branch runs east from the junction through the shop to the car-port facing west.
    const std::string path = (folder / "usermaps" / "Hill Pack.cvl").string();
    const std::unique_ptr<LevelBank> file(loadBankFile(path.c_str()).bank);
    ASSERT_NE(file, nullptr);
    const Level& stored = *file->levels[0];
    EXPECT_EQ(stored.tiles[4 * kBoardColumns + 3], kTileFirstTJunction);
    ASSERT_EQ(stored.sprayShopCount, 1);
    EXPECT_TRUE(stored.sprayShops[0]->isOnTile(4, 4));
    EXPECT_EQ(std::count_if(stored.carPorts, stored.carPorts + stored.carPortCount,
                            [](const CarPort* p) { return p->isOnTile(5, 4) && p->direction == Direction::West; }),
              1);

    // Edited again and kept with no change, or dropped: nothing to save on the way out.
    for (int button : {GuiName::ToolPanelButtonsA, GuiName::ToolPanelButtonsB}) {
        ASSERT_NO_FATAL_FAILURE(editSelectedLevel());
        ASSERT_NO_FATAL_FAILURE(leaveEditor(button));
        EXPECT_FALSE(gUserBank1->modified) << button;
    }
    ASSERT_TRUE(click(GuiName::BankBack));
    ASSERT_FALSE(runner->isAttached(GuiName::MessageYes)) << messageTitle();
    waitForFrontEnd();
    EXPECT_TRUE(runner->isAttached(GuiName::MenuEditorButton));
}

TEST_P(EditorByMouse, TheClipboardNewBankLoadAndEveryPromptOfTheBankWorkflow) {
    startGame();
    writeBankFile("Maple Street", 1);
    writeBankFile("Oak Lane", 2);
    ASSERT_NO_FATAL_FAILURE(openEditorScreen());
    const auto expectShows = [this](const std::string& name, const LevelBank& bank) {
        const std::string path = (folder / "usermaps" / (name + ".cvl")).string();
        const std::unique_ptr<LevelBank> file(loadBankFile(path.c_str()).bank);
        ASSERT_NE(file, nullptr);
        const Stored expected = storedForm(*file, false), shown = storedForm(bank, true);
        ASSERT_GE(shown.size(), expected.size());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), shown.begin())) << name;
        EXPECT_EQ(bankTitle(), name);
    };
    ASSERT_NO_FATAL_FAILURE(load("Maple Street"));
    expectShows("Maple Street", *gUserBank1);

    // A copy is carried from one bank file to the other: loading keeps it.
    clickSlot(2);
    ASSERT_TRUE(click(GuiName::BankCopy));
    const std::vector<char> copied = storedForm(*gUserBank1->levels[2], true);
    ASSERT_NO_FATAL_FAILURE(load("Oak Lane"));
    expectShows("Oak Lane", *gUserBank1);
    ASSERT_NE(gClipboardLevel, nullptr) << "the load emptied the clipboard of a copy";
    EXPECT_EQ(storedForm(*gClipboardLevel, true), copied);
    EXPECT_EQ(game().clipboardPreview->level, gClipboardLevel) << "the clipboard's thumbnail went";

    // Pasted into the second bank, cut from it and swapped with another of its levels.
    ASSERT_TRUE(click(GuiName::BankTab2Area));
    clickSlot(3);
    ASSERT_TRUE(click(GuiName::PasteButton));
    EXPECT_EQ(storedForm(*gUserBank2->levels[3], true), copied);
    EXPECT_TRUE(gUserBank2->modified);
    ASSERT_TRUE(click(GuiName::BankCut));
    EXPECT_TRUE(gUserBank2->levels[3]->isBlank());
    EXPECT_EQ(storedForm(*gClipboardLevel, true), copied);
    clickSlot(4);
    const std::vector<char> inSlotFour = storedForm(*gUserBank2->levels[4], true);
    ASSERT_TRUE(click(GuiName::SwapButton));
    EXPECT_EQ(storedForm(*gUserBank2->levels[4], true), copied);
    EXPECT_EQ(storedForm(*gClipboardLevel, true), inSlotFour);
    ASSERT_NO_FATAL_FAILURE(saveAs("Swapped", 1));
    EXPECT_EQ(bankTitle(), "Swapped");

    // Saving over a file asks first; No keeps the file as it was.
    ASSERT_TRUE(click(GuiName::BankSave));
    typeInto(game().frontEnd.fileNameBox, "Oak Lane");
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_EQ(gBankFileState, BankFileState::AskOverwrite);
    EXPECT_EQ(messageLines(), "Overwrite existing file?||");
    EXPECT_FALSE(game().elements.playPress->hasFlags(ElementFlag::Enabled)) << "Play stays lit behind the prompt";
    ASSERT_TRUE(click(GuiName::MessageNo));
    ASSERT_EQ(gBankFileState, BankFileState::Idle);
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_TRUE(game().elements.playPress->hasFlags(ElementFlag::Enabled));

    // A changed bank asks before loading: Cancel keeps it.
    ASSERT_TRUE(click(GuiName::PasteButton));
    ASSERT_TRUE(click(GuiName::BankLoad));
    ASSERT_EQ(gBankFileState, BankFileState::AskSaveBeforeLoading);
    EXPECT_EQ(messageTitle(), "Save changes to Bank 2");
    EXPECT_EQ(messageLines(), "(Swapped)|before loading?|");
    ASSERT_TRUE(click(GuiName::MessageOk));  // Cancel
    ASSERT_EQ(gBankFileState, BankFileState::Idle);
    EXPECT_TRUE(gUserBank2->modified);

    // New Bank on the changed bank asks; Yes saves it first, then the bank is new.
    ASSERT_TRUE(click(GuiName::BankNew));
    ASSERT_EQ(gBankFileState, BankFileState::AskSaveBeforeLoading);
    EXPECT_EQ(messageLines(), "(Swapped)|before making new bank?|");
    const Stored beforeNew = storedForm(*gUserBank2, true);
    ASSERT_TRUE(click(GuiName::MessageYes));
    ASSERT_EQ(gBankFileState, BankFileState::SaveDialogBeforeLoading);
    typeInto(game().frontEnd.fileNameBox, "Before New");
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_EQ(gBankFileState, BankFileState::Idle);
    expectFileHolds("Before New", beforeNew);
    EXPECT_TRUE(gUserBank2->levels[4]->isBlank());
    EXPECT_FALSE(gUserBank2->modified);
    EXPECT_EQ(bankTitle(), "(no file loaded)");

    // Loading into the tab the clipboard's level came from keeps it on the clipboard.
    ASSERT_NO_FATAL_FAILURE(load("Before New"));
    expectShows("Before New", *gUserBank2);
    ASSERT_NE(gClipboardLevel, nullptr);
    EXPECT_EQ(storedForm(*gClipboardLevel, true), inSlotFour);

    // Leaving with bank 1 changed asks about it alone; No leaves.
    ASSERT_TRUE(click(GuiName::BankTab1Area));
    clickSlot(0);
    ASSERT_TRUE(click(GuiName::BankCut));
    ASSERT_TRUE(click(GuiName::BankBack));
    ASSERT_TRUE(runner->isAttached(GuiName::MessageYes));
    EXPECT_EQ(messageTitle(), "Save changes to Bank 1");
    EXPECT_EQ(messageLines(), "(Oak Lane)|before exiting?|");
    ASSERT_TRUE(click(GuiName::MessageNo));
    ASSERT_NO_FATAL_FAILURE(waitForFrontEnd());
    EXPECT_TRUE(runner->isAttached(GuiName::MenuEditorButton));
    EXPECT_FALSE(runner->isAttached(GuiName::BankSave));
}

TEST_P(EditorByMouse, TheSavedLevelIsWonThroughCustomLevelsFromTheMenu) {
    startGame();
    ASSERT_NO_FATAL_FAILURE(buildTestAndKeepInSlotZero());
    ASSERT_NO_FATAL_FAILURE(saveAs("Hill Pack", 0));
    ASSERT_TRUE(click(GuiName::BankBack));
    ASSERT_NO_FATAL_FAILURE(waitForFrontEnd());

    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    ASSERT_NO_FATAL_FAILURE(clickFileRow("Hill Pack"));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(settle());
    ASSERT_NE(gCustomBank, nullptr);
    EXPECT_EQ(textOf(GuiName::WobblingTitle1410), "Custom Levels");
    EXPECT_EQ(labelledButton("Clipboard"), nullptr);
    EXPECT_FALSE(runner->isAttached(GuiName::ClipboardPreviewHost)) << "the editor's clipboard on the custom screen";
    const auto slotIcon = [this](int i) {
        const GuiElement* frame = game().frontEnd.slotGrid->slots[i]->firstChild;
        return static_cast<const ImageElement*>(frame->firstChild);
    };
    EXPECT_TRUE(slotIcon(0)->hasFlags(ElementFlag::Visible));
    for (int i = 1; i < kMaxBankLevels; ++i) EXPECT_FALSE(slotIcon(i)->hasFlags(ElementFlag::Visible)) << "a mark on empty slot " << i;

    clickSlot(0);
    ASSERT_NO_FATAL_FAILURE(startLevelFromPlayButton());
    EXPECT_EQ(game().bank, gCustomBank);
    ASSERT_EQ(playFirstArrowOnto(3, 4), 1);
    // Its only level won: the bank says it is done, and Next goes back to the custom levels.
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::BankCompletedBubble); }, 4000));
    EXPECT_EQ(textOf(GuiName::BankCompletedName), "Hill Pack");
    ASSERT_TRUE(runUntil([this] { return runner->element(GuiName::CompleteNextButton)->commandId > 0; }, 4000));
    ASSERT_TRUE(click(GuiName::CompleteNextButton, 0));
    ASSERT_NO_FATAL_FAILURE(waitForFrontEnd());
    EXPECT_TRUE(runner->isAttached(GuiName::BankGridHost));
    EXPECT_EQ(slotIcon(0)->sourceRect.x, gGuiResources->rects.at(kWonSlotRect)->x) << "the win left no mark";
}

INSTANTIATE_TEST_SUITE_P(DriveSides, EditorByMouse, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "left" : "right"; });
}  // namespace
