// The work the play, front-end, timed-mode, tutorial and editor groups do for the game's
// update and commands; each group replaces its part here with its own. Until then that part
// does nothing: no command is acted on, no level runs, nothing is held on the clipboard or in
// the slot grid, the editor's tools neither vary nor turn, and no arrow is carried.
#include "game/core/game.h"

void Game::updateTimedMode(int) {}
void Game::updateFrontEndWidgets(int) {}
