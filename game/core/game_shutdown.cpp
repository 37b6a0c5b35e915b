// The game's shutdown: its objects freed and every game-state global back at its start.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/game_platform.h"
#include "game/data/game_data.h"
#include "game/draw/board_resources.h"
#include "game/effects/backdrop.h"
#include "game/effects/particle_system.h"
#include "game/front_end/bank_file_state.h"
#include "game/play/play_simulation_hooks.h"
#include "game/play/puzzle_globals.h"
#include "game/widgets/widget_hooks.h"
#include "gui/action_runner.h"
#include "gui/counter_element.h"
#include "gui/gui_element.h"
#include "gui/pointer_state.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/car.h"

namespace {
constexpr int kShutdownPauseMs = 1000;  // lets the sound devices drain
}  // namespace

void Game::shutdown() {
    delete gMenuBackdrop;
    delete gPauseBackdrop;
    // The player's running transitions belong to the interface data: it lets go of them first.
    if (transitionPlayer) transitionPlayer->clear();
    freeCarPool();
    freeBoard();
    setSimulationHooks(nullptr);
    gPlaySimulationHooks.game = nullptr;
    unbindBonusBanner();
    freeLevelBackdrops();
    resetPuzzleGlobals();
    freeGameData();
    gDigitGlyphTexture = nullptr;
    delete transitionPlayer;
    transitionPlayer = nullptr;
    delete actionRunner;
    actionRunner = nullptr;
    delete gParticles;
    gParticles = nullptr;
    if (carPortTooltip) {
        if (carPortTooltip->parent) carPortTooltip->parent->removeChild(carPortTooltip);
        delete carPortTooltip;
        carPortTooltip = nullptr;
    }
    delete[] gGameConstants;
    gGameConstants = nullptr;

    gWidgetHooks = WidgetHooks{};  // they draw from this game's art
    colourCycler = nullptr;
    bankPreview = clipboardPreview = nullptr;
    arrowPalette = nullptr;
    carPortPanel = nullptr;
    sprayShopPanel = nullptr;
    hintPanel = nullptr;
    for (EditBoxElement*& box : levelTextBoxes) box = nullptr;
    ratingSelector = nullptr;
    resetGameGlobals();
    // A flow left half way (a dialog open when the game ended) is not the next game's.
    gBankFileState = BankFileState::Idle;
    gNewBankRequested = gLoadAfterSave = gLeaveEditorAskedBank1 = false;
    gPointerTakesNoPress = false;
    gPressesOnlyInside = nullptr;
    attemptsCounter = clockCounter = timedScoreCounter = nullptr;
    bankLabel = levelNameText = levelSubtitleText = nullptr;
    elements = GameElements{};
    dragTool = nullptr;
    bank = nullptr;
    gamePlatform().sleep(kShutdownPauseMs);
    gGameStopped = false;
}
