// The application object of this system: owns its state and runs it at 60 updates per second.
#pragma once

#include "app/application.h"

inline constexpr int kUpdatesPerSecond = 60;

class GameApplication final : public Application {
public:
    GameApplication(Renderer* r, AppState* game);  // takes ownership of game
    ~GameApplication() override;

private:
    AppState* game_;
};
