// The shared Direct3D globals and the run-time loading of d3d8.dll.
#include "render/direct3d/win32/direct3d_globals.h"

// Each portable format and vertex format constant is checked against d3d8.h here, so any
// difference stops the Windows build instead of reaching the device.
static_assert(D3DFMT_R8G8B8 == uint32_t(SurfaceFormat::R8G8B8));
static_assert(D3DFMT_A8R8G8B8 == uint32_t(SurfaceFormat::A8R8G8B8));
static_assert(D3DFMT_X8R8G8B8 == uint32_t(SurfaceFormat::X8R8G8B8));
static_assert(D3DFMT_R5G6B5 == uint32_t(SurfaceFormat::R5G6B5));
static_assert(D3DFMT_X1R5G5B5 == uint32_t(SurfaceFormat::X1R5G5B5));
static_assert(D3DFMT_A1R5G5B5 == uint32_t(SurfaceFormat::A1R5G5B5));
static_assert(D3DFMT_A4R4G4B4 == uint32_t(SurfaceFormat::A4R4G4B4));
static_assert(D3DFMT_X4R4G4B4 == uint32_t(SurfaceFormat::X4R4G4B4));
static_assert(D3DFMT_D16 == uint32_t(SurfaceFormat::D16));
static_assert(D3DFMT_D32 == uint32_t(SurfaceFormat::D32));
static_assert(D3DFMT_D24S8 == uint32_t(SurfaceFormat::D24S8));
static_assert((D3DFVF_XYZRHW | D3DFVF_DIFFUSE) == kFvfScreenColour);
static_assert((D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1) == kFvfScreenTextured);
static_assert((D3DFVF_XYZ | D3DFVF_DIFFUSE) == kFvfWorldColour);
static_assert((D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1) == kFvfWorldTextured);

IDirect3D8* gDirect3D = nullptr;
IDirect3DDevice8* gDirect3DDevices[kAdapterSlots] = {};
D3DPRESENT_PARAMETERS gPresentParameters = {};
D3DCAPS8 gDeviceCaps = {};
int gShaderCapsLevel = 0;
bool gDeviceResetting = false;
bool gBitDepth16 = false;
uint32_t gDepthModeState = kStateUnset;
uint32_t gTextureFilterState = kStateUnset;

namespace {
// When set, createDirect3D calls it instead of the DLL's export.
Direct3DCreateFunction gCreateOverride = nullptr;

Direct3DCreateFunction loadDirect3DCreate() {
    // A function-local static, so the library is loaded once on the first call and a failed load
    // is remembered rather than retried.
    static HMODULE library = LoadLibraryA("d3d8.dll");
    if (!library) return nullptr;
    // GetProcAddress returns a generic procedure pointer; going through void* turns it into the
    // typed entry point.
    return reinterpret_cast<Direct3DCreateFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "Direct3DCreate8")));
}
}  // namespace

IDirect3D8* createDirect3D() {
    const Direct3DCreateFunction create = gCreateOverride ? gCreateOverride : loadDirect3DCreate();
    // Null when neither the override nor the export is available; the SDK version lets the runtime
    // check the headers the caller was built against.
    return create ? create(kDirect3DSdkVersion) : nullptr;
}

void overrideDirect3DCreate(Direct3DCreateFunction create) { gCreateOverride = create; }
