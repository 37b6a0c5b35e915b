// Every prompt and dialog of the editor's bank files answered each way (OK, Cancel, Yes, No),
// with the other tab, Play and the grid clicked while each is open: afterwards the two banks,
// the remembered files and the files on disk are what the player chose, nothing replaced,
// cleared or written that no prompt named, and the arrow keys move the grid again.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../model/bank_images.h"
#include "bank_screen_fixture.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/front_end/file_browser_element.h"
#include "game/widgets/edit_box_element.h"
#include "gui/gui_element.h"

namespace {

// Virtual-key codes passed to typeKey: typeName presses Back once for each character already in
// the file-name box, and the final check presses Right to move the grid's selection by one slot.
constexpr unsigned kVkBack = 0x08, kVkRight = 0x27;
// markerOf gives this marker when level 0 still has the default level name and the bank's name is
// empty, so a bank made new compares equal whatever the default level name is.
constexpr const char* kFresh = "(fresh)";  // the marker of a bank made new

// What the player does: a button of the bank screen, an answer, a file row, a typed name.
enum class Op { Tab2, Load, Save, New, Back, Yes, No, Cancel, Ok, Pick, Type };
// One player action; name is read only by Pick (the file row to click) and Type (the text to put
// in the box), and stays empty for every other op.
struct Step {
    Op op;
    const char* name = "";
};

// The world after a row: each bank by the name of its first level (its marker), its modified
// flag and remembered file; each file on disk by its first level's name; the screen.
struct World {
    // The defaults are the world SetUp builds: bank 1 marked "Edited One" with "First" remembered,
    // bank 2 marked "Edited Two" with no file, and First and Source on disk. Damaged is left out
    // because world() skips it. Both modified flags default to 0, so each expected lambda sets a
    // flag back to 1 where the row leaves that change unsaved.
    std::string bank1 = "Edited One", bank2 = "Edited Two";
    int modified1 = 0, modified2 = 0;
    std::string file1 = "First", file2;
    std::map<std::string, std::string> disk = {{"First", "Old First"}, {"Source", "From Source"}};
    bool onBankScreen = true;
    // The defaulted comparison checks every field, so one extra file on disk or a flag left set
    // fails the row.
    bool operator==(const World&) const = default;
};

// Lets gtest print both worlds when they differ: "*" marks a modified bank and brackets hold its
// remembered file, e.g. "bank 1 Edited One* [First], bank 2 Edited Two [], disk: First=Old First
// Source=From Source, bank screen".
std::ostream& operator<<(std::ostream& out, const World& w) {
    out << "bank 1 " << w.bank1 << (w.modified1 ? "*" : "") << " [" << w.file1 << "], bank 2 " << w.bank2
        << (w.modified2 ? "*" : "") << " [" << w.file2 << "], disk:";
    for (const auto& [name, marker] : w.disk) out << " " << name << "=" << marker;
    return out << (w.onBankScreen ? ", bank screen" : ", left");
}

// modified1 and modified2 are the flags SetUp sets before the editor opens, and they decide which
// prompts appear. expected receives a default World and changes only what the steps should alter.
struct Row {
    const char* what;
    int modified1, modified2;
    std::vector<Step> steps;
    World (*expected)(World);
};

// Each row runs as its own test, named Row plus its index, so inserting a row renames the ones
// after it. Rows ending in Cancel or overwrite No keep modified1 at 1, as SetUp set it.
const Row kRows[] = {
    {"load into bank 1: OK", 0, 0, {{Op::Load}, {Op::Pick, "Source"}, {Op::Ok}},
     [](World w) { w.bank1 = "From Source", w.file1 = "Source"; return w; }},
    {"load into bank 1: Cancel", 0, 0, {{Op::Load}, {Op::Cancel}}, [](World w) { return w; }},
    {"load over changes: Cancel", 1, 0, {{Op::Load}, {Op::Cancel}}, [](World w) { w.modified1 = 1; return w; }},
    {"load over changes: No, then OK", 1, 0, {{Op::Load}, {Op::No}, {Op::Pick, "Source"}, {Op::Ok}},
     [](World w) { w.bank1 = "From Source", w.file1 = "Source"; return w; }},
    {"load over changes: No, then Cancel", 1, 0, {{Op::Load}, {Op::No}, {Op::Cancel}},
     [](World w) { w.modified1 = 1; return w; }},
    {"load over changes: Yes, saved under a new name, then loaded", 1, 0,
     {{Op::Load}, {Op::Yes}, {Op::Type, "Fresh"}, {Op::Ok}, {Op::Pick, "Source"}, {Op::Ok}},
     [](World w) { w.bank1 = "From Source", w.file1 = "Source", w.disk["Fresh"] = "Edited One"; return w; }},
    {"load over changes: Yes, overwrite Yes, then loaded", 1, 0,
     {{Op::Load}, {Op::Yes}, {Op::Ok}, {Op::Yes}, {Op::Pick, "Source"}, {Op::Ok}},
     [](World w) { w.bank1 = "From Source", w.file1 = "Source", w.disk["First"] = "Edited One"; return w; }},
    {"load over changes: Yes, overwrite No", 1, 0, {{Op::Load}, {Op::Yes}, {Op::Ok}, {Op::No}},
     [](World w) { w.modified1 = 1; return w; }},
    {"load over changes: Yes, save Cancel", 1, 0, {{Op::Load}, {Op::Yes}, {Op::Cancel}},
     [](World w) { w.modified1 = 1; return w; }},
    {"load into bank 2", 0, 1, {{Op::Tab2}, {Op::Load}, {Op::No}, {Op::Pick, "Source"}, {Op::Ok}},
     [](World w) { w.bank2 = "From Source", w.file2 = "Source"; return w; }},
    {"load a damaged file: OK", 1, 0, {{Op::Load}, {Op::No}, {Op::Pick, "Damaged"}, {Op::Ok}, {Op::Ok}},
     [](World w) { w.modified1 = 1; return w; }},
    {"save bank 1 over its file: Yes", 1, 0, {{Op::Save}, {Op::Ok}, {Op::Yes}},
     [](World w) { w.disk["First"] = "Edited One"; return w; }},
    {"save bank 1 over its file: No", 1, 0, {{Op::Save}, {Op::Ok}, {Op::No}}, [](World w) { w.modified1 = 1; return w; }},
    {"save bank 1: Cancel", 1, 0, {{Op::Save}, {Op::Cancel}}, [](World w) { w.modified1 = 1; return w; }},
    {"save bank 2 under a new name", 1, 1, {{Op::Tab2}, {Op::Save}, {Op::Type, "Second"}, {Op::Ok}},
     [](World w) { w.modified1 = 1, w.file2 = "Second", w.disk["Second"] = "Edited Two"; return w; }},
    {"save bank 2 over another file: Yes", 0, 1,
     {{Op::Tab2}, {Op::Save}, {Op::Type, "Source"}, {Op::Ok}, {Op::Yes}},
     [](World w) { w.file2 = "Source", w.disk["Source"] = "Edited Two"; return w; }},
    {"new bank without changes", 0, 0, {{Op::New}}, [](World w) { w.bank1 = kFresh, w.file1 = ""; return w; }},
    {"new bank: Cancel, then a save over its file keeps the bank", 1, 0,
     {{Op::New}, {Op::Cancel}, {Op::Save}, {Op::Ok}, {Op::Yes}},
     [](World w) { w.disk["First"] = "Edited One"; return w; }},
    {"new bank: Yes, save Cancel, then a load asks and loads", 1, 0,
     {{Op::New}, {Op::Yes}, {Op::Cancel}, {Op::Load}, {Op::No}, {Op::Pick, "Source"}, {Op::Ok}},
     [](World w) { w.bank1 = "From Source", w.file1 = "Source"; return w; }},
    {"new bank: No", 1, 0, {{Op::New}, {Op::No}}, [](World w) { w.bank1 = kFresh, w.file1 = ""; return w; }},
    {"new bank: Yes, saved under a new name", 1, 0, {{Op::New}, {Op::Yes}, {Op::Type, "Fresh"}, {Op::Ok}},
     [](World w) { w.bank1 = kFresh, w.file1 = "", w.disk["Fresh"] = "Edited One"; return w; }},
    {"new bank: Yes, overwrite Yes", 1, 0, {{Op::New}, {Op::Yes}, {Op::Ok}, {Op::Yes}},
     [](World w) { w.bank1 = kFresh, w.file1 = "", w.disk["First"] = "Edited One"; return w; }},
    {"new bank: Yes, overwrite No", 1, 0, {{Op::New}, {Op::Yes}, {Op::Ok}, {Op::No}},
     [](World w) { w.modified1 = 1; return w; }},
    {"leave without changes", 0, 0, {{Op::Back}}, [](World w) { w.onBankScreen = false; return w; }},
    {"leave: Cancel", 1, 0, {{Op::Back}, {Op::Cancel}}, [](World w) { w.modified1 = 1; return w; }},
    {"leave: No", 1, 0, {{Op::Back}, {Op::No}},
     [](World w) { w.modified1 = 1, w.onBankScreen = false; return w; }},
    {"leave: Yes, overwrite Yes", 1, 0, {{Op::Back}, {Op::Yes}, {Op::Ok}, {Op::Yes}},
     [](World w) { w.disk["First"] = "Edited One", w.onBankScreen = false; return w; }},
    {"leave: Yes, overwrite No", 1, 0, {{Op::Back}, {Op::Yes}, {Op::Ok}, {Op::No}},
     [](World w) { w.modified1 = 1; return w; }},
    {"leave: Yes, save Cancel", 1, 0, {{Op::Back}, {Op::Yes}, {Op::Cancel}}, [](World w) { w.modified1 = 1; return w; }},
    {"leave with both changed: No, then Yes for bank 2", 1, 1,
     {{Op::Back}, {Op::No}, {Op::Yes}, {Op::Type, "Second"}, {Op::Ok}},
     [](World w) {
         // Bank 1 was declined, so its flag stays 1. Bank 2 was saved under "Second", which
         // becomes its remembered file and clears its flag.
         w.modified1 = 1, w.file2 = "Second", w.disk["Second"] = "Edited Two", w.onBankScreen = false;
         return w;
     }},
    {"leave with both changed: Yes under a new name, then No", 1, 1,
     {{Op::Back}, {Op::Yes}, {Op::Type, "Fresh"}, {Op::Ok}, {Op::No}},
     [](World w) {
         // Bank 1 was saved as "Fresh", which replaces "First" as its remembered file. Bank 2 was
         // declined and keeps its flag.
         w.file1 = "Fresh", w.disk["Fresh"] = "Edited One", w.modified2 = 1, w.onBankScreen = false;
         return w;
     }},
    {"leave with bank 2 changed: Cancel", 0, 1, {{Op::Back}, {Op::Cancel}}, [](World w) { w.modified2 = 1; return w; }},
};

class BankWorkflowTable : public BankScreenFixture, public ::testing::WithParamInterface<Row> {
protected:
    // The files go into the folder before startGame runs. Bank state is then set on the loaded
    // globals, and openEditor comes last, so the screen shows the banks as set.
    void SetUp() override {
        {
            // The block frees the sample banks once their images are written.
            std::unique_ptr<LevelBank> first(markedBank("Old First")), source(markedBank("From Source"));
            writeFile("First", writeBank(*first));
            writeFile("Source", writeBank(*source));
            // Damaged is Source's image with one bit of its first byte flipped, so it fails to
            // load. world() skips it, and no expected disk lists it.
            std::vector<char> damaged = writeBank(*source);
            damaged[0] ^= 4;
            writeFile("Damaged", damaged);
        }
        startGame();
        // Bank 1 was loaded from "First" and edited; bank 2 has no file. Both first levels play.
        mark(gUserBank1, "Edited One");
        // The bank's name and gUserBank1File are both "First", so the save dialog offers that
        // name, and OK on it asks to overwrite (the rows Save, Ok, Yes).
        gUserBank1->setName("First");
        gUserBank1File.assign("First");
        mark(gUserBank2, "Edited Two");
        // The flags are set after mark, which leaves them alone, so the row alone decides whether
        // Load, New or Back prompt first.
        gUserBank1->modified = uint8_t(GetParam().modified1);
        gUserBank2->modified = uint8_t(GetParam().modified2);
        openEditor();
    }

