// The editor's bank files as a player meets them, headless on the built archive: a level
// saved under a typed name and found again after a restart, leaving with both banks modified,
// a car-port and a spray-shop edited in their panels and saved with the bank, and bad files
// and names that end in a message with nothing lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "labelled_button.h"
#include "../model/bank_images.h"
#include "bank_screen_fixture.h"
#include "app/host/headless_game.h"
#include "app/memory_registry_store.h"
#include "app/registry_store.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_files.h"
#include "game/front_end/file_browser_element.h"
#include "game/widgets/level_preview_element.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/play/board_arrows.h"
#include "game/widgets/edit_box_element.h"
#include "gui/button_element.h"
#include "gui/gui_element.h"
#include "gui/text_element.h"
#include "model/arrow_piece.h"
#include "model/board_types.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_storage.h"
#include "model/spray_shop.h"
#include "random_play_banks.h"

namespace fs = std::filesystem;

namespace {

using BankWorkflow = BankScreenFixture;
// Used to wrap expected colours: a from-colour at or above this goes to 0, and a to-colour of 0
// goes to this.
constexpr int kHighestColour = 7;  // white, after which a spray-shop's colours wrap

TEST_F(BankWorkflow, ASavedBankComesBackAfterARestartAndLeavingAsksForEachBankByItsOwnName) {
    startGame();
    openEditor();
    // The editor opens on bank 1.
    ASSERT_EQ(game().frontEnd.slotGrid->shownBank(), gUserBank1);

    // Slot 1 in the editor: a road stamped down the fourth column, the edits kept.
    ASSERT_TRUE(click(GuiName::BankEdit));
    // Polls for up to 4000 ms until planning has started and the zoom has reached 1, before any
    // board click is aimed.
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 4000));
    ASSERT_TRUE(click(GuiName::ToolVariantNextButton));
    ASSERT_TRUE(click(GuiName::ToolVariantBackButton));
    // Clicks the centre of column 3 (the fourth, counting from 0) in rows 1 to 4; the x is 3 *
    // kTileUnits + kTileUnits / 2 and the y grows by kTileScreenHeight per row.
    for (int row = 1; row <= 4; ++row) {
        runner->pressAt(3 * kTileUnits + kTileUnits / 2, row * kTileScreenHeight + kTileScreenHeight / 2);
        runner->releaseAt(3 * kTileUnits + kTileUnits / 2, row * kTileScreenHeight + kTileScreenHeight / 2);
    }
    // ToolPanelButtonsA leaves the editor keeping the edits, which sets bank 1's modified flag, as
    // the next checks require.
    ASSERT_TRUE(click(GuiName::ToolPanelButtonsA));
    ASSERT_TRUE(runUntil([] { return gGameState == GameState::FrontEnd; }, 3000));
    runner->runFor(1500);
    ASSERT_TRUE(runner->isAttached(GuiName::BankSave));  // the bank screen as it was left
    EXPECT_EQ(gUserBank1->modified, 1);
    // A snapshot of the edited tiles, compared after the restart to show that the file holds them.
    const std::vector<TileCode> edited(gUserBank1->levels[0]->tiles, gUserBank1->levels[0]->tiles + kTileCount);
    // Index 1 * kBoardColumns + 3 is the first tile the loop stamped.
    EXPECT_NE(edited[1 * kBoardColumns + 3], TileCode{}) << "the road was not stamped";
    editLevel(gUserBank1, 0, "Corner Shop", 7);  // and named in its properties

    // The bank has no file yet, so the typed name goes into an empty box and OK writes at once
    // with no overwrite prompt.
    ASSERT_TRUE(click(GuiName::BankSave));
    EXPECT_TRUE(runner->isAttached(GuiName::FileDialog));
    EXPECT_EQ(text(GuiName::FileDialogCaption), "Save Bank 1");
    type("Maple Corner");
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    EXPECT_FALSE(runner->isAttached(GuiName::FileDialog));
    EXPECT_EQ(gBankFileState, BankFileState::Idle);
    ASSERT_TRUE(fs::exists(bankFile("Maple Corner")));
    // A save names the bank after its file and clears the modified flag.
    EXPECT_STREQ(gUserBank1->name.text(), "Maple Corner");
    EXPECT_EQ(gUserBank1->modified, 0);

    // startGame tears down the runner, rereads settings and starts again. The in-memory registry
    // and the folder survive, so bank 1 comes back from its remembered file.
    startGame();  // the same registry and folder
    EXPECT_STREQ(gUserBank1File.text(), "Maple Corner");
    EXPECT_STREQ(gUserBank1->name.text(), "Maple Corner");
    EXPECT_STREQ(gUserBank1->levels[0]->name.text(), "Corner Shop");
    EXPECT_EQ(gUserBank1->levels[0]->rating, 7);
    EXPECT_EQ(std::vector<TileCode>(gUserBank1->levels[0]->tiles, gUserBank1->levels[0]->tiles + kTileCount), edited);

    openEditor();
    // editLevel marks both banks modified, so Back asks about each in turn.
    editLevel(gUserBank1, 1, "Second Thoughts", 3);
    editLevel(gUserBank2, 0, "Other Side", 5);
    ASSERT_TRUE(click(GuiName::BankBack));
    EXPECT_EQ(text(kMessageTitle), "Save changes to Bank 1");
    EXPECT_EQ(text(kMessageLine1), "(Maple Corner)");
    EXPECT_EQ(text(kMessageLine2), "before exiting?");
    ASSERT_TRUE(click(kYes));
    EXPECT_EQ(text(GuiName::FileDialogCaption), "Save Bank 1");
    // The dialog offers the remembered name. The file exists, so OK asks to overwrite.
    EXPECT_EQ(std::string(game().frontEnd.fileNameBox->text), "Maple Corner");
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    EXPECT_EQ(text(kMessageLine1), "Overwrite existing file?");
    ASSERT_TRUE(click(kYes));
    // Bank 1 written; now bank 2, which has no file yet.
    EXPECT_EQ(text(kMessageTitle), "Save changes to Bank 2");
    EXPECT_EQ(text(kMessageLine1), "before exiting?");
    ASSERT_TRUE(click(kYes));
    EXPECT_EQ(text(GuiName::FileDialogCaption), "Save Bank 2");
    // Bank 2 has no file, so the box starts empty.
    EXPECT_EQ(std::string(game().frontEnd.fileNameBox->text), "");
    type("Second Street");
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    // Gives the second save and the return to the menu time to finish.
    runner->runFor(1000);
    EXPECT_TRUE(runner->isAttached(GuiName::MenuEditorButton));  // back at the main menu
    EXPECT_FALSE(runner->isAttached(GuiName::BankGridHost));

    EXPECT_STREQ(gUserBank1->name.text(), "Maple Corner");
    EXPECT_STREQ(gUserBank1File.text(), "Maple Corner");
    EXPECT_STREQ(gUserBank2->name.text(), "Second Street");
    EXPECT_STREQ(gUserBank2File.text(), "Second Street");
    EXPECT_EQ(gUserBank1->modified + gUserBank2->modified, 0);
    // Reading both files back shows each edit went into its own bank's file.
    auto first = loadFile("Maple Corner");
    auto second = loadFile("Second Street");
    ASSERT_TRUE(first && second);
    EXPECT_STREQ(first->levels[1]->name.text(), "Second Thoughts");
    EXPECT_STREQ(second->levels[0]->name.text(), "Other Side");
}

