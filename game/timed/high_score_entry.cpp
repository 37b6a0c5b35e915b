// The end of a timed game's high-score entry: whether the run's score ranks in the table of
// the difficulty played, the name box's focus, and storing the score under the typed name,
// also when the window is closed between the game's end and OK.
#include "game/core/game.h"
#include "game/core/game_command.h"
#include "game/data/game_data.h"
#include "game/front_end/front_end_flow.h"
#include "game/front_end/results_panel_element.h"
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
    nameEntry = NameEntry::Arriving;
    transitionPlayer->startNow(gGuiResources->transition(GuiName::NameEntryIn));
}

void Game::focusHighScoreName() {
    if (nameEntry == NameEntry::Arriving) nameEntry = NameEntry::Open;
    if (frontEnd.highScoreNameBox) gFocusedEditBox = frontEnd.highScoreNameBox;
}

void Game::storeHighScore() {
    nameEntry = NameEntry::None;
    const EditBoxElement* box = frontEnd.highScoreNameBox;
    currentHighScoreTable().insert(runScore(), box && box->text ? box->text : "");
    FrontEndFlow::keepSettings();
    actionRunner->sendCommand(static_cast<int>(GameCommand::ExitLevel));
}

// From the moment the clock or the meter runs out (the update that shows the sheet may not
// have come yet) until Exit Level leaves the level, by OK or by a score short of the table.
bool Game::timedGameOver() const {
    const bool inPlay = gGameState == GameState::Planning || gGameState == GameState::Running;
    if (!gTimedMode || gInTimedTutorial || !inPlay) return false;
    if (nameEntry != NameEntry::None || runResult < 0) return true;
    return runResult == 0 && (gLevelClockMs == 0 || gPlaySession.meter <= -1.0f);
}

// The game ends before the score reached the table: it is stored as the sheet's Exit and
// the entry's OK would have stored it, with the rank's bonus, under the name typed in the
// open entry, or else the table's own name, as no player is asked about a score.
void Game::keepPendingHighScore() {
    if (!timedGameOver()) return;
    const bool named = nameEntry == NameEntry::Open;
    nameEntry = NameEntry::None;
    if (runResult == 0) showTimedResults(true);  // the end not yet shown: the totals and the rank
    if (frontEnd.resultsPanel) frontEnd.resultsPanel->settleBonus();
    const EditBoxElement* box = frontEnd.highScoreNameBox;
    const bool typed = named && box && box->text && box->text[0];
    if (currentHighScoreTable().insert(runScore(), typed ? box->text : kDefaultHighScoreName) >= 0)
        FrontEndFlow::keepSettings();
}