    // Renames level 0 of a sample bank so that world() can tell from a loaded file which bank was
    // written into it.
    static LevelBank* markedBank(const char* marker) {
        LevelBank* bank = sampleBank(2);
        bank->levels[0]->setName(marker);
        return bank;
    }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the game starts.
    void writeFile(const std::string& name, const std::vector<char>& image) {
        std::ofstream(bankFile(name), std::ios::binary).write(image.data(), std::streamsize(image.size()));
    }
    // The old level 0 is deleted before its pointer is overwritten by a clone of the first
    // built-in level of bank index 1, which is then renamed to the marker.
    static void mark(LevelBank* bank, const char* marker) {
        delete bank->levels[0];
        bank->levels[0] = gBuiltInBanks[1]->levels[0]->clone();
        bank->levels[0]->setName(marker);
    }
    // Builds a default Level with its default texts to learn the fresh level name. Level 0 with
    // that name plus an empty bank name reads as kFresh; anything else reads as level 0's name.
    static std::string markerOf(const LevelBank* bank) {
        Level fresh;
        fresh.setDefaultTexts();
        const char* name = bank->levels[0]->name.text();
        return std::string(name) == fresh.name.text() && !*bank->name.text() ? kFresh : name;
    }

    // Builds the world from the globals and the usermaps folder. Every file except Damaged is
    // loaded, and one that fails reads as "(unreadable)", which no expected World holds.
    // onBankScreen is whether the grid host is still attached.
    World world() {
        World w;
        w.bank1 = markerOf(gUserBank1), w.bank2 = markerOf(gUserBank2);
        w.modified1 = gUserBank1->modified, w.modified2 = gUserBank2->modified;
        w.file1 = gUserBank1File.text(), w.file2 = gUserBank2File.text();
        w.disk.clear();
        for (const auto& entry : fs::directory_iterator(folder / "usermaps")) {
            const std::string name = entry.path().stem().string();
            if (name == "Damaged") continue;
            auto bank = loadFile(name);
            w.disk[name] = bank ? bank->levels[0]->name.text() : "(unreadable)";
        }
        w.onBankScreen = runner->isAttached(GuiName::BankGridHost);
        return w;
    }

