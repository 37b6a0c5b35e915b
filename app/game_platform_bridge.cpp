// What the game asks of its window, answered by the shell.
#include "app/game_platform_bridge.h"

#include "app/application.h"
#include "app/shell_platform.h"
#include "app/shell_requests.h"
#include "core/time_source.h"
#include "game/core/game_platform.h"

namespace {
class ShellGamePlatform final : public GamePlatform {
public:
    bool isWindowActive() override { return ::isWindowActive(); }
    bool isWindowMinimised() override { return gMainWindow && shellPlatform()->isIconic(gMainWindow); }
    bool isMuted() override { return ::isMuted(); }
    void postQuit() override { requestQuit(); }
    void sleep(int ms) override { currentTimeSource()->sleep(ms); }
};
}  // namespace

void installShellGamePlatform() {
    static ShellGamePlatform platform;
    setGamePlatform(&platform);
}
