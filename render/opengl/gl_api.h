// The OpenGL 1.1 header for the portable drawing code. On Windows GL/gl.h expects the two
// calling-convention macros of windows.h; they are supplied here so that nothing above the
// platform seam needs windows.h.
#pragma once

#if defined(_WIN32) && !defined(APIENTRY)
#define APIENTRY __stdcall
#define CORVANEL_DEFINED_APIENTRY
#endif
#if defined(_WIN32) && !defined(WINGDIAPI)
#define WINGDIAPI __declspec(dllimport)
#define CORVANEL_DEFINED_WINGDIAPI
#endif

#include <GL/gl.h>

#ifdef CORVANEL_DEFINED_APIENTRY
#undef APIENTRY
#undef CORVANEL_DEFINED_APIENTRY
#endif
#ifdef CORVANEL_DEFINED_WINGDIAPI
#undef WINGDIAPI
#undef CORVANEL_DEFINED_WINGDIAPI
#endif