TEST_F(BankWorkflow, BadFilesAndNamesEndInAMessageWithNothingLost) {
    {
        std::unique_ptr<LevelBank> sample(sampleBank(2));
        std::vector<char> image = writeBank(*sample);
        std::ofstream(bankFile("Kept"), std::ios::binary).write(image.data(), std::streamsize(image.size()));
        // From here the image holds the damaged bytes. Gone is removed before its load, and Locked
        // is only saved over and compared byte for byte.
        image[0] ^= 4;
        std::ofstream(bankFile("Damaged"), std::ios::binary).write(image.data(), std::streamsize(image.size()));
        // A bank body sealed as a well-formed image whose version is 1.25, for the newer-version
        // message.
        BankBody newer;
        newer.version(1.25f);
        const std::vector<char> newerImage = sealBankImage(newer);
        std::ofstream(bankFile("Newer"), std::ios::binary).write(newerImage.data(), std::streamsize(newerImage.size()));
        BankBody hair;
        hair.version(1.0900001f);  // reads as 1.09 to three digits
        const std::vector<char> hairImage = sealBankImage(hair);
        std::ofstream(bankFile("Hair"), std::ios::binary).write(hairImage.data(), std::streamsize(hairImage.size()));
        std::ofstream(bankFile("Gone"), std::ios::binary).write(image.data(), std::streamsize(image.size()));
        // The stream is opened and closed at once, leaving a file of zero bytes.
        std::ofstream(bankFile("Empty"), std::ios::binary);
        std::ofstream(bankFile("Locked"), std::ios::binary).write(image.data(), std::streamsize(image.size()));
        // Read-only for everyone, so the save over it fails; owner permissions are restored at the
        // end of the test.
        fs::permissions(bankFile("Locked"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // Taken before the game starts, to show that no case writes into Kept or Locked.
    const std::string kept = contents(bankFile("Kept"));
    const std::string locked = contents(bankFile("Locked"));
    startGame();
    openEditor();
    editLevel(gUserBank1, 0, "Unsaved Work", 4);
    // The pointer is kept to show that no failed load swaps bank 1 for another object.
    LevelBank* before = gUserBank1;

    const struct {
        const char* what;
        bool load;
        std::string name;
        const char* line1;
        const char* line2;
    } cases[] = {
        {"damaged bank file", true, "Damaged", "Failed to load levelbank!", ""},
        {"newer version", true, "Newer", "Failed to load levelbank!", "(Version 1.25 or later is required)"},
        {"deleted since it was listed, after a newer one", true, "Gone", "Failed to load levelbank!", ""},
        {"newer by a hair", true, "Hair", "Failed to load levelbank!", "(Version 1.0900002 or later is required)"},
        {"empty file", true, "Empty", "Failed to load levelbank!", ""},
        {"read-only target", false, "Locked", "Failed to save levelbank!", "Please check the file is not read only."},
        {"device name", false, "NUL", "Failed to save levelbank!", "Please choose another name for the file."},
        {"device name with an extension", false, "con.txt", "Failed to save levelbank!", "Please choose another name for the file."},
        {"a slash", false, "usermaps/Kept", "Failed to save levelbank!", "Please choose another name for the file."},
        {"300 characters", false, std::string(300, 'a'), "Failed to save levelbank!", "Please choose another name for the file."},
    };
    // Every case runs on the same screen, so each must end Idle with the dialog closed, or the
    // next case's clicks land elsewhere.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading asks first about the unsaved bank: not now.
        ASSERT_TRUE(click(c.load ? GuiName::BankLoad : GuiName::BankSave));
        if (c.load) {
            ASSERT_TRUE(click(kNo));
        }
        ASSERT_TRUE(runner->isAttached(GuiName::FileDialog));
        if (c.load) {
            // A load takes the file's row in the list, scrolled to.
            FileBrowserElement* browser = game().frontEnd.fileBrowser;
            // selectName scrolls the list. Subtracting firstRow gives the visible row: a file at
            // index 7 with firstRow 3 is clicked through kFileRowTexts[4].
            browser->selectName(c.name.c_str());
            const auto row = std::find(browser->fileNames.begin(), browser->fileNames.end(), c.name) -
                             browser->fileNames.begin() - browser->firstRow;
            ASSERT_TRUE(row >= 0 && row < 5);
            // Gone is deleted after it was listed and selected, so the load meets a missing file.
            if (c.name == "Gone") fs::remove(bankFile("Gone"));
            ASSERT_TRUE(click(kFileRowTexts[row]));
        } else {
            // As a name arrives in the box; the box itself lets no slash be typed.
            game().frontEnd.fileNameBox->setValue(c.name.c_str());
            runner->runFor(100);
        }
        ASSERT_TRUE(click(GuiName::FileDialogOk));
        // Locked already exists, so OK first asks to overwrite, and Yes goes on to the write that
        // fails.
        if (!c.load && c.name == "Locked") {
            ASSERT_TRUE(click(kYes));  // overwrite: yes
        }
        // Each case ends in one message whose two lines name the failure and, where one is given,
        // the reason. OK then closes it.
        EXPECT_EQ(text(kMessageLine1), c.line1);
        EXPECT_EQ(text(kMessageLine2), c.line2);
        ASSERT_TRUE(click(kOk));
        EXPECT_EQ(gBankFileState, BankFileState::Idle);
        EXPECT_FALSE(runner->isAttached(GuiName::FileDialog));
        // The same bank object, still holding the unsaved level and still modified: nothing was
        // lost or marked saved.
        EXPECT_EQ(gUserBank1, before);
        EXPECT_STREQ(gUserBank1->levels[0]->name.text(), "Unsaved Work");
        EXPECT_EQ(gUserBank1->modified, 1);
        EXPECT_EQ(contents(bankFile("Kept")), kept);
        EXPECT_EQ(contents(bankFile("Locked")), locked);
    }
    // Device names must not have been created as files in usermaps.
    EXPECT_FALSE(fs::exists(bankFile("NUL")));
    EXPECT_FALSE(fs::exists(bankFile("con.txt")));
    // Owner permissions are restored on Locked once every case has run.
    fs::permissions(bankFile("Locked"), fs::perms::owner_all);
}

// A level moved between bank files: cut, another file loaded into the tab (the prompt to save
// the cut answered either way) and pasted there.
TEST_F(BankWorkflow, ALevelCutOutlivesAFileLoadedIntoItsTabAndIsPastedThere) {
    // Two three-level banks, Alpha and Beta, listed in that order in the load dialog.
    for (const char* name : {"Alpha", "Beta"}) {
        std::unique_ptr<LevelBank> sample(sampleBank(3, name));
        const std::vector<char> image = writeBank(*sample);
        std::ofstream(bankFile(name), std::ios::binary).write(image.data(), std::streamsize(image.size()));
    }
    startGame();
    openEditor();
    // The loop runs twice on one screen: first declining to save the cut bank, then saving it. The
    // second pass starts from the bank the first pass pasted into.
    for (const int answer : {kNo, kYes}) {
        SCOPED_TRACE(answer == kNo ? "not saved" : "saved");
        // Clicks the centre of slot i and asserts that the grid's first selection is now that
        // slot.
        const auto clickSlot = [&](int i) {
            const GuiElement* slot = game().frontEnd.slotGrid->slots[i];
            runner->pressAt(int(slot->absoluteX + slot->rect.w / 2), int(slot->absoluteY + slot->rect.h / 2));
            runner->releaseAt(int(slot->absoluteX + slot->rect.w / 2), int(slot->absoluteY + slot->rect.h / 2));
            runner->runFor(300);
            ASSERT_EQ(game().frontEnd.slotGrid->selected[0], i);
        };
        // Picks a row, confirms, and asserts that the flow has returned to Idle.
        const auto loadRow = [&](int row) {
            ASSERT_TRUE(click(kFileRowTexts[row]));
            ASSERT_TRUE(click(GuiName::FileDialogOk));
            ASSERT_EQ(gBankFileState, BankFileState::Idle);
        };
        // The prompt appears only when bank 1 is modified, as it is on the second pass after the
        // paste. No loads without saving.
        ASSERT_TRUE(click(GuiName::BankLoad));
        if (runner->isAttached(kNo)) {
            ASSERT_TRUE(click(kNo));
        }
        ASSERT_NO_FATAL_FAILURE(loadRow(0));  // Alpha
        ASSERT_NO_FATAL_FAILURE(clickSlot(2));
        // The cut level's name is recorded before the cut removes it from slot 2.
        const std::string cutName = gUserBank1->levels[2]->name.text();
        // The cut modifies the bank, which is what makes the next Load ask.
        ASSERT_TRUE(click(GuiName::BankCut));
        ASSERT_NE(gClipboardLevel, nullptr);

        ASSERT_TRUE(click(GuiName::BankLoad));
        // answer is kNo or kYes, whichever this pass clicks on the prompt.
        ASSERT_TRUE(runner->isAttached(answer)) << "no prompt to save the cut";
        ASSERT_TRUE(click(answer));
        if (answer == kYes) {
            game().frontEnd.fileNameBox->setValue("");  // the box offers the bank's own name
            type("Alpha Less One");
            ASSERT_TRUE(click(GuiName::FileDialogOk));
            // After the save the flow goes on to the load dialog rather than back to Idle.
            ASSERT_EQ(gBankFileState, BankFileState::LoadDialog);
        }
        // The first pass lists Alpha and Beta, so Beta is row 1. The second adds "Alpha Less One"
        // between them, so Beta is row 2.
        ASSERT_NO_FATAL_FAILURE(loadRow(answer == kYes ? 2 : 1));  // Beta, after Alpha (and Alpha Less One)
        ASSERT_STREQ(gUserBank1->name.text(), "Beta");
        // The load replaced the bank the level was cut from, yet the clipboard, its preview and
        // the Paste button remain.
        ASSERT_NE(gClipboardLevel, nullptr) << "the load emptied the clipboard";
        EXPECT_EQ(game().clipboardPreview->level, gClipboardLevel);
        EXPECT_TRUE(runner->element(GuiName::PasteButton)->hasFlags(ElementFlag::Enabled));

        ASSERT_NO_FATAL_FAILURE(clickSlot(4));
        ASSERT_TRUE(click(GuiName::PasteButton));
        // Pasting into slot 4 brings back the cut level's name and modifies the bank again.
        EXPECT_EQ(gUserBank1->levels[4]->name.text(), cutName);
        EXPECT_EQ(gUserBank1->modified, 1);
        if (answer == kYes) {
            // The file saved after the cut must not hold the cut level in slot 2.
            const std::unique_ptr<LevelBank> saved = loadFile("Alpha Less One");
            ASSERT_NE(saved, nullptr);
            EXPECT_NE(saved->levels[2]->name.text(), cutName) << "the cut level was saved with its bank";
        }
    }
}

TEST_F(BankWorkflow, NewBanksAndTheClipboardFollowTheTabTheyBelongTo) {
    {
        std::unique_ptr<LevelBank> sample(sampleBank(3));
        const std::vector<char> image = writeBank(*sample);
        std::ofstream(bankFile("Sample"), std::ios::binary).write(image.data(), std::streamsize(image.size()));
    }
    startGame();
    openEditor();
    // Chooses the tab and answers No to any prompt. The caption must name that tab's bank. Sample
    // is the only file, so row 0 loads it.
    const auto loadInto = [&](int tab) {
        ASSERT_TRUE(click(tab == 0 ? GuiName::BankTab1Area : GuiName::BankTab2Area));
        ASSERT_TRUE(click(GuiName::BankLoad));
        if (runner->isAttached(kNo)) {
            ASSERT_TRUE(click(kNo));
        }
        EXPECT_EQ(text(GuiName::FileDialogCaption), tab == 0 ? "Load Levelbank into Bank 1" : "Load Levelbank into Bank 2");
        ASSERT_TRUE(click(kFileRowTexts[0]));
        ASSERT_TRUE(click(GuiName::FileDialogOk));
        EXPECT_EQ(gBankFileState, BankFileState::Idle);
    };
    loadInto(0);
    EXPECT_STREQ(gUserBank1->name.text(), "Sample");
    EXPECT_EQ(gUserBank1->levelCount, 25);  // filled up
    EXPECT_EQ(game().bank, gUserBank1);     // never the bank the load replaced

    // Paste is lit exactly when its Enabled flag is set.
    const auto pasteLit = [&] { return runner->element(GuiName::PasteButton)->hasFlags(ElementFlag::Enabled); };
    EXPECT_FALSE(pasteLit()) << "nothing on the clipboard to paste";
    ASSERT_TRUE(click(GuiName::BankCut));  // slot 0 of bank 1
    ASSERT_NE(gClipboardLevel, nullptr);
    EXPECT_TRUE(pasteLit());
    // 0 is the source value when the cut came from bank 1.
    EXPECT_EQ(gClipboardSourceBank, 0);
    EXPECT_EQ(gUserBank1->modified, 1);
    // Loading into bank 2 keeps the clipboard.
    loadInto(1);  // the other tab keeps the clipboard
    EXPECT_NE(gClipboardLevel, nullptr);
    loadInto(0);  // its own tab too: only the slot the level came from is gone
    EXPECT_NE(gClipboardLevel, nullptr);
    // Reloading bank 1 keeps the level but sets the source to -1.
    EXPECT_EQ(gClipboardSourceBank, -1);

    // A bank without changes is made new at once; a modified one asks first.
    ASSERT_TRUE(click(GuiName::BankTab2Area));
    ASSERT_TRUE(click(GuiName::BankNew));
    EXPECT_STREQ(gUserBank2->name.text(), "");
    EXPECT_STREQ(gUserBank2File.text(), "");
    // editLevel on slot 4 sets modified, so the second New asks first.
    editLevel(gUserBank2, 4, "Draft", 2);
    ASSERT_TRUE(click(GuiName::BankNew));
    EXPECT_EQ(text(kMessageTitle), "Save changes to Bank 2");
    EXPECT_EQ(text(kMessageLine1), "before making new bank?");
    // While the prompt is open, nothing has been cleared yet.
    EXPECT_STREQ(gUserBank2->levels[4]->name.text(), "Draft");
    // No makes the bank new without saving, so the flag clears and Draft is gone.
    ASSERT_TRUE(click(kNo));
    EXPECT_EQ(gBankFileState, BankFileState::Idle);
    EXPECT_EQ(gUserBank2->modified, 0);
    EXPECT_STRNE(gUserBank2->levels[4]->name.text(), "Draft");
    EXPECT_TRUE(runner->isAttached(GuiName::BankNew));
    // The bank buttons are enabled again after the prompt.
    EXPECT_TRUE(runner->element(GuiName::BankButtons)->flags & ElementFlag::Enabled);
}

TEST_F(BankWorkflow, CustomLevelsLoadFromTheirDialogAndAFailedLoadLeadsBackToTheMenu) {
    {
        std::unique_ptr<LevelBank> sample(sampleBank(3));
        const std::vector<char> image = writeBank(*sample);
        std::ofstream(bankFile("Avenue"), std::ios::binary).write(image.data(), std::streamsize(image.size()));
        // A file of plain text that cannot be read as a bank.
        std::ofstream(bankFile("Broken"), std::ios::binary) << "not a bank";
    }
    startGame();
    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    EXPECT_EQ(text(GuiName::FileDialogCaption), "Load Custom Levels");
    // Avenue sorts first, so Broken is row 1.
    ASSERT_TRUE(click(kFileRowTexts[1]));  // Broken
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    EXPECT_EQ(text(kMessageLine1), "Failed to load custom levels!");
    ASSERT_TRUE(click(kOk));
    runner->runFor(1000);
    EXPECT_FALSE(runner->isAttached(GuiName::FileDialog));
    EXPECT_TRUE(runner->isAttached(GuiName::MenuCustomButton));
    // After the failure, OK leads back to the menu with no custom bank set.
    EXPECT_EQ(gCustomBank, nullptr);

    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    ASSERT_TRUE(click(kFileRowTexts[0]));  // Avenue
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    runner->runFor(500);
    ASSERT_NE(gCustomBank, nullptr);
    EXPECT_STREQ(gCustomLevelsFile.text(), "Avenue");
    EXPECT_TRUE(runner->isAttached(GuiName::BankGridHost));
    // Custom levels show one bank, so the bank-1 tab is hidden.
    EXPECT_FALSE(runner->element(GuiName::BankTab1)->flags & ElementFlag::Visible);
    EXPECT_EQ(game().frontEnd.slotGrid->shownBank(), gCustomBank);
    // Avenue was written from sampleBank(3), and the check holds it to the same first-level name
    // as sampleBank(1).
    const std::unique_ptr<LevelBank> sample(sampleBank(1));
    EXPECT_STREQ(gCustomBank->levels[0]->name.text(), sample->levels[0]->name.text());
    ASSERT_TRUE(click(GuiName::CustomBack));
    runner->runFor(1000);
    EXPECT_TRUE(runner->isAttached(GuiName::MenuCustomButton));
}

}  // namespace

namespace {
// Returns the first built-in level with at least one car-port and one spray-shop, skipping null
// slots, or null when there is none (the test asserts this).
const Level* builtInLevelWithPortAndShop() {
    for (int b = 0; b < gBuiltInBankCount; ++b)
        for (const Level* l : gBuiltInBanks[b]->levels)
            if (l && l->carPortCount > 0 && l->sprayShopCount > 0) return l;
    return nullptr;
}
}  // namespace

TEST_F(BankWorkflow, ACarPortAndASprayShopEditedInTheirPanelsAreSavedWithTheBank) {
    startGame();
    const Level* model = builtInLevelWithPortAndShop();
    ASSERT_NE(model, nullptr);
    // Slot 0 of bank 1 becomes a copy of that level before the editor opens, so Edit opens the
    // copy.
    delete gUserBank1->levels[0];
    gUserBank1->levels[0] = model->clone();
    openEditor();
    ASSERT_TRUE(click(GuiName::BankEdit));
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 4000));
    // A tile's centre from an object header's tile coordinates, reckoned the same way as the road
    // clicks in the first test.
    const auto centreOf = [](const LevelObjectHeader& o, int* x, int* y) {
        *x = o.tileX * kTileUnits + kTileUnits / 2;
        *y = o.tileY * kTileScreenHeight + kTileScreenHeight / 2;
    };
    // Finds the button labelled "OK" inside the given dialog and clicks its centre, then runs 500
    // ms so the panel can close.
    const auto clickOk = [this](int dialog) {
        GuiElement* ok = buttonLabelled(runner->element(dialog), "OK");
        ASSERT_NE(ok, nullptr);
        const int x = int(ok->absoluteX + ok->rect.w / 2), y = int(ok->absoluteY + ok->rect.h / 2);
        runner->pressAt(x, y);
        runner->releaseAt(x, y);
        runner->runFor(500);
    };

    // The car-port: two more cars sent, half a second longer between them, one fewer expected.
    CarPort* port = gCurrentLevel->carPorts[0];
    // A copy of the port before any edit, from which the expected values are reckoned.
    const CarPort before = *port;
    int x, y;
    centreOf(*port, &x, &y);
    // A right-press on the port's tile opens its panel.
    runner->rightPressAt(x, y);
    runner->runFor(400);
    ASSERT_TRUE(runner->isAttached(GuiName::CarPortDialog));
    ASSERT_TRUE(click(GuiName::SendCountUpButton));
    ASSERT_TRUE(click(GuiName::SendCountUpButton));
    ASSERT_TRUE(click(GuiName::IntervalUpButton));
    ASSERT_TRUE(click(GuiName::CarPortReceiveTab));
    ASSERT_TRUE(click(GuiName::ReceiveCountDownButton));
    clickOk(GuiName::CarPortDialog);
    EXPECT_FALSE(runner->isAttached(GuiName::CarPortDialog));
    // Expected with the bounds the test holds the panel to: a send count of 254 becomes 255 rather
    // than 256, the interval gains 500 up to 8000, and the receive count drops by 1 but not below
    // 1.
    const int sendCount = std::min(before.sendCount + 2, 255);
    const int interval = std::min(before.sendInterval + 500, 8000);
    const int receiveCount = std::max(before.receiveCount - 1, 1);
    EXPECT_EQ(port->sendCount, sendCount);

    // The spray-shop: side A's first colour one up, side B's second one down, each wrapping.
    SprayShop* shop = gCurrentLevel->sprayShops[0];
    const SprayShop shopBefore = *shop;
    centreOf(*shop, &x, &y);
    runner->rightPressAt(x, y);
    runner->runFor(400);
    ASSERT_TRUE(runner->isAttached(GuiName::SprayShopDialog));
    ASSERT_TRUE(click(GuiName::SprayAFromButton));
    const GuiElement* bButton = runner->element(GuiName::SprayBToButton);
    // A right-press on the B to-colour button is the step down that bTo expects.
    runner->rightPressAt(int(bButton->absoluteX + bButton->rect.w / 2), int(bButton->absoluteY + bButton->rect.h / 2));
    clickOk(GuiName::SprayShopDialog);
    // For example, a from-colour of 7 becomes 0 and one of 3 becomes 4; a to-colour of 0 becomes 7
    // and one of 5 becomes 4.
    const int aFrom = shopBefore.sides[0].fromColour >= kHighestColour ? 0 : shopBefore.sides[0].fromColour + 1;
    const int bTo = shopBefore.sides[1].toColour == 0 ? kHighestColour : shopBefore.sides[1].toColour - 1;
    EXPECT_EQ(shop->sides[0].fromColour, aFrom);

    // Out of the editor, and the bank saved under a typed name.
    ASSERT_TRUE(click(GuiName::ToolPanelButtonsA));
    ASSERT_TRUE(runUntil([] { return gGameState == GameState::FrontEnd; }, 3000));
    runner->runFor(1500);
    ASSERT_TRUE(click(GuiName::BankSave));
    type("Paint Works");
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_EQ(gUserBank1->modified, 0);

    // Reading the file back checks every changed value, and that the colours not touched kept
    // theirs.
    auto saved = loadFile("Paint Works");
    ASSERT_TRUE(saved);
    const CarPort& p = *saved->levels[0]->carPorts[0];
    EXPECT_EQ(p.sendCount, sendCount);
    EXPECT_EQ(p.sendInterval, interval);
    EXPECT_EQ(p.receiveCount, receiveCount);
    const SprayShop& s = *saved->levels[0]->sprayShops[0];
    EXPECT_EQ(s.sides[0].fromColour, aFrom);
    EXPECT_EQ(s.sides[0].toColour, shopBefore.sides[0].toColour);
    EXPECT_EQ(s.sides[1].toColour, bTo);
    EXPECT_EQ(s.sides[1].fromColour, shopBefore.sides[1].fromColour);
}

