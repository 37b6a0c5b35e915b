// The OpenGL renderer on an offscreen Mesa context of the game's screen size, for tests that
// read what the game draws. Made before the game that draws with it.
#pragma once

#include <memory>

#include "render/opengl/host/osmesa_context.h"
#include "render/opengl/opengl_renderer.h"

struct OffscreenRenderer {
    static constexpr int kWidth = 640, kHeight = 480;
    OffscreenRenderer() : gl(kWidth, kHeight, std::make_unique<OsMesaContext>(kWidth, kHeight)) {
        deviceReady = gl.createDevice();
    }
    ~OffscreenRenderer() { gl.releaseDevice(); }
    OpenGLRenderer gl;
    bool deviceReady = false;
};