    // Behind an open dialog or prompt: the other tab, a slot of the grid and Play.
    void clickBehind() {
        // The click goes to the tab the grid's mode does not point at: when mode is 0, the second
        // tab's area is clicked.
        const int other = game().frontEnd.slotGrid->mode == 0 ? GuiName::BankTab2Area : GuiName::BankTab1Area;
        runner->click(other);
        // Slot 3's centre is its absolute position plus half its size, pressed and released as a
        // mouse would.
        const GuiElement* slot = game().frontEnd.slotGrid->slots[3];
        const int x = int(slot->absoluteX + slot->rect.w / 2), y = int(slot->absoluteY + slot->rect.h / 2);
        runner->pressAt(x, y);
        runner->releaseAt(x, y);
        runner->click(GuiName::PlayPress);  // a level started here would leave the bank screen
        // Gives the three clicks time to act before the step itself runs.
        runner->runFor(300);
    }
    // The row is counted from the top of the list. A name not in the list gives the list's size,
    // so the assertion catches both a missing file and one below the five row texts.
    void pickFile(const char* name) {
        const std::vector<std::string>& files = game().frontEnd.fileBrowser->fileNames;
        const auto row = std::find(files.begin(), files.end(), name) - files.begin();
        ASSERT_LT(row, 5) << name;
        ASSERT_TRUE(click(kFileRowTexts[row]));
    }
    // Presses Back as many times as the box has characters, clearing any name the dialog offered,
    // then types. The assertion checks that the box holds exactly the name.
    void typeName(const char* name) {
        const EditBoxElement* box = game().frontEnd.fileNameBox;
        for (size_t n = std::strlen(box->text); n > 0; --n) runner->typeKey(kVkBack);
        type(name);
        runner->runFor(100);
        ASSERT_STREQ(box->text, name);
    }
    void play(const Step& s) {
        // An open file dialog, or a message box with a Yes or a third button, counts as a dialog.
        // Type steps are not preceded by the clicks behind it.
        const bool dialogOpen = runner->isAttached(GuiName::FileDialog) || runner->isAttached(kYes) ||
                                runner->isAttached(kOk);
        if (dialogOpen && s.op != Op::Type) clickBehind();
        // A message box that has gone may stay in the tree; the flow's state says what is open.
        using S = BankFileState;
        // The state is read after clickBehind. It decides whether Cancel and Ok go to the file
        // dialog's buttons or to the message box's third button. In "load over changes: Cancel"
        // the prompt is open, so Cancel clicks kOk.
        const S state = gBankFileState;
        const bool fileDialog = state == S::LoadDialog || state == S::SaveDialog || state == S::SaveDialogBeforeLoading ||
                                state == S::LeavingSaveDialogBank1 || state == S::LeavingSaveDialogBank2;
        // Each button of the bank screen is pressed with the row's tab chosen.
        const bool bankButton = s.op == Op::Load || s.op == Op::Save || s.op == Op::New;
        // The row's tab is clicked before each bank button, so the button acts on the row's bank
        // whatever tab clickBehind left chosen.
        if (bankButton) {
            ASSERT_TRUE(click(rowTab == 0 ? GuiName::BankTab1Area : GuiName::BankTab2Area));
        }
        switch (s.op) {
        // Tab2 only records the tab; it is clicked with the next bank button.
        case Op::Tab2: rowTab = 1; break;
        case Op::Load: ASSERT_TRUE(click(GuiName::BankLoad)); break;
        case Op::Save: ASSERT_TRUE(click(GuiName::BankSave)); break;
        case Op::New: ASSERT_TRUE(click(GuiName::BankNew)); break;
        case Op::Back: ASSERT_TRUE(click(GuiName::BankBack)); break;
        case Op::Yes: ASSERT_TRUE(click(kYes)); break;
        case Op::No: ASSERT_TRUE(click(kNo)); break;
        case Op::Cancel: ASSERT_TRUE(click(fileDialog ? GuiName::FileDialogCancel : kOk)); break;
        case Op::Ok: ASSERT_TRUE(click(fileDialog ? GuiName::FileDialogOk : kOk)); break;
        case Op::Pick: pickFile(s.name); break;
        case Op::Type: typeName(s.name); break;
        }
    }

