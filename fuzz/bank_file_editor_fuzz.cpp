// Fuzz target: a bank file as the editor meets it. The input is the plain body of a bank image
// (from its version on), sealed with its check word and scrambled as the game writes files,
// so that the fuzzer explores what a file holds rather than its check word. In a fresh game it
// is loaded with the editor's Load, and each of its levels opened with Edit Level, every hint
// opened in the hint panel, the Arrow Toolbar opened and each of its slots clicked, every frame
// drawn. Any sanitizer report, or an editor that cannot be reached again, is a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/labelled_button.h"
#include "play_folder.h"
#include "../tests/model/bank_images.h"
#include "app/host/headless_game.h"
#include "app/memory_registry_store.h"
#include "app/registry_store.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/widgets/arrow_palette_element.h"
#include "gui/button_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/game_mode.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_storage.h"

namespace fs = std::filesystem;

namespace {
constexpr int kWaitLimitMs = 8000;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

class EditorVisit {
public:
    explicit EditorVisit(HeadlessGame& runner) : runner_(runner) {}

    // The file loaded into the first tab; false when the game refused it (and said so).
    bool load() {
        if (!waitFor([this] { return runner_.isAttached(GuiName::MenuEditorButton) && transitionsPlayed(); }) ||
            !click(GuiName::MenuEditorButton) || !waitFor([this] { return bankScreenReady(); }))
            fail("the editor does not open");
        if (!click(GuiName::BankLoad) || !click(GuiName::FileRow1)) fail("the file cannot be chosen in the load dialog");
        runner_.drawEveryFrame = true;  // from the file's levels on
        if (!click(GuiName::FileDialogOk)) fail("the load dialog cannot be answered");
        if (runner_.isAttached(GuiName::MessageOk)) {
            click(GuiName::MessageOk);
            if (!waitFor([this] { return bankScreenReady(); })) fail("the refused file's message does not close");
            return false;
        }
        if (!waitFor([this] { return bankScreenReady(); })) fail("the bank screen does not come back after the load");
        return true;
    }

    void visitLevel(int slot) {
        BankSlotGridElement& grid = *runner_.game().frontEnd.slotGrid;
        // Back from a level, the grid takes a click only after a moment, as a player finds.
        for (int tries = 0; tries < 20 && grid.selected[0] != slot; ++tries) clickAt(grid.slots[slot]);
        if (grid.selected[0] != slot) fail("the level's slot cannot be chosen");
        if (!click(GuiName::BankEdit) || !waitFor([this] { return editing(); })) fail("Edit Level does not open the level");
        openHints();
        openArrowToolbar();
        click(GuiName::ToolPanelButtonsB);  // dropped: nothing was changed
        if (runner_.isAttached(GuiName::MessageYes)) click(GuiName::MessageYes);
        if (!waitFor([this] { return bankScreenReady(); })) fail("the bank screen does not come back from the level");
    }

private:
    void openHints() {
        const Level& level = *gCurrentLevel;
        for (int i = 0; i < level.hintCount; ++i) {
            const int x = gBoardOffsetX + level.hintX(i) * kTileUnits + kTileUnits / 2;
            const int y = gBoardOffsetY + level.hintY(i) * kTileScreenHeight + kTileScreenHeight / 2;
            runner_.rightPressAt(x, y);
            runner_.runFor(600);
            if (!runner_.isAttached(GuiName::HintDialog)) continue;
            clickAt(buttonLabelled(runner_.element(GuiName::HintDialog), "Cancel"));
            if (!waitFor([this] { return closed(GuiName::HintDialog); })) fail("the hint panel does not close");
        }
    }
    void openArrowToolbar() {
        if (!click(GuiName::EditorPaletteButton) || !runner_.isAttached(GuiName::ArrowPaletteDialog))
            fail("the Arrow Toolbar does not open");
        ArrowPaletteElement& palette = *runner_.game().arrowPalette;
        for (int slot = 0; slot < kPaletteSlots; ++slot) {
            if (!palette.slotHoldsArrow(slot)) continue;
            // A right click drops the direction, so that the slot's click takes its arrow up
            // rather than putting the last one taken there.
            runner_.rightPressAt(int(palette.absoluteX) + 4, int(palette.absoluteY) + 4);
            clickAt(palette.slotButtons[slot]);
        }
        clickAt(buttonLabelled(runner_.element(GuiName::ArrowPaletteDialog), "Cancel"));
        if (!waitFor([this] { return closed(GuiName::ArrowPaletteDialog); })) fail("the Arrow Toolbar does not close");
    }

    bool click(int number) {
        if (!runner_.press(number)) return false;
        if (!runner_.release(number)) runner_.releaseAt(0, 0);  // the press took its element away
        runner_.runFor(400);
        return true;
    }
    void clickAt(const GuiElement* e) {
        if (!e) fail("a button the visit needs is not there");
        const int x = int(e->absoluteX + e->rect.w / 2), y = int(e->absoluteY + e->rect.h / 2);
        runner_.pressAt(x, y);
        runner_.releaseAt(x, y);
        runner_.runFor(200);
    }
    template <typename Done>
    bool waitFor(Done done) {
        for (int t = 0; t < kWaitLimitMs && !done(); t += 100) runner_.runFor(100);
        return done();
    }
    // At rest on the bank screen, its transitions played: the grid takes clicks only then.
    bool bankScreenReady() const {
        const GuiElement* buttons = runner_.element(GuiName::BankButtons);
        if (gGameState != GameState::FrontEnd || !runner_.isAttached(GuiName::BankSave) || !buttons ||
            !buttons->hasFlags(ElementFlag::Enabled) || gBankFileState != BankFileState::Idle)
            return false;
        return transitionsPlayed();
    }
    bool transitionsPlayed() const {
        for (int i = 0; i < gGuiResources->transitions.count(); ++i)
            if (runner_.game().transitionPlayer->isPlaying(gGuiResources->transitions.at(i))) return false;
        return true;
    }
    bool closed(int dialog) const { return !runner_.isAttached(dialog) && editing(); }
    bool editing() const {
        const Game& game = runner_.game();
        return gGameState == GameState::Planning && gEditorMode && game.zoom >= 1.0f &&
               game.elements.boardPanel->hasFlags(ElementFlag::Enabled);
    }

    HeadlessGame& runner_;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& folder = freshPlayFolder("bank-file-editor");
    BankBody body;
    body.bytes.assign(data, data + size);
    const std::vector<char> image = sealBankImage(body);
    const fs::path file = folder / "usermaps" / "Fuzzed.cvl";
    std::ofstream(file, std::ios::binary).write(image.data(), static_cast<std::streamsize>(image.size()));
    const std::unique_ptr<LevelBank> read(loadBankFile(file.string().c_str()).bank);
    const int levels = read ? read->levelCount : 0;  // the editor fills the rest of the tab with new ones

    MemoryRegistryStore store;  // no settings outlive the input
    setRegistryStore(&store);
    {
        loadGameSettings();
        HeadlessGame runner(folder.string());
        if (!runner.start()) fail(("the game does not start: " + runner.startError()).c_str());
        EditorVisit visit(runner);
        if (visit.load())
            for (int slot = 0; slot < levels; ++slot) visit.visitLevel(slot);
    }
    setRegistryStore(nullptr);
    return 0;
}