TEST_F(BankWorkflow, EditsDiscardedInTheEditorLeaveTheLevelAsItWas) {
    startGame();
    openEditor();
    // Tiles before the edit, for comparison once the edit is discarded.
    const std::vector<TileCode> before(gUserBank1->levels[0]->tiles, gUserBank1->levels[0]->tiles + kTileCount);
    ASSERT_TRUE(click(GuiName::BankEdit));
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 4000));
    ASSERT_TRUE(click(GuiName::ToolVariantNextButton));
    ASSERT_TRUE(click(GuiName::ToolVariantBackButton));
    for (int row = 1; row <= 4; ++row) {
        runner->pressAt(3 * kTileUnits + kTileUnits / 2, row * kTileScreenHeight + kTileScreenHeight / 2);
        runner->releaseAt(3 * kTileUnits + kTileUnits / 2, row * kTileScreenHeight + kTileScreenHeight / 2);
    }
    // The stamp must have reached the level itself, so that discarding is what restores it.
    ASSERT_NE(gUserBank1->levels[0]->tiles[1 * kBoardColumns + 3], TileCode{}) << "the road was not stamped";
    ASSERT_TRUE(click(GuiName::ToolPanelButtonsB));  // discard the edits
    ASSERT_TRUE(runUntil([] { return gGameState == GameState::FrontEnd; }, 3000));
    const std::vector<TileCode> after(gUserBank1->levels[0]->tiles, gUserBank1->levels[0]->tiles + kTileCount);
    EXPECT_EQ(after, before);
    // Discarding also leaves the bank's modified flag clear.
    EXPECT_EQ(gUserBank1->modified, 0);
}

