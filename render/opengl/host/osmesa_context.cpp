// OsMesaContext: OSMesa context creation and binding to a memory surface.
#include "render/opengl/host/osmesa_context.h"

#include <GL/osmesa.h>

#include <cstddef>

// The surface holds four bytes per pixel, so 64 by 32 gives 8192 bytes; the size_t casts keep the
// product from overflowing int.
OsMesaContext::OsMesaContext(int width, int height, int depthBits)
    : width_(width), height_(height), depthBits_(depthBits), surface_(size_t(width) * size_t(height) * 4) {}

OsMesaContext::~OsMesaContext() { destroy(); }

bool OsMesaContext::create() {
    // The flag is consumed by the failure it causes, so only one create fails.
    if (failNextCreate) {
        failNextCreate = false;
        return false;
    }
    // Any earlier context is destroyed first, so create can be called again on the same object.
    destroy();
    context_ = OSMesaCreateContextExt(OSMESA_RGBA, depthBits_, 0, 0, nullptr);
    if (!context_) return false;
    // On failure nothing stays current and no context remains, as GlContext::create requires.
    if (!makeCurrent(nullptr) || glGetError() != GL_NO_ERROR) {
        releaseCurrent();
        destroy();
        return false;
    }
    return true;
}

bool OsMesaContext::makeCurrent(WindowHandle) {
    // Every call binds the same memory surface, whatever window is passed.
    return context_ && OSMesaMakeCurrent(context_, surface_.data(), GL_UNSIGNED_BYTE, width_, height_);
}

// There is no second buffer to present: glFinish only waits until drawing into the surface is
// complete.
void OsMesaContext::swapBuffers() { glFinish(); }

void OsMesaContext::releaseCurrent() { OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0); }

void OsMesaContext::destroy() {
    if (!context_) return;
    OSMesaDestroyContext(context_);
    context_ = nullptr;
}
