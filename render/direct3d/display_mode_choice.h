// Choice of the back-buffer format and depth format: the desktop format when windowed,
// the best-scoring display mode when full screen.
#pragma once

#include "render/direct3d/direct3d_constants.h"

struct DisplayModeDesc {
    int width;
    int height;
    int refreshRate;  // Hz, 0 when unknown
    SurfaceFormat format;
};

struct ModeRequest {
    int width;
    int height;
    int bits;         // 16, 24 or 32
    int refreshRate;  // the lowest acceptable, 0 for any
};

// Score of a display mode for the request: equal width +4, equal height +4, a format
// bonus by the requested bits, refresh at least the requested one +2.
int displayModeScore(const DisplayModeDesc& mode, const ModeRequest& request);

// Index of the best mode, the first of equal scores; -1 when none scores above 0.
int chooseFullScreenMode(const DisplayModeDesc* modes, int count, const ModeRequest& request);

// The formats a windowed back buffer may take over from the desktop.
bool isWindowedBackBufferFormat(SurfaceFormat format);

// The automatic depth-stencil format for a back buffer: D24S8 for 24 and 32 bits, else D16.
SurfaceFormat depthFormatForBackBuffer(SurfaceFormat backBuffer);

// Whether a depth-stencil format has a stencil part: clearing stencil on one that has
// none makes the whole Clear call fail.
bool depthFormatHasStencil(SurfaceFormat depthFormat);