// A level as its bank file holds it is the same bytes on either drive side, and the board
// stays where it was (turning a level centres it again, and the board with it); a changed
// tile tells it apart.
TEST_F(BankWorkflow, ALevelsStoredBytesAreTheSameOnEitherSideAndLeaveTheBoardWhereItIs) {
    startGame();
    game().handleCommand(153);  // cars keep left, as the file has every level
    Level& level = *gBuiltInBanks[1]->levels[0];
    // A copy taken while cars keep left. It is not turned when the built-in level is, so it stands
    // for the level as stored.
    const std::unique_ptr<Level> stored(level.clone());
    const auto bytes = storedLevelBytes(level, LevelOrientation::DriveSide);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(storedLevelBytes(*stored, LevelOrientation::Stored), bytes);

    game().handleCommand(154);  // cars keep right: every level is turned
    ASSERT_FALSE(gDriveOnLeft);
    // Values the board would not otherwise hold, to show that reading the bytes does not move the
    // board.
    gBoardOffsetX = 17;
    gBoardOffsetY = 23;
    EXPECT_EQ(storedLevelBytes(level, LevelOrientation::DriveSide), bytes);
    EXPECT_EQ(gBoardOffsetX, 17);
    EXPECT_EQ(gBoardOffsetY, 23);
    EXPECT_NE(storedLevelBytes(level, LevelOrientation::Stored), bytes) << "taken as it lies, turned";
    // Swapping the tile between empty and crossroads changes it whatever it held.
    stored->tiles[0] = stored->tiles[0] == kTileEmpty ? kTileCrossroads : kTileEmpty;
    EXPECT_NE(storedLevelBytes(*stored, LevelOrientation::Stored), bytes);
}

