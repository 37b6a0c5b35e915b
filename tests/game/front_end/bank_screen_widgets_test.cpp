// The bank screen's slot grid and the file dialog's browser as the player meets them: the
// grid's keys and edges beside a focused edit box, and the browser's listing, rows and scroll bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../widgets/widget_fixture.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/front_end/file_browser_element.h"
#include "game/game_settings.h"
#include "game/widgets/edit_box_element.h"
#include "game/widgets/level_preview_element.h"
#include "gui/colour_box_element.h"
#include "gui/image_element.h"
#include "gui/text_element.h"
#include "model/level_bank.h"

namespace {

// Builds tree 59 with a grid of slot buttons, each a colour-box frame holding an image, plus a
// text label. It then adds the title, the two tab buttons and a preview, and hands the slots to
// the grid. Both banks are filled, and the first is named before setBanks, so the title is built
// from the long name.
class SlotGrid : public WidgetFixture {
protected:
    SlotGrid() {
        // The fixture's font goes in three times so font indices 0 to 2 all resolve to it; the
        // destructor removes all three.
        for (int i = 0; i < 3; ++i) gGuiResources->fonts.items.push_back(&font);
        GuiElement* screen = showTree(59, Rect{0, 0, 640, 480});
        for (int i = 0; i < kBankSlots; ++i) {
            // Five slots to a row at a 44-pixel pitch: slot 7 is column 2 of row 1, at (100, 82),
            // and the click at (120, 102) hits its centre.
            slots[i] = add<ButtonElement>(screen, Rect{12.0f + 44 * (i % 5), 38.0f + 44 * (i / 5), 40, 40});
            GuiElement* frame = add<ColourBoxElement>(slots[i], Rect{0, 0, 40, 40}, 0u);
            add<ImageElement>(frame, Rect{4, 4, 16, 16}, image(7), Rect{0, 0, 16, 16});
            add<TextElement>(slots[i], Rect{0, 20, 40, 20}, &font, "1");
        }
        element(screen, 1337, Rect{300, 40, 200, 200});
        element<TextElement>(screen, 1177, Rect{300, 10, 100, 20}, &font, "");
        // The tab buttons span x 300..360 and 370..430 at y 250..270, where the clicks at (330,
        // 260) and (400, 260) land.
        element(element<ButtonElement>(screen, 1178, Rect{300, 250, 60, 20}), 1185, Rect{0, 0, 60, 20});
        element(element<ButtonElement>(screen, 1186, Rect{370, 250, 60, 20}), 1193, Rect{0, 0, 60, 20});
        auto* preview = new LevelPreviewElement(Rect{0, 0, 64, 54});
        screen->appendChild(preview);
        grid = new BankSlotGridElement(Rect{0, 0, 640, 480}, slots, preview);
        screen->appendChild(grid);
        for (LevelBank* bank : {&first, &second}) bank->fillToCapacity();
        first.setName("a bank name far too long to fit");
        grid->setBanks(&first, &second);
    }
    ~SlotGrid() override { gGuiResources->fonts.items.clear(); }  // the fixture's own font
    // Each call queues one key and runs one update.
    void key(uint8_t code) {
        gInput->pushKey(code);
        update();
    }

