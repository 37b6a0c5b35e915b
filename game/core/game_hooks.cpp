// The work the tutorial and effects groups do for the game's update and commands. Until a
// group brings its own, its part here does nothing: no tutorial cue is acted on.
#include "game/core/game.h"

void Game::startTutorial() {}
void Game::handleTutorialCue(int) {}
void Game::updateTutorialTimer(int) {}
void Game::updateTutorialButtons() {}
void Game::updateOptionButtons() {}