namespace {
void writeImage(const fs::path& path, const std::vector<char>& image) {
    std::ofstream(path, std::ios::binary).write(image.data(), std::streamsize(image.size()));
}
}  // namespace

TEST_F(BankWorkflow, ListedFilesMadeElsewhereLoadAndNamesThatAreNoPlainFileAreRefused) {
    const std::unique_ptr<LevelBank> sample(sampleBank(2));
    const std::vector<char> image = writeBank(*sample);
    // 96 x's plus "-end" make 100 characters.
    const std::string longName = std::string(96, 'x') + "-end";  // 100 characters
    for (const std::string& name : {std::string("city-pack"), std::string("Jo's roads"), longName})
        writeImage(bankFile(name), image);
    startGame();
    openEditor();
    // Each file is loaded through its row, counted from the top of the list; three files all fit
    // in the five rows.
    for (const std::string& name : {std::string("city-pack"), std::string("Jo's roads"), longName}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(click(GuiName::BankLoad));
        ASSERT_TRUE(runner->isAttached(GuiName::FileDialog));
        const std::vector<std::string>& files = game().frontEnd.fileBrowser->fileNames;
        const auto row = std::find(files.begin(), files.end(), name) - files.begin();
        ASSERT_LT(row, 5);
        ASSERT_TRUE(click(kFileRowTexts[row]));
        ASSERT_TRUE(click(GuiName::FileDialogOk));
        EXPECT_EQ(gBankFileState, BankFileState::Idle);
        EXPECT_STREQ(gUserBank1->name.text(), name.c_str());
        EXPECT_STREQ(gUserBank1File.text(), name.c_str());
        EXPECT_STREQ(gUserBank1->levels[1]->name.text(), sample->levels[1]->name.text());
    }
    // A name that reaches out of the folder or names a device, as it might stand in the list
    // of another system: refused with the message that says so, and nothing loaded.
    for (const char* name : {"..\\usermaps\\city-pack", "c:city-pack", "NUL", "aux.old"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(click(GuiName::BankLoad));
        game().frontEnd.fileNameBox->setValue(name);
        // The OK button is enabled by hand so that the click carries the name in the box on to the
        // load.
        runner->element(GuiName::FileDialogOk)->setEnabledRecursive(true);
        ASSERT_TRUE(click(GuiName::FileDialogOk));
        EXPECT_EQ(text(kMessageLine1), "Failed to load levelbank!");
        EXPECT_EQ(text(kMessageLine2), "Please choose another name for the file.");
        ASSERT_TRUE(click(kOk));
        // The refused names leave bank 1 as the last file loaded, the long name.
        EXPECT_STREQ(gUserBank1->name.text(), longName.c_str());
    }
}

TEST_F(BankWorkflow, BankFilesWrittenByAnotherProgramLoadPlayAndAreDrawn) {
    startGame();
    // The file is written after startGame, in the usermaps folder the dialog will list.
    saveForeignBank(bankFile("Elsewhere").string());
    const int stray = gBuiltInBanks[1]->levels[0]->arrowCount;  // the stray arrow's index and toolbar slot
    // Steps 16 ms a frame and draws every fourth frame, stopping early once done is true, and
    // returns done. With a done that never holds, 500 ms runs 32 frames and draws 8.
    const auto runDrawn = [this](int ms, const std::function<bool()>& done) {  // every fourth frame drawn
        for (int frame = 0; frame * 16 < ms && !done(); ++frame) {
            runner->step();
            if (frame % 4 == 0) runner->drawFrame();
        }
        return done();
    };

    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    ASSERT_TRUE(click(kFileRowTexts[0]));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    runDrawn(500, [] { return false; });  // the grid's pictures of the levels
    ASSERT_NE(gCustomBank, nullptr);
    // The file's first level has one arrow more than the built-in level, at index stray, with
    // direction 40.
    ASSERT_EQ(gCustomBank->levels[0]->arrowCount, stray + 1);
    EXPECT_EQ(gCustomBank->levels[0]->arrows[stray]->direction, 40);
    ASSERT_GT(gCustomBank->levels[1]->carPortCount, 0);
    // The second level's first car-port sends and receives 255 cars; the third level has no
    // car-port.
    EXPECT_EQ(gCustomBank->levels[1]->carPorts[0]->sendCount, 255);
    EXPECT_EQ(gCustomBank->levels[1]->carPorts[0]->receiveCount, 255);
    EXPECT_EQ(gCustomBank->levels[2]->carPortCount, 0);

    // The level with the stray arrow, drawn: the arrow of a stray direction carried from the
    // toolbar over the junction with its route shown, laid down there, and the cars run over it
    // to the end.
    ASSERT_TRUE(click(GuiName::PlayPress));
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 4000));
    // The index of the first junction tile on the board, or -1 when there is none.
    int junction = -1;
    for (int i = 0; i < kTileCount && junction < 0; ++i)
        if (isJunctionTile(gCurrentLevel->tiles[i])) junction = i;
    ASSERT_GE(junction, 0);
    // Screen position is the board offset plus the tile's column times kTileUnits and its row
    // times kTileScreenHeight, plus half a tile.
    const int x = gBoardOffsetX + junction % kBoardColumns * kTileUnits + kTileUnits / 2;
    const int y = gBoardOffsetY + junction / kBoardColumns * kTileScreenHeight + kTileScreenHeight / 2;
    // Toolbar slots are reckoned 25 pixels apart starting at 16, so index stray lies at 16 + 25 *
    // stray.
    const int slotX = 16 + 25 * stray, slotY = 460;
    runner->pressAt(slotX, slotY);
    // The drag passes a midpoint and is held over the junction for 300 drawn ms, so the route is
    // drawn before the arrow is released.
    runner->moveTo((slotX + x) / 2, (slotY + y) / 2);
    runner->moveTo(x, y);
    runDrawn(300, [] { return false; });
    runner->releaseAt(x, y);
    ASSERT_TRUE(gCurrentLevel->arrows[stray]->isPlaced());
    ASSERT_TRUE(click(GuiName::RunButton));
    // Runs up to 30000 ms, drawing, until runResult becomes nonzero.
    ASSERT_TRUE(runDrawn(30000, [this] { return game().runResult != 0; }));
    runDrawn(2000, [] { return false; });  // and its popup
}

