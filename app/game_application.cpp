// GameApplication: owns the state, shuts it down before deleting it.
#include "app/game_application.h"

#include "app/app_state.h"

GameApplication::GameApplication(Renderer* r, AppState* game) : Application(r), game_(game) {
    setState(game_, kUpdatesPerSecond);
}

GameApplication::~GameApplication() {
    game_->shutdown();
    delete game_;
}
