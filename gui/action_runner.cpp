// Action runner: hands command codes to the application state.
#include "gui/action_runner.h"

#include "app/app_state.h"

void ActionRunner::sendCommand(int code) {
    if (state) state->handleCommand(code);
}

// No action lists are loaded yet, so no index names one.
int ActionRunner::runAction(int) { return 0; }
