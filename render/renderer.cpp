// Renderer base class: shared state, state reset and the shared blend and clear rules.
#include "render/renderer.h"

#include <cstddef>

#include "render/deferred_quad.h"

// makeCurrent sets this; the destructor clears it only when it names the renderer being destroyed,
// so it is not left pointing at a freed object.
Renderer* gCurrentRenderer = nullptr;
// Starts at 0, which is kBlendOff with no lock.
int gBlendModeState = 0;

// One bucket per row of the initial height; the trailing () sets every bucket pointer to null. A
// non-positive height gives zero buckets, and the clip starts as the whole target.
Renderer::Renderer(int w, int h)
    : width(w), height(h), clipRect{0, 0, w, h}, bucketCount_(h > 0 ? h : 0),
      buckets_(new DeferredQuad*[size_t(bucketCount_)]()) {}

Renderer::~Renderer() {
    if (gCurrentRenderer == this) gCurrentRenderer = nullptr;
    freeDeferredQueue();
}

// Walks the pool list through next; there is no stored count.
int Renderer::quadPoolCount() const {
    int n = 0;
    for (const DeferredQuadPool* p = quadPools_; p; p = p->next) ++n;
    return n;
}

void Renderer::makeCurrent() { gCurrentRenderer = this; }

int Renderer::setGhostMode(bool on) {
    globalAlpha = on ? 128 : 255;
    return globalAlpha;
}

// Writes into the caller's storage and returns that same pointer, so out must point at writable
// memory.
IntRect* Renderer::getClipRect(IntRect* out) const {
    *out = clipRect;
    return out;
}

// Clearing currentTexture makes the next bind of a new texture at the same address really happen.
void Renderer::forgetTexture(const Texture* t) {
    if (currentTexture == t) currentTexture = nullptr;
    dropQueuedQuadsOf(t);
}

// Each setter here is virtual, so the implementation's own state changes run. translation is
// zeroed before translate is handed defaultTranslation, so the result does not depend on the
// offset held before the reset.
void Renderer::resetState(int w, int h) {
    width = w;
    height = h;
    setDepth(0.0f);
    setDepthMode(kDepthCompareLessEqual);
    scale = defaultScale;
    translation = {0.0f, 0.0f};
    translate(defaultTranslation.x, defaultTranslation.y);
    globalAlpha = 255;
    setColour(0xFFFFFFFF);
    setBlendMode(kBlendOff);
    setClipRect(0, 0, w, h);
    disableLighting();
    setCullMode(0);
    currentTexture = nullptr;
    setAlphaTest(kAlphaTestGreater, 1);
}

void Renderer::setDepth(float layer) { depth = layer; }

void Renderer::beginRenderToTexture(Texture*) {}
void Renderer::endRenderToTexture() {}

void Renderer::addTriangleUvColours(float, float, float, float, float, float, float, float, float, float, float,
                                    float, ArgbColour, ArgbColour, ArgbColour) {}

void Renderer::addTriangleColours(float, float, float, float, float, float, ArgbColour, ArgbColour, ArgbColour) {}

// Opaque colour (alpha 0xF5 or more) clears the buffers the flags name. Otherwise only with the
// colour flag set: depth as flagged, plus a wash when alpha is over 5. Examples: 0x80000000 with
// flags 3 gives depth and wash, no colour clear; 0x03000000 with flags 1 gives nothing.
Renderer::ClearPlan Renderer::planClear(ArgbColour colour, int flags) {
    ClearPlan plan{false, false, false};
    const bool colourBit = (flags & kClearColour) != 0;
    const bool depthBit = (flags & kClearDepth) != 0;
    const unsigned alpha = colour >> 24;
    if (alpha >= 0xF5) {
        plan.colourBuffer = colourBit;
        plan.depthBuffer = depthBit;
    } else if (colourBit) {
        plan.depthBuffer = depthBit;
        plan.wash = alpha > 5;
    }
    return plan;
}

// Example: cache 0x11 (alpha, locked): mode 2 gives false; mode 0x12 sets 0x12, true; mode 8
// leaves 0x02, false, since only the lock changed.
bool Renderer::updateBlendModeState(int mode) {
    if (mode == kBlendUnlock) {
        gBlendModeState &= ~kBlendLock;
        return false;
    }
    if ((gBlendModeState & kBlendLock) && !(mode & kBlendLock)) return false;
    if (mode == gBlendModeState) return false;
    gBlendModeState = mode;
    return true;
}
