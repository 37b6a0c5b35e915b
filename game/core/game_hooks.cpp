// The work the front-end, timed-mode, tutorial and effects groups do for the game's update and
// commands. Until a group brings its own, its part here does nothing: no front-end command or
// tutorial cue is acted on, no timed level runs, and nothing is held on the clipboard or in the
// slot grid.
#include "game/core/game.h"

void Game::updateFrontEndWidgets(int) {}
