// The installed simulation hooks and the game's mode flags.
#include "model/simulation_hooks.h"

#include "model/game_mode.h"

GameState gGameState = GameState::FrontEnd;
bool gTimedMode = false;
bool gRandomCarColours = false;

namespace {
SimulationHooks gSilentHooks;
SimulationHooks* gHooks = &gSilentHooks;
}  // namespace

SimulationHooks& simulationHooks() { return *gHooks; }
void setSimulationHooks(SimulationHooks* hooks) { gHooks = hooks ? hooks : &gSilentHooks; }
