// Fakes of the Direct3D 8 object, device, vertex buffer and texture, built against the
// system headers: they script failures and record what the renderer asks of them.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "fake_direct3d_base.h"

// Vertex buffer backed by a byte vector of the size asked for. Every Lock is logged, including
// those that fail.
struct FakeVertexBuffer final : FakeVertexBuffer8Base {
    struct LockCall {
        UINT offset, size;
        DWORD flags;
    };
    explicit FakeVertexBuffer(UINT bytes) : memory(bytes) {}
    STDMETHOD(Lock)(UINT offset, UINT size, BYTE** data, DWORD flags) override {
        locks.push_back({offset, size, flags});
        // Fails with D3DERR_INVALIDCALL when failLocks is set or the range runs past the end,
        // leaving *data unwritten; otherwise it hands out a pointer into memory at offset.
        if (failLocks || offset + size > memory.size()) return D3DERR_INVALIDCALL;
        *data = memory.data() + offset;
        return D3D_OK;
    }
    // Counts unlocks without checking that a lock is held.
    STDMETHOD(Unlock)() override {
        ++unlocks;
        return D3D_OK;
    }
    std::vector<BYTE> memory;
    std::vector<LockCall> locks;
    int unlocks = 0;
    bool failLocks = false;
};

// Texture with a single block of memory of width * height * 4 bytes, whatever format or level
// count was asked for; usage is not kept.
struct FakeTexture final : FakeTexture8Base {
    FakeTexture(UINT w, UINT h, UINT levelCount, DWORD usage, D3DFORMAT f, D3DPOOL p)
        : width(w), height(h), levels(levelCount), format(f), pool(p), memory(size_t(w) * h * 4) {}
    // Reports the same format and top-level size for every level index.
    STDMETHOD(GetLevelDesc)(UINT, D3DSURFACE_DESC* desc) override {
        *desc = {};
        desc->Format = format;
        desc->Width = width;
        desc->Height = height;
        return D3D_OK;
    }
    // Ignores level, rect and flags; a successful lock hands out the whole block with a pitch of
    // width * 4 bytes. lockAttempts also counts failed locks.
    STDMETHOD(LockRect)(UINT, D3DLOCKED_RECT* rect, const RECT*, DWORD) override {
        ++lockAttempts;
        if (failLocks) return D3DERR_INVALIDCALL;
        rect->Pitch = INT(width * 4);
        rect->pBits = memory.data();
        return D3D_OK;
    }
    // Counts every UnlockRect call, including one with no lock before it.
    STDMETHOD(UnlockRect)(UINT) override {
        ++uploads;
        return D3D_OK;
    }
    UINT width, height, levels;
    D3DFORMAT format;
    D3DPOOL pool;
    std::vector<BYTE> memory;
    int lockAttempts = 0;
    int uploads = 0;
    bool failLocks = false;
};

