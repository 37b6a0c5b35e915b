// The context a click's command runs in: command codes go to the application state,
// action-list indexes to the resource set's action lists.
#pragma once

class AppState;

class ActionRunner {
public:
    void sendCommand(int code);  // AppState::handleCommand; nothing without a state
    int runAction(int index);    // runs action list index; the number of actions run

    AppState* state = nullptr;   // receives command codes; set by the game
};
