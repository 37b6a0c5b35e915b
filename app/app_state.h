// The interface through which the frame loop drives the application's state (the game).
#pragma once

#include "gui/command_sink.h"

class Renderer;

class AppState : public CommandSink {
public:
    virtual ~AppState() = default;
    virtual bool init() = 0;
    virtual void update(int stepMs, bool firstStepOfFrame) = 0;
    virtual void render(Renderer* r) = 0;
    virtual void preRender(Renderer* r) {}
    virtual void midRender() {}
    virtual void postRender(Renderer* r) = 0;
    virtual void stop() = 0;
    virtual void shutdown() = 0;
    virtual void pausedFrame() = 0;
    virtual bool canClose() { return true; }
};
