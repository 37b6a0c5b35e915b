// The game headless on the built archive in a folder of its own, in either drive side, with
// what a player sees: the trees on the screen, the transitions still playing, and the mouse
// aimed at elements and at the board's tiles.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/host/headless_game.h"
#include "app/memory_registry_store.h"
#include "game/core/game.h"

struct Level;

class FlowFixture : public ::testing::TestWithParam<bool> {
protected:
    FlowFixture();
    ~FlowFixture() override;

    void startGame();  // and waits until the main menu takes clicks
    Game& game() { return runner->game(); }

    // Clicks element number and lets the screens settle; false when it is not on the screen.
    bool click(int number, int settleMs = 1200);
    // The button on the screen that shows label, when there is one; and a click at its centre.
    GuiElement* labelledButton(const std::string& label) const;
    bool clickLabelled(const std::string& label, int settleMs = 1200);
    void clickAt(const GuiElement* e, int settleMs = 1200);
    bool settle(int ms = 4000) { return runUntil([this] { return playingTransitions().empty(); }, ms); }
    void writeBankFile(const std::string& name, int builtInBank);  // into the game's bank folder
    bool runUntil(const std::function<bool()>& done, int ms);
    void waitForFrontEnd();  // the level's way out has ended on a front-end screen, open

    std::set<int> shownTrees() const;       // the trees attached to the live root
    std::set<int> playingTransitions() const;
    std::string describe(const std::set<int>& numbers) const;

    // The puzzle on the screen is played with the mouse: the first toolbar arrow dragged onto
    // the tile, then Go, and the run watched to its end; the run's result.
    int playFirstArrowOnto(int storedColumn, int row);
    void startLevelFromPlayButton();
    // From the main menu, a timed game without its tutorial, at rest on its board.
    void startTimedGame();
    // The built-in bank's level opened as the level select opens it, at rest on its board.
    void startCareerLevel(int bank, int level);
    // Custom Levels from the menu, the first bank file listed, and its first level played.
    void openCustomLevel();
    // On the editor's bank screen: the first bank file listed loaded into the tab shown.
    void loadFirstBankFile();
    // On the editor's bank screen: the slot's level opened in the editor, at rest.
    void editBankLevel(int slot);
    // From the main menu: the first built-in level that fits, in the first user bank's first
    // slot, open in the editor and at rest.
    void editALevel(const std::function<bool(const Level&)>& fits);
    // The tutorial bubble's own button pressed once it is shown and armed; false when it never is.
    bool pressBubbleButton(int bubble);  // Play pressed: the level is open and takes input

    std::filesystem::path folder;
    MemoryRegistryStore registry;
    Renderer* video = nullptr;  // what the game draws with; null: the recording renderer
    std::unique_ptr<HeadlessGame> runner;
};
