// A player of the career who knows each built-in level's stored solution (from the banks'
// sources): the level select worked with the mouse, the solution's arrows dragged from the
// toolbar onto their tiles, Go and Fast pressed, the run watched, the win's popup answered;
// and what the player can see checked on the way.
#pragma once

#include <string>
#include <vector>

#include "flow_fixture.h"
#include "tools/level_text.h"

class CareerPlayer : public FlowFixture {
protected:
    void SetUp() override;  // the game on its main menu, the solutions read for its banks

    // The progress of a player who has won every level of banks before `bank` (saved, as wins
    // save it), without playing them.
    void completeBanksBefore(int bank);
    void completeLevels(int bank, int firstLevel, int endLevel);
    // From the main menu: Career, the level select turned to the bank by its arrows (which
    // offer the bank's first level not yet won), the level picked from its strip unless
    // expectedLevel is -1, Play; the level is open when it returns.
    void playFromLevelSelect(int bank, int expectedLevel);
    void waitForLevelOpen();  // zoomed in, its HUD armed

    void placeSolution();  // the current level's stored solution, dragged from the toolbar
    void dragArrow(int slot, int storedColumn, int row);
    void goFast();          // Go, then Fast unless the cars already run fast
    int watchRun();         // the run's result
    void pressNext();       // once the popup takes it; the level it opens is open on return

    // What the player checks before each Go.
    std::string toolbarFault() const;  // empty when it shows exactly the arrows not placed
    std::string bubbleFault() const;   // empty when no tutorial bubble is on the screen
    bool clickable(int number) const;  // shown and taking clicks
    bool boardTakesInput() const;
    bool armed(int button);            // waits until the popup's button takes its click
    bool tap(int number);              // a press, and the release where it was

    int bankIndex() const;  // of the built-in bank being played
    std::vector<std::vector<std::vector<SolutionArrow>>> solutions;  // by bank, level
};
