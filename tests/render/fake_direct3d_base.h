// Do-nothing bases of the Direct3D 8 interfaces, built against the system headers: every
// call succeeds and does nothing, so that test fakes override only what they observe.
#pragma once

#include <d3d8.h>

// Every IDirect3D8 method reports success, yet none writes its out-parameters. A caller reads back
// only what it set itself, unless a derived type overrides the call.
struct FakeDirect3D8Base : IDirect3D8 {
    // Reference counting is only counted: the test owns every fake.
    STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOINTERFACE; }
    // The count rises and falls with each call, and Release never frees the object.
    STDMETHOD_(ULONG, AddRef)() override { return ULONG(++references); }
    STDMETHOD_(ULONG, Release)() override { ++releases; return ULONG(--references); }
    // Starts at 1, as if the creator held the first reference; reaching zero or below has no
    // effect.
    long references = 1;
    // Total Release calls, never decremented.
    int releases = 0;
    STDMETHOD(RegisterSoftwareDevice)(void * pInitializeFunction) override { return D3D_OK; }
    // Reports no adapters unless overridden.
    STDMETHOD_(UINT,GetAdapterCount )() override { return {}; }
    STDMETHOD(GetAdapterIdentifier)(UINT Adapter, DWORD Flags, D3DADAPTER_IDENTIFIER8 * pIdentifier) override { return D3D_OK; }
    // Reports no modes, and EnumAdapterModes would still succeed without writing the mode.
    STDMETHOD_(UINT,GetAdapterModeCount)(UINT Adapter) override { return {}; }
    STDMETHOD(EnumAdapterModes)(UINT Adapter, UINT Mode, D3DDISPLAYMODE * pMode) override { return D3D_OK; }
    // Succeeds with pMode untouched.
    STDMETHOD(GetAdapterDisplayMode)(UINT Adapter, D3DDISPLAYMODE * pMode) override { return D3D_OK; }
    // The Check methods accept every device type, format, multisample type and depth pairing.
    STDMETHOD(CheckDeviceType)(UINT Adapter, D3DDEVTYPE CheckType, D3DFORMAT DisplayFormat, D3DFORMAT BackBufferFormat, WINBOOL Windowed) override { return D3D_OK; }
    STDMETHOD(CheckDeviceFormat)(UINT Adapter, D3DDEVTYPE DeviceType, D3DFORMAT AdapterFormat, DWORD Usage, D3DRESOURCETYPE RType, D3DFORMAT CheckFormat) override { return D3D_OK; }
    STDMETHOD(CheckDeviceMultiSampleType)(UINT Adapter, D3DDEVTYPE DeviceType, D3DFORMAT SurfaceFormat, WINBOOL Windowed, D3DMULTISAMPLE_TYPE MultiSampleType) override { return D3D_OK; }
    STDMETHOD(CheckDepthStencilMatch)(UINT Adapter, D3DDEVTYPE DeviceType, D3DFORMAT AdapterFormat, D3DFORMAT RenderTargetFormat, D3DFORMAT DepthStencilFormat) override { return D3D_OK; }
    // Caps are left as the caller initialised them.
    STDMETHOD(GetDeviceCaps)(UINT Adapter, D3DDEVTYPE DeviceType, D3DCAPS8 * pCaps) override { return D3D_OK; }
    // Returns a null monitor handle.
    STDMETHOD_(HMONITOR,GetAdapterMonitor)(UINT Adapter) override { return {}; }
    // Succeeds while leaving *ppReturnedDeviceInterface unwritten, so a caller that started it at
    // nullptr still holds nullptr.
    STDMETHOD(CreateDevice)(UINT Adapter, D3DDEVTYPE DeviceType,HWND hFocusWindow, DWORD BehaviorFlags, D3DPRESENT_PARAMETERS * pPresentationParameters, struct IDirect3DDevice8 ** ppReturnedDeviceInterface) override { return D3D_OK; }
};

