// The game's state and mode flags that the simulation reads; the game writes them.
#pragma once

enum class GameState { FrontEnd = 0, Planning = 1, Running = 2, LeavingLevel = 3, LeavingToNextLevel = 4 };

extern GameState gGameState;
extern bool gTimedMode;
extern bool gRandomCarColours;  // the front end's car-ports send random colours
