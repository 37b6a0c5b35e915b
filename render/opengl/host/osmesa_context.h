// OsMesaContext: the host's GlContext, an offscreen Mesa context drawing into memory, so
// that the OpenGL renderer runs and is tested without a window system.
#pragma once

#include <cstdint>
#include <vector>

#include "render/opengl/gl_context.h"

struct osmesa_context;

class OsMesaContext final : public GlContext {
public:
    OsMesaContext(int width, int height, int depthBits = 16);
    ~OsMesaContext() override;

    bool create() override;
    bool exists() const override { return context_ != nullptr; }
    bool makeCurrent(WindowHandle window) override;  // the window is ignored: there is one surface
    void swapBuffers() override;
    void releaseCurrent() override;
    void destroy() override;

    bool failNextCreate = false;  // makes the next create fail, as a missing pixel format would

private:
    osmesa_context* context_ = nullptr;
    int width_;
    int height_;
    int depthBits_;
    std::vector<uint8_t> surface_;  // RGBA, rows bottom-up
};