// Every device call succeeds and records nothing. Get methods leave their outputs unwritten, and
// void methods do nothing.
struct FakeDevice8Base : IDirect3DDevice8 {
    // Reference counting is only counted: the test owns every fake.
    STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHOD_(ULONG, AddRef)() override { return ULONG(++references); }
    // Counted the same way as the other bases; Release never frees the object.
    STDMETHOD_(ULONG, Release)() override { ++releases; return ULONG(--references); }
    long references = 1;
    int releases = 0;
    // The device never reports itself lost.
    STDMETHOD(TestCooperativeLevel)() override { return D3D_OK; }
    // Reports 0 bytes of texture memory available.
    STDMETHOD_(UINT,GetAvailableTextureMem)() override { return {}; }
    STDMETHOD(ResourceManagerDiscardBytes)(DWORD Bytes) override { return D3D_OK; }
    STDMETHOD(GetDirect3D)(IDirect3D8 ** ppD3D8) override { return D3D_OK; }
    STDMETHOD(GetDeviceCaps)(D3DCAPS8 * pCaps) override { return D3D_OK; }
    STDMETHOD(GetDisplayMode)(D3DDISPLAYMODE * pMode) override { return D3D_OK; }
    STDMETHOD(GetCreationParameters)(D3DDEVICE_CREATION_PARAMETERS * pParameters) override { return D3D_OK; }
    STDMETHOD(SetCursorProperties)(UINT XHotSpot, UINT YHotSpot, IDirect3DSurface8 * pCursorBitmap) override { return D3D_OK; }
    STDMETHOD_(void,SetCursorPosition)(UINT XScreenSpace, UINT YScreenSpace,DWORD Flags) override {}
    STDMETHOD_(WINBOOL,ShowCursor)(WINBOOL bShow) override { return {}; }
    STDMETHOD(CreateAdditionalSwapChain)(D3DPRESENT_PARAMETERS * pPresentationParameters, IDirect3DSwapChain8 ** pSwapChain) override { return D3D_OK; }
    // Reset succeeds without reading the parameters.
    STDMETHOD(Reset)(D3DPRESENT_PARAMETERS * pPresentationParameters) override { return D3D_OK; }
    // Present succeeds without showing anything.
    STDMETHOD(Present)(const RECT *src_rect, const RECT *dst_rect, HWND dst_window_override, const RGNDATA *dirty_region) override { return D3D_OK; }
    // Reports success but writes no surface pointer.
    STDMETHOD(GetBackBuffer)(UINT BackBuffer,D3DBACKBUFFER_TYPE Type,IDirect3DSurface8 ** ppBackBuffer) override { return D3D_OK; }
    STDMETHOD(GetRasterStatus)(D3DRASTER_STATUS * pRasterStatus) override { return D3D_OK; }
    STDMETHOD_(void, SetGammaRamp)(DWORD flags, const D3DGAMMARAMP *ramp) override {}
    STDMETHOD_(void,GetGammaRamp)(D3DGAMMARAMP * pRamp) override {}
    // Create methods report success but make no object and leave the out-pointer alone; FakeDevice
    // overrides the texture and vertex buffer ones.
    STDMETHOD(CreateTexture)(UINT Width,UINT Height,UINT Levels,DWORD Usage,D3DFORMAT Format,D3DPOOL Pool,IDirect3DTexture8 ** ppTexture) override { return D3D_OK; }
    STDMETHOD(CreateVolumeTexture)(UINT Width,UINT Height,UINT Depth,UINT Levels,DWORD Usage,D3DFORMAT Format,D3DPOOL Pool,IDirect3DVolumeTexture8 ** ppVolumeTexture) override { return D3D_OK; }
    STDMETHOD(CreateCubeTexture)(UINT EdgeLength,UINT Levels,DWORD Usage,D3DFORMAT Format,D3DPOOL Pool,IDirect3DCubeTexture8 ** ppCubeTexture) override { return D3D_OK; }
    STDMETHOD(CreateVertexBuffer)(UINT Length,DWORD Usage,DWORD FVF,D3DPOOL Pool,IDirect3DVertexBuffer8 ** ppVertexBuffer) override { return D3D_OK; }
    STDMETHOD(CreateIndexBuffer)(UINT Length,DWORD Usage,D3DFORMAT Format,D3DPOOL Pool,IDirect3DIndexBuffer8 ** ppIndexBuffer) override { return D3D_OK; }
    STDMETHOD(CreateRenderTarget)(UINT Width,UINT Height,D3DFORMAT Format,D3DMULTISAMPLE_TYPE MultiSample,WINBOOL Lockable,IDirect3DSurface8 ** ppSurface) override { return D3D_OK; }
    STDMETHOD(CreateDepthStencilSurface)(UINT Width,UINT Height,D3DFORMAT Format,D3DMULTISAMPLE_TYPE MultiSample,IDirect3DSurface8 ** ppSurface) override { return D3D_OK; }
    // CreateImageSurface and CopyRects succeed without producing or touching any surface.
    STDMETHOD(CreateImageSurface)(UINT Width,UINT Height,D3DFORMAT Format,IDirect3DSurface8 ** ppSurface) override { return D3D_OK; }
    STDMETHOD(CopyRects)(IDirect3DSurface8 *src_surface, const RECT *src_rects, UINT rect_count, IDirect3DSurface8 *dst_surface, const POINT *dst_points) override { return D3D_OK; }
    STDMETHOD(UpdateTexture)(IDirect3DBaseTexture8 * pSourceTexture,IDirect3DBaseTexture8 * pDestinationTexture) override { return D3D_OK; }
    STDMETHOD(GetFrontBuffer)(IDirect3DSurface8 * pDestSurface) override { return D3D_OK; }
    STDMETHOD(SetRenderTarget)(IDirect3DSurface8 * pRenderTarget,IDirect3DSurface8 * pNewZStencil) override { return D3D_OK; }
    STDMETHOD(GetRenderTarget)(IDirect3DSurface8 ** ppRenderTarget) override { return D3D_OK; }
    STDMETHOD(GetDepthStencilSurface)(IDirect3DSurface8 ** ppZStencilSurface) override { return D3D_OK; }
    // BeginScene and EndScene are not checked for pairing or order.
    STDMETHOD(BeginScene)() override { return D3D_OK; }
    STDMETHOD(EndScene)() override { return D3D_OK; }
    // Clear ignores its rects, flags, colour, depth and stencil.
    STDMETHOD(Clear)(DWORD rect_count, const D3DRECT *rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil) override { return D3D_OK; }
    // Transforms are not kept, so GetTransform leaves the matrix as passed.
    STDMETHOD(SetTransform)(D3DTRANSFORMSTATETYPE state, const D3DMATRIX *matrix) override { return D3D_OK; }
    STDMETHOD(GetTransform)(D3DTRANSFORMSTATETYPE State,D3DMATRIX * pMatrix) override { return D3D_OK; }
    STDMETHOD(MultiplyTransform)(D3DTRANSFORMSTATETYPE state, const D3DMATRIX *matrix) override { return D3D_OK; }
    STDMETHOD(SetViewport)(const D3DVIEWPORT8 *viewport) override { return D3D_OK; }
    STDMETHOD(GetViewport)(D3DVIEWPORT8 * pViewport) override { return D3D_OK; }
    STDMETHOD(SetMaterial)(const D3DMATERIAL8 *material) override { return D3D_OK; }
    STDMETHOD(GetMaterial)(D3DMATERIAL8 *pMaterial) override { return D3D_OK; }
    STDMETHOD(SetLight)(DWORD index, const D3DLIGHT8 *light) override { return D3D_OK; }
    STDMETHOD(GetLight)(DWORD Index,D3DLIGHT8 * pLight) override { return D3D_OK; }
    STDMETHOD(LightEnable)(DWORD Index,WINBOOL Enable) override { return D3D_OK; }
    STDMETHOD(GetLightEnable)(DWORD Index,WINBOOL * pEnable) override { return D3D_OK; }
    STDMETHOD(SetClipPlane)(DWORD index, const float *plane) override { return D3D_OK; }
    STDMETHOD(GetClipPlane)(DWORD Index,float * pPlane) override { return D3D_OK; }
    // Render states are not stored, so GetRenderState cannot return them; FakeDevice overrides the
    // setter to keep them.
    STDMETHOD(SetRenderState)(D3DRENDERSTATETYPE State,DWORD Value) override { return D3D_OK; }
    STDMETHOD(GetRenderState)(D3DRENDERSTATETYPE State,DWORD * pValue) override { return D3D_OK; }
    // State-block calls succeed without tokens: EndStateBlock and CreateStateBlock leave *pToken
    // unwritten.
    STDMETHOD(BeginStateBlock)() override { return D3D_OK; }
    STDMETHOD(EndStateBlock)(DWORD * pToken) override { return D3D_OK; }
    STDMETHOD(ApplyStateBlock)(DWORD Token) override { return D3D_OK; }
    STDMETHOD(CaptureStateBlock)(DWORD Token) override { return D3D_OK; }
    STDMETHOD(DeleteStateBlock)(DWORD Token) override { return D3D_OK; }
    STDMETHOD(CreateStateBlock)(D3DSTATEBLOCKTYPE Type,DWORD * pToken) override { return D3D_OK; }
    STDMETHOD(SetClipStatus)(const D3DCLIPSTATUS8 *clip_status) override { return D3D_OK; }
    STDMETHOD(GetClipStatus)(D3DCLIPSTATUS8 * pClipStatus) override { return D3D_OK; }
    STDMETHOD(GetTexture)(DWORD Stage,IDirect3DBaseTexture8 ** ppTexture) override { return D3D_OK; }
    // No texture binding is kept, and GetTexture writes no pointer.
    STDMETHOD(SetTexture)(DWORD Stage,IDirect3DBaseTexture8 * pTexture) override { return D3D_OK; }
    STDMETHOD(GetTextureStageState)(DWORD Stage,D3DTEXTURESTAGESTATETYPE Type,DWORD * pValue) override { return D3D_OK; }
    STDMETHOD(SetTextureStageState)(DWORD Stage,D3DTEXTURESTAGESTATETYPE Type,DWORD Value) override { return D3D_OK; }
    STDMETHOD(ValidateDevice)(DWORD * pNumPasses) override { return D3D_OK; }
    STDMETHOD(GetInfo)(DWORD DevInfoID,void * pDevInfoStruct,DWORD DevInfoStructSize) override { return D3D_OK; }
    STDMETHOD(SetPaletteEntries)(UINT palette_idx, const PALETTEENTRY *entries) override { return D3D_OK; }
    STDMETHOD(GetPaletteEntries)(UINT PaletteNumber,PALETTEENTRY * pEntries) override { return D3D_OK; }
    STDMETHOD(SetCurrentTexturePalette)(UINT PaletteNumber) override { return D3D_OK; }
    STDMETHOD(GetCurrentTexturePalette)(UINT * PaletteNumber) override { return D3D_OK; }
    // Draw calls neither draw nor record anything; FakeDevice overrides DrawPrimitive to log it.
    STDMETHOD(DrawPrimitive)(D3DPRIMITIVETYPE PrimitiveType,UINT StartVertex,UINT PrimitiveCount) override { return D3D_OK; }
    STDMETHOD(DrawIndexedPrimitive)(D3DPRIMITIVETYPE PrimitiveType,UINT minIndex,UINT NumVertices,UINT startIndex,UINT primCount) override { return D3D_OK; }
    // The user-pointer draws never read their vertex or index data.
    STDMETHOD(DrawPrimitiveUP)(D3DPRIMITIVETYPE primitive_type, UINT primitive_count, const void *data, UINT stride) override { return D3D_OK; }
    STDMETHOD(DrawIndexedPrimitiveUP)(D3DPRIMITIVETYPE primitive_type, UINT min_vertex_idx, UINT vertex_count, UINT primitive_count, const void *index_data, D3DFORMAT index_format, const void *data, UINT stride) override { return D3D_OK; }
    STDMETHOD(ProcessVertices)(UINT SrcStartIndex,UINT DestIndex,UINT VertexCount,IDirect3DVertexBuffer8 * pDestBuffer,DWORD Flags) override { return D3D_OK; }
    // No shader handle is written, and setting or deleting accepts any handle.
    STDMETHOD(CreateVertexShader)(const DWORD *declaration, const DWORD *byte_code, DWORD *shader, DWORD usage) override { return D3D_OK; }
    STDMETHOD(SetVertexShader)(DWORD Handle) override { return D3D_OK; }
    STDMETHOD(GetVertexShader)(DWORD * pHandle) override { return D3D_OK; }
    STDMETHOD(DeleteVertexShader)(DWORD Handle) override { return D3D_OK; }
    STDMETHOD(SetVertexShaderConstant)(DWORD reg_idx, const void *data, DWORD count) override { return D3D_OK; }
    STDMETHOD(GetVertexShaderConstant)(DWORD Register,void * pConstantData,DWORD ConstantCount) override { return D3D_OK; }
    STDMETHOD(GetVertexShaderDeclaration)(DWORD Handle,void * pData,DWORD * pSizeOfData) override { return D3D_OK; }
    STDMETHOD(GetVertexShaderFunction)(DWORD Handle,void * pData,DWORD * pSizeOfData) override { return D3D_OK; }
    // No stream source is kept; GetStreamSource writes neither buffer nor stride.
    STDMETHOD(SetStreamSource)(UINT StreamNumber,IDirect3DVertexBuffer8 * pStreamData,UINT Stride) override { return D3D_OK; }
    STDMETHOD(GetStreamSource)(UINT StreamNumber,IDirect3DVertexBuffer8 ** ppStreamData,UINT * pStride) override { return D3D_OK; }
    STDMETHOD(SetIndices)(IDirect3DIndexBuffer8 * pIndexData,UINT BaseVertexIndex) override { return D3D_OK; }
    STDMETHOD(GetIndices)(IDirect3DIndexBuffer8 ** ppIndexData,UINT * pBaseVertexIndex) override { return D3D_OK; }
    STDMETHOD(CreatePixelShader)(const DWORD *byte_code, DWORD *shader) override { return D3D_OK; }
    STDMETHOD(SetPixelShader)(DWORD Handle) override { return D3D_OK; }
    STDMETHOD(GetPixelShader)(DWORD * pHandle) override { return D3D_OK; }
    STDMETHOD(DeletePixelShader)(DWORD Handle) override { return D3D_OK; }
    STDMETHOD(SetPixelShaderConstant)(DWORD reg_idx, const void *data, DWORD count) override { return D3D_OK; }
    STDMETHOD(GetPixelShaderConstant)(DWORD Register,void * pConstantData,DWORD ConstantCount) override { return D3D_OK; }
    STDMETHOD(GetPixelShaderFunction)(DWORD Handle,void * pData,DWORD * pSizeOfData) override { return D3D_OK; }
    STDMETHOD(DrawRectPatch)(UINT handle, const float *segment_count, const D3DRECTPATCH_INFO *patch_info) override { return D3D_OK; }
    STDMETHOD(DrawTriPatch)(UINT handle, const float *segment_count, const D3DTRIPATCH_INFO *patch_info) override { return D3D_OK; }
    STDMETHOD(DeletePatch)(UINT Handle) override { return D3D_OK; }
};

