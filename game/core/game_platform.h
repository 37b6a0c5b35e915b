// What the game asks of the window shell: the window's focus and state, the mute option,
// the quit request, a sleep and the option requests. The shell installs its own; without one the window counts
// as active and shown, and a quit request is ignored.
#pragma once

class GamePlatform {
public:
    virtual bool isWindowActive() = 0;
    virtual bool isWindowMinimised() = 0;
    virtual bool isMuted() = 0;      // the shell's mute state
    virtual void postQuit() = 0;     // ends the message loop
    virtual void sleep(int ms) = 0;
    // The option requests the shell carries out between frames; the defaults ignore them.
    virtual void requestFullScreenToggle() {}
    virtual void requestBitDepth(int) {}
    virtual int bitDepth() { return 32; }
    virtual void setMuted(bool) {}
    virtual void requestOpenLink(int) {}  // link 1 to 3 of the settings
    // The display and sound options as the shell has them; until it says otherwise, the
    // display is windowed, full screen cannot be toggled and mute can.
    virtual bool isFullScreen() { return false; }
    virtual bool canToggleFullScreen() { return false; }
    virtual bool isMuteToggleEnabled() { return true; }

protected:
    ~GamePlatform() = default;
};

GamePlatform& gamePlatform();
void setGamePlatform(GamePlatform* platform);  // null restores the default
