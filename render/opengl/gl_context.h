// GlContext: the platform side of the OpenGL renderer (pixel format, rendering context,
// making it current on a window, presenting). WGL in the Windows build; an offscreen
// Mesa context on the host, where the pixel tests draw.
#pragma once

#include "core/window_handle.h"

class GlContext {
public:
    virtual ~GlContext() = default;
    // Chooses the pixel format of the main window and creates a rendering context, left
    // current on it; false (with nothing left current) when any step fails.
    virtual bool create() = 0;
    virtual bool exists() const = 0;
    // Makes the context current on the window's drawing surface (null: the main window).
    virtual bool makeCurrent(WindowHandle window) = 0;
    virtual void swapBuffers() = 0;
    // No context current; the drawing surface taken by makeCurrent or create is given back.
    virtual void releaseCurrent() = 0;
    virtual void destroy() = 0;
};
