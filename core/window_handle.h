// Opaque handle of a platform window (an HWND in the Windows build), so that portable
// code can pass windows around without the platform's headers.
#pragma once

using WindowHandle = void*;
