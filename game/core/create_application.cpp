// The game's application object.
#include "game/core/create_application.h"

#include "app/game_application.h"
#include "game/core/game.h"

Application* createApplication(Renderer* r) {
    // The game and its application each need the other, so the game's owner is set once both
    // exist.
    auto* game = new Game(nullptr);
    auto* application = new GameApplication(r, game);
    game->owner = application;
    return application;
}