// Texture calls succeed without holding any texels.
struct FakeTexture8Base : IDirect3DTexture8 {
    // Reference counting is only counted: the test owns every fake.
    STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHOD_(ULONG, AddRef)() override { return ULONG(++references); }
    STDMETHOD_(ULONG, Release)() override { ++releases; return ULONG(--references); }
    long references = 1;
    int releases = 0;
    STDMETHOD(GetDevice)(struct IDirect3DDevice8 ** ppDevice) override { return D3D_OK; }
    STDMETHOD(SetPrivateData)(REFGUID refguid, const void *data, DWORD data_size, DWORD flags) override { return D3D_OK; }
    STDMETHOD(GetPrivateData)(REFGUID refguid, void * pData, DWORD * pSizeOfData) override { return D3D_OK; }
    STDMETHOD(FreePrivateData)(REFGUID refguid) override { return D3D_OK; }
    // SetPriority and SetLOD return 0 as the previous value.
    STDMETHOD_(DWORD,SetPriority)(DWORD PriorityNew) override { return {}; }
    STDMETHOD_(DWORD,GetPriority)() override { return {}; }
    STDMETHOD_(void,PreLoad)() override {}
    // Value-initialised, so the type reads as 0.
    STDMETHOD_(D3DRESOURCETYPE,GetType)() override { return {}; }
    STDMETHOD_(DWORD,SetLOD)(DWORD LODNew) override { return {}; }
    STDMETHOD_(DWORD,GetLOD)() override { return {}; }
    // Reports zero levels.
    STDMETHOD_(DWORD,GetLevelCount)() override { return {}; }
    // GetLevelDesc and GetSurfaceLevel succeed with their outputs unwritten.
    STDMETHOD(GetLevelDesc)(UINT Level,D3DSURFACE_DESC * pDesc) override { return D3D_OK; }
    STDMETHOD(GetSurfaceLevel)(UINT Level,IDirect3DSurface8 ** ppSurfaceLevel) override { return D3D_OK; }
    // Succeeds without writing pBits or Pitch, so nothing may be written through the result;
    // FakeTexture overrides both lock calls.
    STDMETHOD(LockRect)(UINT level, D3DLOCKED_RECT *locked_rect, const RECT *rect, DWORD flags) override { return D3D_OK; }
    STDMETHOD(UnlockRect)(UINT Level) override { return D3D_OK; }
    // Dirty rects are accepted and dropped.
    STDMETHOD(AddDirtyRect)(const RECT *dirty_rect) override { return D3D_OK; }
};