    GuiElement* slots[kBankSlots];
    BankSlotGridElement* grid;
    LevelBank first, second;
};

TEST_F(SlotGrid, ArrowKeysStopAtTheGridsEdges) {
    // Each move would leave the grid and stays put, or steps to a neighbour. 22 Down, 4 Right, 5
    // Left and 3 Up stay. 17 Down reaches 22, 6 Left reaches 5, 6 Up reaches 1 and 3 Right reaches
    // 4.
    const struct {
        int from;
        uint8_t key;
        int to;
    } moves[] = {
        {22, KeyCode::Down, 22}, {4, KeyCode::Right, 4}, {5, KeyCode::Left, 5}, {3, KeyCode::Up, 3},
        {17, KeyCode::Down, 22}, {6, KeyCode::Left, 5},  {6, KeyCode::Up, 1},   {3, KeyCode::Right, 4},
    };
    for (const auto& m : moves) {
        // The selection is set directly, so every move starts from its own from.
        grid->selected[0] = m.from;
        key(m.key);
        EXPECT_EQ(grid->selected[0], m.to) << m.from << " key " << int(m.key);
    }
    // After the last move slot 4 is selected, and its frame colour differs from that of slot 3.
    EXPECT_EQ(static_cast<ColourBoxElement*>(slots[4]->firstChild)->colour, 0xFFFFFFFFu);
    EXPECT_EQ(static_cast<ColourBoxElement*>(slots[3]->firstChild)->colour, 0xFFEBC46Fu);
}

TEST_F(SlotGrid, KeysTypedIntoAFocusedEditBoxAreLeftToTheBox) {
    // The box is local, so the focus is cleared before the test ends and the box is destroyed.
    EditBoxElement box(Rect{0, 0, 100, 20}, &font, 20);
    gFocusedEditBox = &box;
    grid->selected[0] = 7;
    gInput->pushKey('a');
    gInput->pushKey(KeyCode::Right);
    update();
    EXPECT_EQ(grid->selected[0], 7);
    // Both keys are still queued: the grid neither acted on them nor took them.
    EXPECT_EQ(gInput->keyCount, 2);
    gFocusedEditBox = nullptr;
}

TEST_F(SlotGrid, TabsSwitchBanksAndALongTitleIsShortened) {
    // Element 1177 is the title built from the first bank's name.
    EXPECT_EQ(std::string(static_cast<TextElement*>(gGuiResources->elementTrees.findElement(1177))->text), "a bank name ...");
    click(330, 260);
    EXPECT_EQ(grid->mode, 0);
    click(400, 260);
    EXPECT_EQ(grid->mode, 1);
    click(12 + 44 * 2 + 20, 38 + 44 + 20);  // slot 7 of the second bank
    EXPECT_EQ(grid->selected[1], 7);
    // Selecting in the second bank also sets gUserBank2Level.
    EXPECT_EQ(gUserBank2Level, 7);
    // Without a lane table no level is valid: no icon in a user bank.
    EXPECT_FALSE(slots[0]->firstChild->firstChild->flags & ElementFlag::Visible);
}

// Builds tree 42 at (100, 60) with kFileRows row texts 24 pixels apart. It adds a 120-high scroll
// track whose id is written to the ScrollTrack constant, up and down buttons, OK as 826, and the
// name box with a 260 limit. Every test needs the browser bound to these before it runs.
class FileBrowser : public WidgetFixture {
protected:
    FileBrowser() {
        GuiElement* dialog = showTree(42, Rect{100, 60, 440, 360});
        for (int i = 0; i < kFileRows; ++i) {
            GuiElement* row = add(dialog, Rect{10, 40.0f + 24 * i, 200, 22});
            element<TextElement>(row, rowIds[i], Rect{0, 0, 200, 22}, &font, "");
        }
        gGameConstants[GameConstant::ScrollTrack] = 845;
        GuiElement* track = element(dialog, 845, Rect{220, 40, 16, 120});
        element(track, 846, Rect{0, 0, 16, 120});
        add(element<ButtonElement>(dialog, 910, Rect{220, 20, 16, 16}), Rect{0, 0, 16, 16});
        add(element<ButtonElement>(dialog, 912, Rect{220, 164, 16, 16}), Rect{0, 0, 16, 16});
        element<ButtonElement>(dialog, 826, Rect{300, 300, 60, 24});
        GuiElement* frame = element(dialog, 892, Rect{10, 200, 300, 24});
        box = element<EditBoxElement>(element(frame, 901, Rect{0, 0, 300, 24}), 0, Rect{0, 0, 300, 24}, &font, 260u);
        browser = new FileBrowserElement(Rect{0, 0, 440, 360}, box);
        dialog->appendChild(browser);
        EXPECT_TRUE(browser->bound());
        // The folder name joins the random seed and the test name, so neither runs nor tests share
        // a folder. It is removed first so each test starts without it.
        folder = std::filesystem::temp_directory_path() / ("browser_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // Appending "" adds a trailing separator, so folder + name + ".cvl" makes a path.
        browser->folder = (folder / "").string();
    }
    ~FileBrowser() override {
        gFocusedEditBox = nullptr;
        std::filesystem::remove_all(folder);
    }
    void files(std::initializer_list<const char*> names) {
        std::filesystem::create_directories(folder);
        // Each file holds the single byte "x".
        for (const char* n : names) std::ofstream(folder / n) << "x";
    }
    std::string row(int i) const { return static_cast<TextElement*>(gGuiResources->elementTrees.findElement(rowIds[i]))->text; }
    bool okEnabled() const { return gGuiResources->elementTrees.findElement(826)->flags & ElementFlag::Enabled; }

    const int rowIds[kFileRows] = {841, 858, 869, 880, 891};
    EditBoxElement* box;
    FileBrowserElement* browser;
    std::filesystem::path folder;
};

// Only what a load opens is listed: no name the load refuses (too long, a tab or a newline,
// only dots and spaces, a device name), and "X.CVL" only where NAME.cvl opens it (a file system
// that ignores case, as Windows' does).
TEST_F(FileBrowser, ListsOnlyTheBankFilesALoadOpensSortedWithoutRegardToCase) {
    files({"beta.cvl", "Alpha.cvl", "gamma.cvl", "Shout.CVL", "a.cvlx", "notes.txt", ".cvl", "tab\there.cvl",
           "new\nline.cvl", ". ..cvl", "con.cvl"});
    // A 252-character file name.
    std::ofstream(folder / (std::string(248, 'n') + ".cvl")) << "x";
    // A directory with a bank-like name, which is not a regular file.
    std::filesystem::create_directories(folder / "dir.cvl");
    // caseBlind records whether Shout.cvl opens Shout.CVL on this file system.
    const bool caseBlind = std::filesystem::is_regular_file(folder / "Shout.cvl");
    // Sorted without regard to case: Alpha, beta, gamma, then Shout if listed.
    std::vector<std::string> expected{"Alpha", "beta", "gamma"};
    if (caseBlind) expected.push_back("Shout");
    browser->open(false);
    EXPECT_EQ(browser->fileNames, expected);
    for (const std::string& name : browser->fileNames)
        EXPECT_TRUE(std::filesystem::is_regular_file(browser->folder + name + ".cvl")) << name;  // what a load opens
    EXPECT_EQ(browser->fileCount, static_cast<int>(expected.size()));
    // Three files fit in the rows, so there is nothing to scroll and up stays disabled.
    EXPECT_EQ(browser->maxFirstRow, 0);
    EXPECT_EQ(row(0), "Alpha");
    // The row just past the last name is empty.
    EXPECT_EQ(row(static_cast<int>(expected.size())), "");
    EXPECT_FALSE(browser->upButton->flags & ElementFlag::Enabled);
    EXPECT_TRUE(std::filesystem::current_path() != folder);
}

TEST_F(FileBrowser, AMissingFolderIsMadeAndListsNothing) {
    // On an absent folder, open creates it and focuses the name box; with an empty name OK stays
    // off.
    browser->open(true);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(browser->fileCount, 0);
    EXPECT_EQ(gFocusedEditBox, box);
    EXPECT_FALSE(okEnabled());
}

TEST_F(FileBrowser, SixFilesScrollByOneAndARowClickFillsTheFullName) {
    // Six files over five rows leave one row to scroll. The expected values match a 120-high
    // track: 120 / 6 gives 20 per row, and 5 * 20 gives 100 for the thumb.
    files({"a1.cvl", "a2.cvl", "a3.cvl", "a4.cvl", "a5.cvl", "averyveryverylongname.cvl"});
    browser->open(false);
    EXPECT_EQ(browser->maxFirstRow, 1);
    EXPECT_FLOAT_EQ(browser->rowScale, 20.0f);
    EXPECT_EQ(browser->thumb->rect.h, 100);
    // The name matches without regard to case and scrolls it into view, so it shows in row 4,
    // shortened.
    browser->selectName("AVERYVERYVERYLONGNAME");
    EXPECT_EQ(browser->firstRow, 1);
    EXPECT_EQ(row(4), "averyveryverylongnam...");
    box->setText("", true);
    EXPECT_FALSE(okEnabled());
    // x 160 and y 206 fall inside row 4 (y 196..218). The click fills the box with the full name,
    // not the shortened row text.
    click(100 + 10 + 50, 60 + 40 + 24 * 4 + 10);
    EXPECT_EQ(std::string(box->text), "averyveryverylongname");
    EXPECT_TRUE(okEnabled());
    // (328, 88) is inside the up button at x 320..336, y 80..96.
    click(100 + 228, 60 + 28);  // up
    EXPECT_EQ(browser->firstRow, 0);
    click(100 + 228, 60 + 28);  // already at the top
    EXPECT_EQ(browser->firstRow, 0);
}

TEST_F(FileBrowser, InSaveModeOkFollowsTheNameBox) {
    files({"one.cvl"});
    // In save mode OK stays off until the name box holds a value, and it updates on the next
    // update.
    browser->open(true);
    update();
    EXPECT_FALSE(okEnabled());
    box->setValue("two");
    update();
    EXPECT_TRUE(okEnabled());
}

}  // namespace
