// The Direct3D 8 object, the device and the state shared by the Direct3D renderer, its
// textures and its vertex-buffer pool. Windows build only.
#pragma once

#include <windows.h>

#include <d3d8.h>

#include "render/direct3d/direct3d_constants.h"

// Missing from the mingw-w64 headers; the value of the Direct3D 8 SDK.
#ifndef D3DCREATE_DISABLE_DRIVER_MANAGEMENT
#define D3DCREATE_DISABLE_DRIVER_MANAGEMENT 0x00000100L
#endif

inline constexpr UINT kDirect3DSdkVersion = 220;
inline constexpr int kAdapterSlots = 4;
inline constexpr uint32_t kStateUnset = 0xFFFF;  // no state applied yet

extern IDirect3D8* gDirect3D;
extern IDirect3DDevice8* gDirect3DDevices[kAdapterSlots];  // only adapter 0 is used
extern D3DPRESENT_PARAMETERS gPresentParameters;
extern D3DCAPS8 gDeviceCaps;
extern int gShaderCapsLevel;  // 0; 1 vertex shaders 1.0 or later; 2 pixel shaders as well
extern bool gDeviceResetting; // a lost device is being reset: textures are not created
extern bool gBitDepth16;      // the game runs in 16-bit display mode
extern uint32_t gDepthModeState;
extern uint32_t gTextureFilterState;  // bit 0: stage 0 filters linearly

// The device of adapter 0 when there is a Direct3D object, else null.
inline IDirect3DDevice8* direct3DDevice() { return gDirect3D ? gDirect3DDevices[0] : nullptr; }

// Makes the Direct3D 8 object. d3d8.dll is loaded at run time: there is no import
// library for it, and a machine without it must fall back to OpenGL, not fail to start.
using Direct3DCreateFunction = IDirect3D8*(WINAPI*)(UINT sdkVersion);
IDirect3D8* createDirect3D();
// Tests put a fake in place of d3d8.dll's entry point; null restores the real one.
void overrideDirect3DCreate(Direct3DCreateFunction create);

inline D3DFORMAT toD3DFormat(SurfaceFormat f) { return D3DFORMAT(uint32_t(f)); }
inline SurfaceFormat fromD3DFormat(D3DFORMAT f) { return SurfaceFormat(uint32_t(f)); }