// Device that owns every buffer and texture it creates and deletes them when it is destroyed,
// whatever their reference counts say.
struct FakeDevice final : FakeDevice8Base {
    ~FakeDevice() {
        for (FakeVertexBuffer* b : buffers) delete b;
        for (FakeTexture* t : textures) delete t;
    }
    // Returns the queued results in order, then D3D_OK once the queue is empty, so a test can
    // script a lost device across several checks.
    STDMETHOD(TestCooperativeLevel)() override {
        if (cooperativeLevels.empty()) return D3D_OK;
        const HRESULT r = cooperativeLevels.front();
        cooperativeLevels.pop_front();
        return r;
    }
    // Counts every call and records its parameters, failing calls included. The first failResets
    // calls return D3DERR_DEVICELOST before Reset succeeds.
    STDMETHOD(Reset)(D3DPRESENT_PARAMETERS* p) override {
        ++resets;
        resetParameters = *p;
        if (failResets > 0) {
            --failResets;
            return D3DERR_DEVICELOST;
        }
        return D3D_OK;
    }
    STDMETHOD(Present)(const RECT*, const RECT*, HWND, const RGNDATA*) override {
        ++presents;
        return D3D_OK;
    }
    STDMETHOD(CreateVertexBuffer)(UINT bytes, DWORD usage, DWORD fvf, D3DPOOL pool,
                                  IDirect3DVertexBuffer8** out) override {
        // The size is logged before the cap check, so refused requests appear too. Usage and pool
        // are recorded only for buffers actually made, and fvf is ignored.
        vertexBufferRequests.push_back(bytes);
        if (bytes > maxVertexBufferBytes) return D3DERR_OUTOFVIDEOMEMORY;
        buffers.push_back(new FakeVertexBuffer(bytes));
        lastBufferUsage = usage;
        lastBufferPool = pool;
        *out = buffers.back();
        return D3D_OK;
    }
    STDMETHOD(CreateTexture)(UINT w, UINT h, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                             IDirect3DTexture8** out) override {
        if (failTextures) return D3DERR_OUTOFVIDEOMEMORY;
        textures.push_back(new FakeTexture(w, h, levels, usage, format, pool));
        *out = textures.back();
        return D3D_OK;
    }
    STDMETHOD(SetRenderState)(D3DRENDERSTATETYPE state, DWORD value) override {
        // renderStates keeps the last value of each state, while renderStateLog keeps every write
        // in order, repeats included.
        renderStates[state] = value;
        renderStateLog.push_back({state, value});
        return D3D_OK;
    }
    STDMETHOD(SetTextureStageState)(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override {
        // Only stage 0 is observed; writes to other stages are accepted and dropped.
        if (stage == 0) stageStateLog.push_back({type, value});
        return D3D_OK;
    }
    STDMETHOD(SetTexture)(DWORD stage, IDirect3DBaseTexture8* t) override {
        if (stage == 0) boundTexture = t;
        return D3D_OK;
    }
    STDMETHOD(Clear)(DWORD, const D3DRECT*, DWORD flags, D3DCOLOR, float, DWORD) override {
        // Only the flags of each clear are kept.
        clears.push_back(flags);
        return D3D_OK;
    }
    STDMETHOD(SetViewport)(const D3DVIEWPORT8* vp) override {
        viewports.push_back(*vp);
        return D3D_OK;
    }
    STDMETHOD(DrawPrimitive)(D3DPRIMITIVETYPE type, UINT first, UINT count) override {
        draws.push_back({type, first, count});
        return D3D_OK;
    }
    struct Draw {
        D3DPRIMITIVETYPE type;
        UINT first, count;
    };
    // Writes logged of one render state, in order.
    std::vector<DWORD> writesOf(D3DRENDERSTATETYPE state) const {
        std::vector<DWORD> values;
        for (const auto& [s, v] : renderStateLog)
            if (s == state) values.push_back(v);
        return values;
    }

    std::deque<HRESULT> cooperativeLevels;
    int failResets = 0;
    int resets = 0;
    int presents = 0;
    D3DPRESENT_PARAMETERS resetParameters{};
    // All bits set, so no request is refused until a test lowers it.
    UINT maxVertexBufferBytes = ~0u;
    std::vector<UINT> vertexBufferRequests;
    DWORD lastBufferUsage = 0;
    // Pool of the last buffer created; it stays SCRATCH until one is created.
    D3DPOOL lastBufferPool = D3DPOOL_SCRATCH;
    std::vector<FakeVertexBuffer*> buffers;
    std::vector<FakeTexture*> textures;
    bool failTextures = false;
    std::map<D3DRENDERSTATETYPE, DWORD> renderStates;
    std::vector<std::pair<D3DRENDERSTATETYPE, DWORD>> renderStateLog;
    std::vector<std::pair<D3DTEXTURESTAGESTATETYPE, DWORD>> stageStateLog;
    IDirect3DBaseTexture8* boundTexture = nullptr;
    std::vector<DWORD> clears;
    std::vector<D3DVIEWPORT8> viewports;
    std::vector<Draw> draws;
};

// Direct3D object with one adapter, a scripted desktop mode and mode list, fixed caps, and a
// device it holds by value.
struct FakeDirect3D final : FakeDirect3D8Base {
    struct Attempt {
        DWORD flags;
        D3DFORMAT depthFormat;
    };
    STDMETHOD_(UINT, GetAdapterCount)() override { return 1; }
    STDMETHOD(GetAdapterDisplayMode)(UINT, D3DDISPLAYMODE* mode) override {
        *mode = desktop;
        return D3D_OK;
    }
    STDMETHOD_(UINT, GetAdapterModeCount)(UINT) override { return UINT(modes.size()); }
    STDMETHOD(EnumAdapterModes)(UINT, UINT i, D3DDISPLAYMODE* mode) override {
        *mode = modes.at(i);
        return D3D_OK;
    }
    STDMETHOD(GetDeviceCaps)(UINT, D3DDEVTYPE, D3DCAPS8* out) override {
        *out = caps;
        return D3D_OK;
    }
    STDMETHOD(CreateDevice)(UINT, D3DDEVTYPE, HWND, DWORD flags, D3DPRESENT_PARAMETERS* p,
                            IDirect3DDevice8** out) override {
        // Logs the flags and depth format, runs the hook, then refuses while the attempt count is
        // at most refusals. With refusals 2, the third attempt is the first to get the device,
        // which is handed out without AddRef.
        attempts.push_back({flags, p->AutoDepthStencilFormat});
        if (onCreate) onCreate();
        if (int(attempts.size()) <= refusals) return D3DERR_NOTAVAILABLE;
        *out = &device;
        return D3D_OK;
    }
    // 1024 x 768 at 60 Hz in X8R8G8B8.
    D3DDISPLAYMODE desktop{1024, 768, 60, D3DFMT_X8R8G8B8};
    std::vector<D3DDISPLAYMODE> modes;
    D3DCAPS8 caps{};
    int refusals = 0;  // CreateDevice refuses this many attempts
    std::vector<Attempt> attempts;
    // Called on every CreateDevice attempt, before the refusal check.
    void (*onCreate)() = nullptr;
    FakeDevice device;
};
