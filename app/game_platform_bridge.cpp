// What the game asks of its window, answered by the shell.
#include "app/game_platform_bridge.h"

#include "app/application.h"
#include "app/shell_platform.h"
#include "app/shell_requests.h"
#include "core/time_source.h"
#include "game/core/game_platform.h"

namespace {
// Each method forwards to the shell's free function. The :: prefix picks that function rather than
// this class's member of the same name, which would call itself.
class ShellGamePlatform final : public GamePlatform {
public:
    bool isWindowActive() override { return ::isWindowActive(); }
    bool isWindowMinimised() override { return gMainWindow && shellPlatform()->isIconic(gMainWindow); }
    bool isMuted() override { return ::isMuted(); }
    void postQuit() override { requestQuit(); }
    void sleep(int ms) override { currentTimeSource()->sleep(ms); }
    void requestFullScreenToggle() override { ::requestFullScreenToggle(); }
    void requestBitDepth(int bits) override {
        // The shell offers only a switch, so it is requested only when the depth asked for differs
        // from the current one; muting below works the same way.
        if (bits != bitDepth()) requestBitDepthSwitch();
    }
    int bitDepth() override { return isBitDepth16() ? 16 : 32; }
    void setMuted(bool on) override {
        if (on != ::isMuted()) toggleMute();
    }
    bool isFullScreen() override { return ::isFullScreen(); }
    bool canToggleFullScreen() override { return ::canToggleFullScreen(); }
    bool isMuteToggleEnabled() override { return ::isMuteToggleEnabled(); }
};
}  // namespace

void installShellGamePlatform() {
    // The function-local static lives until the program ends, so the pointer given to
    // setGamePlatform stays valid.
    static ShellGamePlatform platform;
    setGamePlatform(&platform);
}
