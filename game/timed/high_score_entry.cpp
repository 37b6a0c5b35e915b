// The end of a timed game's high-score entry: whether the run's score ranks in the table of
// the difficulty played, the name box's focus, and storing the score under the typed name,
// also when the window is closed before OK.
#include "game/core/game.h"
#include "game/core/game_command.h"
#include "game/data/game_data.h"
#include "game/front_end/front_end_flow.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/high_score_table.h"
#include "game/timed/timed_state.h"
#include "game/widgets/edit_box_element.h"
#include "gui/action_runner.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/play_session.h"

namespace {

// The table of the difficulty being played (an out-of-range setting reads as difficulty 1).
HighScoreTable& currentHighScoreTable() {
    const int difficulty = gTimedDifficulty >= 1 && gTimedDifficulty <= kTimedDifficulties ? gTimedDifficulty : 1;
    return gHighScoreTables[difficulty - 1];
}

unsigned runScore() { return static_cast<unsigned>(gPlaySession.totals.score); }

}  // namespace

void Game::checkHighScore() {
    // A tutorial's score never enters the table.
    if (gInTimedTutorial || currentHighScoreTable().rankOf(runScore()) < 0) {
        celebrating = false;
        actionRunner->sendCommand(static_cast<int>(GameCommand::ExitLevel));
        return;
    }
    highScorePending = true;
    transitionPlayer->startNow(gGuiResources->transition(GuiName::NameEntryIn));
}

void Game::focusHighScoreName() {
    if (frontEnd.highScoreNameBox) gFocusedEditBox = frontEnd.highScoreNameBox;
}

void Game::storeHighScore() {
    highScorePending = false;
    const EditBoxElement* box = frontEnd.highScoreNameBox;
    currentHighScoreTable().insert(runScore(), box && box->text ? box->text : "");
    FrontEndFlow::keepSettings();
    actionRunner->sendCommand(static_cast<int>(GameCommand::ExitLevel));
}

// The game ends with the name entry open: the score is the player's, under the name typed so
// far, or the table's own name when nothing is typed, as no player is asked about a score.
void Game::keepPendingHighScore() {
    if (!highScorePending) return;
    highScorePending = false;
    const EditBoxElement* box = frontEnd.highScoreNameBox;
    const bool typed = box && box->text && box->text[0];
    currentHighScoreTable().insert(runScore(), typed ? box->text : kDefaultHighScoreName);
    FrontEndFlow::keepSettings();
}
