/*
 * Sets the board's offsets for a level being played. The board of the timed tutorial or of the
 * first built-in bank gets the y that shows its top-row pieces whole, with 0 when no level is
 * current. Editor mode then zeroes both offsets, overriding the tutorial's y.
 */
#include "game/play/board_placement.h"

#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "model/board.h"
#include "model/level_centring.h"

bool isTutorialBoard(const LevelBank* bank, bool timedTutorial) {
    return timedTutorial || (gBuiltInBankCount > 0 && bank == gBuiltInBanks[0]);
}

int tutorialBoardOffsetY() { return gCurrentLevel ? offsetYShowingPieces(*gCurrentLevel, 0) : 0; }

void placeBoardForPlay(const LevelBank* bank, bool timedTutorial) {
    if (isTutorialBoard(bank, timedTutorial)) gBoardOffsetY = tutorialBoardOffsetY();
    if (gEditorMode) gBoardOffsetX = gBoardOffsetY = 0;
}
