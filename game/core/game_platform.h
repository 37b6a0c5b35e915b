// What the game asks of the window shell: the window's focus and state, the mute option,
// the quit request and a sleep. The shell installs its own; without one the window counts
// as active and shown, and a quit request is ignored.
#pragma once

class GamePlatform {
public:
    virtual bool isWindowActive() = 0;
    virtual bool isWindowMinimised() = 0;
    virtual bool isMuted() = 0;      // the shell's mute state
    virtual void postQuit() = 0;     // ends the message loop
    virtual void sleep(int ms) = 0;
    // The display and sound options as the shell has them; until it says otherwise, the
    // display is windowed at 32 bits, full screen cannot be toggled and mute can.
    virtual bool isFullScreen() { return false; }
    virtual bool isBitDepth16() { return false; }
    virtual bool canToggleFullScreen() { return false; }
    virtual bool isMuteToggleEnabled() { return true; }

protected:
    ~GamePlatform() = default;
};

GamePlatform& gamePlatform();
void setGamePlatform(GamePlatform* platform);  // null restores the default