    // 0 stands for bank 1 and 1 for bank 2; only Tab2 changes it.
    int rowTab = 0;
};

TEST_P(BankWorkflowTable, LeavesTheBanksAndFilesAsThePlayerChose) {
    const Row& row = GetParam();
    for (const Step& s : row.steps) {
        // The step's index is its offset in the row's vector.
        ASSERT_NO_FATAL_FAILURE(play(s)) << "step " << &s - row.steps.data();
        // Checked after every step because clickBehind presses Play while a dialog is open.
        ASSERT_EQ(gGameState, GameState::FrontEnd) << "a click behind a dialog started a level";
    }
    // Lets saves, loads and the screen change settle before the world is read.
    runner->runFor(1500);
    EXPECT_EQ(world(), row.expected(World{}));
    // A row that leaves the bank screen has no grid or bank buttons left to check.
    if (!row.expected(World{}).onBankScreen) return;
    EXPECT_EQ(gBankFileState, BankFileState::Idle);
    EXPECT_FALSE(runner->isAttached(GuiName::FileDialog));
    EXPECT_TRUE(runner->element(GuiName::BankButtons)->hasFlags(ElementFlag::Enabled));
    // No box is left holding the keys: the arrows move the grid's selection.
    const int before = game().frontEnd.slotGrid->shownSlot();
    runner->typeKey(kVkRight);
    runner->runFor(100);
    EXPECT_EQ(game().frontEnd.slotGrid->shownSlot(), before + 1);
}

// Rows are named by index because the what strings hold spaces and colons, which gtest does not
// allow in test names.
INSTANTIATE_TEST_SUITE_P(EveryAnswer, BankWorkflowTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return "Row" + std::to_string(info.index); });

}  // namespace
