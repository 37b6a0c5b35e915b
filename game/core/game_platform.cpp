// The platform the game runs on, and the default used before the shell installs one.
#include "game/core/game_platform.h"

#include "core/time_source.h"

namespace {
class DefaultPlatform final : public GamePlatform {
public:
    bool isWindowActive() override { return true; }
    bool isWindowMinimised() override { return false; }
    bool isMuted() override { return false; }
    void postQuit() override {}
    void sleep(int ms) override { currentTimeSource()->sleep(ms); }
};

DefaultPlatform gDefaultPlatform;
GamePlatform* gPlatform = &gDefaultPlatform;
}  // namespace

GamePlatform& gamePlatform() { return *gPlatform; }
void setGamePlatform(GamePlatform* platform) { gPlatform = platform ? platform : &gDefaultPlatform; }