// Vertex buffer whose calls succeed with no storage behind them.
struct FakeVertexBuffer8Base : IDirect3DVertexBuffer8 {
    // Reference counting is only counted: the test owns every fake.
    STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHOD_(ULONG, AddRef)() override { return ULONG(++references); }
    STDMETHOD_(ULONG, Release)() override { ++releases; return ULONG(--references); }
    long references = 1;
    int releases = 0;
    STDMETHOD(GetDevice)(struct IDirect3DDevice8 ** ppDevice) override { return D3D_OK; }
    STDMETHOD(SetPrivateData)(REFGUID refguid, const void *data, DWORD data_size, DWORD flags) override { return D3D_OK; }
    STDMETHOD(GetPrivateData)(REFGUID refguid, void * pData, DWORD * pSizeOfData) override { return D3D_OK; }
    STDMETHOD(FreePrivateData)(REFGUID refguid) override { return D3D_OK; }
    STDMETHOD_(DWORD,SetPriority)(DWORD PriorityNew) override { return {}; }
    STDMETHOD_(DWORD,GetPriority)() override { return {}; }
    STDMETHOD_(void,PreLoad)() override {}
    STDMETHOD_(D3DRESOURCETYPE,GetType)() override { return {}; }
    // Reports success without writing *ppbData; FakeVertexBuffer overrides it with real memory.
    STDMETHOD(Lock)(UINT OffsetToLock, UINT SizeToLock, BYTE ** ppbData, DWORD Flags) override { return D3D_OK; }
    STDMETHOD(Unlock)() override { return D3D_OK; }
    // Leaves the description unwritten.
    STDMETHOD(GetDesc)(D3DVERTEXBUFFER_DESC * pDesc) override { return D3D_OK; }
};

