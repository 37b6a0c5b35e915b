// WglContext: the Windows GlContext. It sets the main window's pixel format, creates the
// rendering context with wglCreateContext and makes it current on a window's device
// context for the length of a frame.
#pragma once

#include <windows.h>

#include "render/opengl/gl_context.h"

// The pixel format the renderer asks for: double-buffered RGBA with 16 depth bits, in
// 24-bit colour, or 16-bit when the display runs in 16-bit mode.
PIXELFORMATDESCRIPTOR describePixelFormat(bool sixteenBitDisplay);

class WglContext final : public GlContext {
public:
    // mainWindow answers the window the device is created on; sixteenBitDisplay whether
    // the display runs in 16-bit colour. Both are asked at every create.
    WglContext(WindowHandle (*mainWindow)(), bool (*sixteenBitDisplay)());
    ~WglContext() override;

    bool create() override;
    bool exists() const override { return context_ != nullptr; }
    bool makeCurrent(WindowHandle window) override;
    void swapBuffers() override;
    void releaseCurrent() override;
    void destroy() override;

private:
    WindowHandle (*mainWindow_)();
    bool (*sixteenBitDisplay_)();
    HGLRC context_ = nullptr;
    HDC dc_ = nullptr;      // device context of the frame in progress
    HWND window_ = nullptr; // its window
};