TEST_F(BankWorkflow, ClosingTheWindowAsksAboutUnsavedBanksAsLeavingTheEditorDoes) {
    startGame();
    openEditor();
    // canClose is true when nothing is unsaved.
    EXPECT_TRUE(game().canClose()) << "nothing unsaved";

    // From a level in the editor: Keep, as the editor's button keeps it, and the bank screen
    // asks about the bank.
    ASSERT_TRUE(click(GuiName::BankEdit));
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 4000));
    // Renaming the level while it is in the editor leaves the bank's flag unset, so the first
    // prompt asks about the level.
    gUserBank1->levels[0]->setName("Closing Time");
    // canClose refuses, and the test then waits for the prompts it leads to.
    EXPECT_FALSE(game().canClose());
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(kYes) && text(kMessageTitle) == "Closing the game"; }, 6000));
    EXPECT_EQ(text(kMessageLine1), "Keep the changes to this level?");
    // Runs on until the box has landed before its button is clicked.
    runner->runFor(300);
    ASSERT_TRUE(click(kYes));
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(kYes) && text(kMessageTitle) == "Save changes to Bank 1"; }, 6000));
    EXPECT_EQ(text(kMessageLine1), "before exiting?");
    EXPECT_EQ(gUserBank1->modified, 1);
    runner->runFor(300);
    ASSERT_TRUE(click(kOk));  // Cancel: the game goes on, on the bank screen
    runner->runFor(1000);
    // Cancel must not post a quit.
    EXPECT_FALSE(runner->quitPosted);
    EXPECT_TRUE(runner->isAttached(GuiName::BankSave));

    // Again from the bank screen, answered this time: saved, and the game ends.
    EXPECT_FALSE(game().canClose());
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(kYes) && text(kMessageTitle) == "Save changes to Bank 1"; }, 3000));
    runner->runFor(300);  // landed
    ASSERT_TRUE(click(kYes));
    type("Last Orders");
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    // Once the bank is saved under the typed name, the quit is posted.
    ASSERT_TRUE(runUntil([this] { return runner->quitPosted; }, 4000));
    auto saved = loadFile("Last Orders");
    ASSERT_TRUE(saved);
    EXPECT_STREQ(saved->levels[0]->name.text(), "Closing Time");
}
