// The game headless on the built archive with an in-memory registry, and the moves a player
// makes on the board: levels started as the front end starts them, arrows dragged from the
// toolbar onto tiles, the run watched until it ends.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/host/headless_game.h"
#include "app/memory_registry_store.h"
#include "app/registry_store.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "gui/text_element.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"

class PlayFixture : public ::testing::Test {
protected:
    // The game draws with video, or with the recording renderer when it is null.
    explicit PlayFixture(Renderer* video = nullptr) : runner(CORVANEL_GAME_FOLDER, video) {}

    void SetUp() override {
        ASSERT_TRUE(runner.start()) << runner.startError();
        runner.runFor(2000);  // the front end is open
    }

    Game& game() { return runner.game(); }

    // What the front end's start of a level leaves behind: the context, the bank and level,
    // and the request that zooms the front end out and starts it. Then the level opens.
    void startLevel(PlayContext context, LevelBank* bank, int level, bool editor = false) {
        gPlayContext = context;
        gEditorMode = editor;
        game().bank = bank;
        game().levelIndex = level;
        if (context == PlayContext::CareerLevel) {
            for (int b = 0; b < gBuiltInBankCount; ++b)
                if (gBuiltInBanks[b] == bank) game().levelSelectBank = b;
            game().levelSelectLevel = level;
        }
        gLevelStartRequested = true;
        ASSERT_TRUE(runUntil([] { return gGameState == GameState::Planning; }, 3000));
        ASSERT_TRUE(runUntil([this] { return game().zoom >= 1.0f; }, 3000));
        if (gTutorialStep != 0) leaveTutorial();
        ASSERT_TRUE(runUntil([this] { return boardTakesInput(); }, 3000));
    }

    // The first bank teaches itself; these tests play its levels as plain levels, so the
    // tutorial is closed and the screen left as its last step leaves it.
    void leaveTutorial() {
        game().handleCommand(11);
        game().elements.boardPanel->flags |= ElementFlag::Enabled;
        game().elements.arrowToolbar->flags |= ElementFlag::Visible;
        game().elements.pauseButton->setEnabledRecursive(true);
        game().elements.runButton->setEnabledRecursive(true);
    }

    bool boardTakesInput() { return game().elements.boardPanel->hasFlags(ElementFlag::Enabled); }

    // Frames until done() holds, at most ms of them.
    bool runUntil(const std::function<bool()>& done, int ms) {
        for (int t = 0; t < ms; t += 16) {
            if (done()) return true;
            runner.step();
        }
        return done();
    }

    // The tile's centre on the screen; stored columns count from the left-hand side.
    static int tileX(int storedColumn) {
        const int column = gDriveOnLeft ? storedColumn : kBoardColumns - 1 - storedColumn;
        return gBoardOffsetX + column * kTileUnits + kTileUnits / 2;
    }
    static int tileY(int row) { return gBoardOffsetY + row * kTileScreenHeight + kTileScreenHeight / 2; }
    static int slotX(int slot) { return 4 + 25 * slot + 12; }
    static constexpr int kSlotY = 460;

    // Pressed on toolbar slot, carried across the board and released on the tile.
    void dragArrow(int slot, int storedColumn, int row) {
        runner.pressAt(slotX(slot), kSlotY);
        runner.moveTo((slotX(slot) + tileX(storedColumn)) / 2, (kSlotY + tileY(row)) / 2);
        runner.releaseAt(tileX(storedColumn), tileY(row));
    }

    // What the run button says: its text lies under its picture.
    const char* runLabel() {
        GuiElement* button = runner.element(GuiName::RunButton);
        auto* label = button && button->firstChild ? dynamic_cast<TextElement*>(button->firstChild->nextSibling) : nullptr;
        return label ? label->text : "";
    }

    // Starts the run with the Go button and waits for its outcome.
    int runToOutcome(int ms = 60000) {
        EXPECT_TRUE(runner.click(GuiName::RunButton));
        EXPECT_EQ(gGameState, GameState::Running);
        runUntil([this] { return game().runResult != 0; }, ms);
        return game().runResult;
    }

    MemoryRegistryStore store;

private:
    // A fresh registry, and no progress carried over from a test before.
    struct StoreInstaller {
        explicit StoreInstaller(RegistryStore* s) {
            setRegistryStore(s);
            gCompletedLevels.assign(0, nullptr);
        }
        ~StoreInstaller() { setRegistryStore(nullptr); }
    } installer{&store};

protected:
    HeadlessGame runner;
};
