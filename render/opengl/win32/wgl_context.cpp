// WglContext: pixel format, context creation and per-frame binding through WGL and GDI.
#include "render/opengl/win32/wgl_context.h"

#include <GL/gl.h>

PIXELFORMATDESCRIPTOR describePixelFormat(bool sixteenBitDisplay) {
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof(pfd);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = sixteenBitDisplay ? 16 : 24;
    pfd.cDepthBits = 16;
    return pfd;
}

WglContext::WglContext(WindowHandle (*mainWindow)(), bool (*sixteenBitDisplay)())
    : mainWindow_(mainWindow), sixteenBitDisplay_(sixteenBitDisplay) {}

WglContext::~WglContext() {
    releaseCurrent();
    destroy();
}

bool WglContext::create() {
    destroy();
    HWND window = static_cast<HWND>(mainWindow_());
    HDC dc = window ? GetDC(window) : nullptr;
    if (!dc) return false;
    const PIXELFORMATDESCRIPTOR pfd = describePixelFormat(sixteenBitDisplay_());
    const int format = ChoosePixelFormat(dc, &pfd);
    // A window keeps the format it was given: a second device on it must not set it again.
    const bool formatSet = format != 0 && (GetPixelFormat(dc) == format || SetPixelFormat(dc, format, &pfd));
    HGLRC context = formatSet ? wglCreateContext(dc) : nullptr;
    // A null context would make wglMakeCurrent merely release the current one and report success.
    if (!context || !wglMakeCurrent(dc, context) || glGetError() != GL_NO_ERROR) {
        if (context) {
            wglMakeCurrent(nullptr, nullptr);
            wglDeleteContext(context);
        }
        ReleaseDC(window, dc);
        return false;
    }
    context_ = context;
    dc_ = dc;
    window_ = window;
    return true;
}

bool WglContext::makeCurrent(WindowHandle handle) {
    if (!context_) return false;
    HWND window = static_cast<HWND>(handle ? handle : mainWindow_());
    HDC dc = window ? GetDC(window) : nullptr;
    if (!dc) return false;
    if (!wglMakeCurrent(dc, context_)) {
        ReleaseDC(window, dc);
        return false;
    }
    dc_ = dc;
    window_ = window;
    return true;
}

void WglContext::swapBuffers() {
    if (dc_) SwapBuffers(dc_);
}

void WglContext::releaseCurrent() {
    wglMakeCurrent(nullptr, nullptr);
    if (dc_) ReleaseDC(window_, dc_);
    dc_ = nullptr;
    window_ = nullptr;
}

void WglContext::destroy() {
    if (!context_) return;
    wglDeleteContext(context_);
    context_ = nullptr;
}
