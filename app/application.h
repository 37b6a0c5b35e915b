// The application object: owns nothing but its state pointer and runs the fixed-step
// frame loop (updates at a fixed step, then one render, then a sleep for the rest).
#pragma once

#include "core/frame_clock.h"
#include "render/render_types.h"

class AppState;
class Renderer;
class Semaphore;

// Frame-loop state, module-wide (the clock readings are in core/frame_clock.h).
extern int gUpdateAccumulator;      // update time not yet consumed, at most 250 ms
extern int gApplicationPaused;      // while set, a tick only keeps the paused state alive
extern Semaphore* gPauseSemaphore;  // guards gApplicationPaused when it is set (owned by the shell)

inline constexpr int kFrameDeltaCap = 250;

void resetFrameClock();

class Application {
public:
    explicit Application(Renderer* r);
    virtual ~Application() = default;

    void setState(AppState* s, int updatesPerSecond);
    Renderer* renderer() const { return renderer_; }
    AppState* state() const { return state_; }
    int stepMs() const { return stepMs_; }

    bool start();
    void tick();
    bool stop();
    void pause();
    void resume();
    bool createDevice();
    bool releaseDevice();
    void renderFrame();  // one frame of the state as it stands, the previous one presented first

    int width;
    int height;
    bool drawsFrames = true;  // a tick that updates also renders; a headless run draws on request

private:

    Renderer* renderer_;
    int stepMs_ = 20;
    AppState* state_ = nullptr;
    ArgbColour clearColour_ = 0xFF000000;
    int clearFlags_ = kClearDepth;
};
