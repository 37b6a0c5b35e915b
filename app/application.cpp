// The fixed-step frame loop.
#include "app/application.h"

#include "app/app_state.h"
#include "core/millisecond_clock.h"
#include "core/semaphore.h"
#include "core/time_source.h"
#include "gui/gui_system.h"
#include "gui/pointer_state.h"
#include "render/renderer.h"

int gUpdateAccumulator = 0;
int gApplicationPaused = 0;
Semaphore* gPauseSemaphore = nullptr;

// Setting both the current and previous frame times to now makes the next tick measure its delta
// from this moment rather than from before a pause.
void resetFrameClock() {
    gFrameDelta = 0;
    gFrameTime = gPreviousFrameTime = millisecondClockNow();
}

Application::Application(Renderer* r) : width(r->width), height(r->height), renderer_(r) {}

void Application::setState(AppState* s, int updatesPerSecond) {
    state_ = s;
    // Integer division: 60 updates per second gives a 16 ms step, not 16.67. updatesPerSecond must
    // not be 0.
    stepMs_ = 1000 / updatesPerSecond;
}

bool Application::start() {
    initGuiSystem(width, height);
    if (!state_->init()) return false;
    gUpdateAccumulator = stepMs_;  // the first tick updates at once
    resetFrameClock();
    return true;
}

void Application::tick() {
    if (gApplicationPaused) {
        state_->pausedFrame();
        renderer_->endFrame();
        // Sleep one step so that a minimised game does not spin a whole core; the clock
        // is not read, and resume() restarts it.
        currentTimeSource()->sleep(stepMs_);
        return;
    }

    const int now = millisecondClockNow();
    int delta = now - gFrameTime;
    gPreviousFrameTime = gFrameTime;
    gFrameTime = now;
    gFrameDelta = delta;
    // Worked example: with a smoothed delta of 16.0, a 20 ms frame gives 0.1*20 + 0.9*16 = 16.4,
    // and the accumulator grows by 16 (16.9 truncated). A 300 ms stall is capped at 250 but adds
    // only the unchanged smoothed value.
    if (delta > kFrameDeltaCap) {
        delta = gFrameDelta = kFrameDeltaCap;  // a stall is ignored: the smoothed delta stays
    } else {
        gSmoothedFrameDelta = 0.1f * static_cast<float>(delta) + 0.9f * gSmoothedFrameDelta;
    }
    gUpdateAccumulator += static_cast<int>(gSmoothedFrameDelta + 0.5f);
    if (gUpdateAccumulator > kFrameDeltaCap) gUpdateAccumulator = kFrameDeltaCap;

    // Example with an accumulator of 40 and a 16 ms step: two updates run (40, then 24), 8 ms
    // carries over, and only the first update is flagged. One render follows, however many updates
    // ran.
    if (gUpdateAccumulator >= stepMs_) {
        gPointerOverClickable = 0;
        bool first = true;
        do {
            state_->update(stepMs_, first);
            first = false;
            gUpdateAccumulator -= stepMs_;
        } while (gUpdateAccumulator >= stepMs_);
        if (drawsFrames) renderFrame();
    }

    // The step's time left after this tick's work; a tick that overran sleeps 0.
    const int rest = stepMs_ - (millisecondClockNow() - now);
    currentTimeSource()->sleep(rest > 0 ? rest : 0);
}

void Application::renderFrame() {
    Renderer* r = renderer_;
    r->endFrame();  // presents the previous frame
    r->beginFrame(gMainWindow, clearColour_, clearFlags_);
    r->clearFrame(gMainWindow, clearColour_, clearFlags_);
    r->resetViewport();
    state_->preRender(r);
    state_->midRender();
    r->resetViewport();
    state_->render(r);
    state_->postRender(r);
}

bool Application::stop() {
    if (state_) state_->stop();
    return true;
}

// Only pause() takes the semaphore; resume() clears the flag without it.
void Application::pause() {
    if (gPauseSemaphore) gPauseSemaphore->wait();
    gApplicationPaused = 1;
    if (gPauseSemaphore) gPauseSemaphore->release();
}

void Application::resume() {
    resetFrameClock();
    gApplicationPaused = 0;
}

bool Application::createDevice() { return renderer_->createDevice(); }
bool Application::releaseDevice() { return renderer_->releaseDevice(); }
