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

protected:
    ~GamePlatform() = default;
};

GamePlatform& gamePlatform();
void setGamePlatform(GamePlatform* platform);  // null restores the default