// Surface whose calls all succeed without holding any pixels.
struct FakeSurface8Base : IDirect3DSurface8 {
    // Reference counting is only counted: the test owns every fake.
    STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHOD_(ULONG, AddRef)() override { return ULONG(++references); }
    STDMETHOD_(ULONG, Release)() override { ++releases; return ULONG(--references); }
    long references = 1;
    int releases = 0;
    STDMETHOD(GetDevice)(struct IDirect3DDevice8 ** ppDevice) override { return D3D_OK; }
    STDMETHOD(SetPrivateData)(REFGUID refguid, const void *data, DWORD data_size, DWORD flags) override { return D3D_OK; }
    STDMETHOD(GetPrivateData)(REFGUID refguid,void * pData,DWORD * pSizeOfData) override { return D3D_OK; }
    STDMETHOD(FreePrivateData)(REFGUID refguid) override { return D3D_OK; }
    // Succeeds but writes no container.
    STDMETHOD(GetContainer)(REFIID riid, void ** ppContainer) override { return D3D_OK; }
    // Leaves the description as passed, so a format check sees whatever the caller initialised.
    STDMETHOD(GetDesc)(D3DSURFACE_DESC * pDesc) override { return D3D_OK; }
    // Succeeds without writing pBits or Pitch, so nothing may be read or written through the
    // result.
    STDMETHOD(LockRect)(D3DLOCKED_RECT *locked_rect, const RECT *rect, DWORD flags) override { return D3D_OK; }
    STDMETHOD(UnlockRect)() override { return D3D_OK; }
};
