#include "game/play/board_placement.h"

#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "model/board.h"

bool isTutorialBoard(const LevelBank* bank, bool timedTutorial) {
    return timedTutorial || (gBuiltInBankCount > 0 && bank == gBuiltInBanks[0]);
}

void placeBoardForPlay(const LevelBank* bank, bool timedTutorial) {
    if (isTutorialBoard(bank, timedTutorial)) gBoardOffsetY = kTutorialBoardOffsetY;
    if (gEditorMode) gBoardOffsetX = gBoardOffsetY = 0;
}
