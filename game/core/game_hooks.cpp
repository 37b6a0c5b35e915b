// The work the front-end, timed-mode, tutorial and effects groups do for the game's update and
// commands. Until a group brings its own, its part here does nothing: no front-end command or
// tutorial cue is acted on, no timed level runs, and nothing is held on the clipboard or in the
// slot grid.
#include "game/core/game.h"

void Game::handleFrontEndCommand(int) {}
void Game::updateTimedMode(int) {}
void Game::startTutorial() {}
void Game::handleTutorialCue(int) {}
void Game::updateTutorialTimer(int) {}
void Game::updateTutorialButtons() {}
void Game::updateOptionButtons() {}
void Game::updateFrontEndWidgets(int) {}
bool Game::clipboardHoldsLevel() const { return false; }
bool Game::selectedSlotIsValid() const { return false; }
