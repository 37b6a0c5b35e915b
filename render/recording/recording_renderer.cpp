// RecordingRenderer: logs each call with its arguments; state operations also keep state.
#include "render/recording/recording_renderer.h"

#include <algorithm>

namespace {
// A null pointer gives four zero colours, so every shaded call records exactly four colours, in
// the order topLeft, topRight, bottomLeft, bottomRight.
std::vector<ArgbColour> cornerList(const CornerColours* c) {
    if (!c) return {0, 0, 0, 0};
    return {c->topLeft, c->topRight, c->bottomLeft, c->bottomRight};
}
}  // namespace

RecordingRenderer::RecordingRenderer(int w, int h, RendererKind kind) : Renderer(w, h), kind_(kind) { makeCurrent(); }

// Matches the op string exactly and scans the whole record, which beginFrame trims.
int RecordingRenderer::count(const std::string& op) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const RecordedCall& c) { return c.op == op; }));
}

// Copies the matching calls in the order they were recorded.
std::vector<RecordedCall> RecordingRenderer::callsOf(const std::string& op) const {
    std::vector<RecordedCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [&](const RecordedCall& c) { return c.op == op; });
    return out;
}

// Each entry takes a snapshot of depth, translation and scale at the time of the call, so later
// state changes leave earlier entries as they were.
void RecordingRenderer::record(const char* op, std::initializer_list<float> args,
                               std::vector<ArgbColour> colours, Texture* t) {
    calls_.push_back(RecordedCall{op, args, std::move(colours), t, depth, translation, scale});
}

// Args hold x then y for each point in order, followed by the source rect's x, y, w and h when
// there is one: four points give 8 args, or 12 with a source.
void RecordingRenderer::recordQuad(const char* op, Texture* t, std::vector<ArgbColour> colours,
                                   std::initializer_list<const Point2*> points, const Rect* source) {
    RecordedCall call{op, {}, std::move(colours), t, depth, translation, scale};
    for (const Point2* p : points) {
        call.args.push_back(p->x);
        call.args.push_back(p->y);
    }
    if (source) call.args.insert(call.args.end(), {source->x, source->y, source->w, source->h});
    calls_.push_back(std::move(call));
}

// Args hold x, y and z for each point, then the four uv values when uv is given: four points give
// 12 args, or 16 with uv.
void RecordingRenderer::recordQuad3D(const char* op, Texture* t, std::vector<ArgbColour> colours,
                                     std::initializer_list<const Point3*> points, const float* uv) {
    RecordedCall call{op, {}, std::move(colours), t, depth, translation, scale};
    for (const Point3* p : points) call.args.insert(call.args.end(), {p->x, p->y, p->z});
    if (uv) call.args.insert(call.args.end(), uv, uv + 4);
    calls_.push_back(std::move(call));
}

// ---- state and frames

void RecordingRenderer::resetState(int w, int h) {
    // Recorded before the base reset, so this entry carries the depth, translation and scale from
    // before the reset.
    record("resetState", {float(w), float(h)});
    Renderer::resetState(w, h);
}
void RecordingRenderer::setDepth(float layer) {
    // The base call runs first, so the recorded entry already carries the new depth.
    Renderer::setDepth(layer);
    record("setDepth", {layer});
}
// Only recorded; no state is kept.
void RecordingRenderer::setDepthWrite(bool enable) { record("setDepthWrite", {enable ? 1.0f : 0.0f}); }
bool RecordingRenderer::createApi() {
    record("createApi");
    // createApi, createDevice and beginFrame all answer !failCreate, so setting failCreate makes
    // all three fail while each is still recorded.
    return !failCreate;
}
void RecordingRenderer::setColour(ArgbColour c) {
    // The stored colour is what fillRect, drawLineCurrent, drawLineWideCurrent, addTriangle and
    // addTriangleUv record.
    colour = c;
    record("setColour", {}, {c});
}
void RecordingRenderer::translate(float dx, float dy) {
    // Offsets accumulate and are applied before recording: translate(5, 0) called twice leaves
    // translation.x at 10 in the second entry.
    translation.x += dx;
    translation.y += dy;
    record("translate", {dx, dy});
}
void RecordingRenderer::setClipRect(int x, int y, int w, int h) {
    clipRect = {x, y, w, h};
    record("setClipRect", {float(x), float(y), float(w), float(h)});
}
// Always fails and leaves the image untouched.
bool RecordingRenderer::captureScreen(TiledImage*) {
    record("captureScreen");
    return false;
}
void RecordingRenderer::setCullMode(int mode) {
    // A repeated mode leaves no entry, so counts show only real changes.
    if (mode == cullMode) return;
    cullMode = mode;
    record("setCullMode", {float(mode)});
}
void RecordingRenderer::setDepthMode(int flags) { record("setDepthMode", {float(flags)}); }
void RecordingRenderer::setBlendMode(int mode) {
    // blendEnabled is read back from gBlendModeState after updateBlendModeState; unlike cull mode,
    // every call is recorded even when nothing changes.
    updateBlendModeState(mode);
    blendEnabled = (gBlendModeState & (kBlendAlpha | kBlendAdditive)) != 0;
    record("setBlendMode", {float(mode)});
}
void RecordingRenderer::setAlphaTest(int func, int reference) {
    // Packs func into bits 16 and up and the low 8 bits of reference below them, so func 5 with
    // reference 0x1FF packs to 0x500FF, the same as reference 0xFF, and is skipped as a repeat,
    // although the unmasked reference is what gets recorded.
    const uint32_t wanted = (uint32_t(func) << 16) | uint32_t(reference & 0xFF);
    if (wanted == alphaTest) return;
    alphaTest = wanted;
    record("setAlphaTest", {float(func), float(reference)});
}
bool RecordingRenderer::createDevice() {
    record("createDevice");
    return !failCreate;
}
bool RecordingRenderer::releaseDevice() {
    record("releaseDevice");
    return true;
}
bool RecordingRenderer::beginFrame(WindowHandle, ArgbColour c, int flags) {
    // A frame starts the record afresh from the present before it, so that it holds what the
    // last frame drew rather than everything since the start.
    const auto present = std::find_if(calls_.rbegin(), calls_.rend(), [](const RecordedCall& call) { return call.op == "endFrame"; });
    // Erases everything before the most recent endFrame entry, keeping that entry and what follows
    // it; with no endFrame the whole record is erased, so [beginFrame, drawLine, endFrame,
    // setColour] becomes [endFrame, setColour, beginFrame].
    calls_.erase(calls_.begin(), present == calls_.rend() ? calls_.end() : std::prev(present.base()));
    record("beginFrame", {float(flags)}, {c});
    return !failCreate;
}
bool RecordingRenderer::clearFrame(WindowHandle, ArgbColour c, int flags) {
    record("clearFrame", {float(flags)}, {c});
    // clear records its own entry and may add a fill, so one clearFrame leaves two or three
    // entries; resetAndClear does the same.
    clear(c, flags);
    return true;
}
bool RecordingRenderer::resetViewport() {
    record("resetViewport");
    return true;
}
bool RecordingRenderer::endFrame() {
    record("endFrame");
    return true;
}
void RecordingRenderer::beginRenderToTexture(Texture* target) { record("beginRenderToTexture", {}, {}, target); }
void RecordingRenderer::endRenderToTexture() { record("endRenderToTexture"); }
bool RecordingRenderer::resetAndClear(ArgbColour c, int flags) {
    record("resetAndClear", {float(flags)}, {c});
    clear(c, flags);
    return true;
}
bool RecordingRenderer::isSceneOpen() {
    record("isSceneOpen");
    return true;
}
// planClear decides which buffers are cleared; when it asks for a wash, a fillRectTinted entry
// covering width by height follows the clear entry.
void RecordingRenderer::clear(ArgbColour c, int flags) {
    const ClearPlan plan = planClear(c, flags);
    record("clear", {float(flags), plan.colourBuffer ? 1.0f : 0.0f, plan.depthBuffer ? 1.0f : 0.0f}, {c});
    if (plan.wash) fillRectTinted(c, 0.0f, 0.0f, float(width), float(height));
}
void RecordingRenderer::enableLighting() {
    // Bit 0 of lightingFlags gates setAmbientColour: while it is clear, ambient colours are
    // neither stored nor recorded.
    lightingFlags |= 1;
    record("enableLighting");
}
void RecordingRenderer::disableLighting() {
    lightingFlags &= ~1;
    record("disableLighting");
}
// Dereferences light, so it must not be null; only the index and the light type are recorded.
void RecordingRenderer::setLight(int index, const LightDesc* light) { record("setLight", {float(index), float(light->type)}); }
void RecordingRenderer::disableLight(int index) { record("disableLight", {float(index)}); }
void RecordingRenderer::setAmbientColour(ArgbColour c) {
    if (!(lightingFlags & 1)) return;
    // ambientColourSet makes the first call record even when c equals the initial ambientColour;
    // after that, repeats of the same colour are dropped.
    if (ambientColourSet && c == ambientColour) return;
    ambientColour = c;
    ambientColourSet = true;
    record("setAmbientColour", {}, {c});
}

// ---- sprites and fills

void RecordingRenderer::drawTexturedQuad3DShaded(const CornerColours* c, Texture* t, const Point3* p1,
                                                 const Point3* p2, const Point3* p3, const Point3* p4,
                                                 const float uv[4]) {
    recordQuad3D("drawTexturedQuad3DShaded", t, cornerList(c), {p1, p2, p3, p4}, uv);
}
void RecordingRenderer::drawTexturedQuad3DTinted(ArgbColour c, Texture* t, const Point3* p1, const Point3* p2,
                                                 const Point3* p3, const Point3* p4, const float uv[4]) {
    recordQuad3D("drawTexturedQuad3DTinted", t, {c}, {p1, p2, p3, p4}, uv);
}
void RecordingRenderer::drawSpriteQuadPartShaded(Texture* t, const CornerColours* c, const Point2* p1,
                                                 const Point2* p2, const Point2* p3, const Point2* p4,
                                                 const Rect* source) {
    recordQuad("drawSpriteQuadPartShaded", t, cornerList(c), {p1, p2, p3, p4}, source);
}
void RecordingRenderer::drawSpriteQuadPartTinted(Texture* t, ArgbColour c, const Point2* p1, const Point2* p2,
                                                 const Point2* p3, const Point2* p4, const Rect* source) {
    recordQuad("drawSpriteQuadPartTinted", t, {c}, {p1, p2, p3, p4}, source);
}
void RecordingRenderer::drawSpriteQuadPart(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3,
                                           const Point2* p4, const Rect* source) {
    recordQuad("drawSpriteQuadPart", t, {}, {p1, p2, p3, p4}, source);
}
void RecordingRenderer::drawSpriteQuadShaded(Texture* t, const CornerColours* c, const Point2* p1,
                                             const Point2* p2, const Point2* p3, const Point2* p4) {
    recordQuad("drawSpriteQuadShaded", t, cornerList(c), {p1, p2, p3, p4}, nullptr);
}
void RecordingRenderer::drawSpriteQuadTinted(Texture* t, ArgbColour c, const Point2* p1, const Point2* p2,
                                             const Point2* p3, const Point2* p4) {
    recordQuad("drawSpriteQuadTinted", t, {c}, {p1, p2, p3, p4}, nullptr);
}
void RecordingRenderer::drawSpriteQuad(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3,
                                       const Point2* p4) {
    recordQuad("drawSpriteQuad", t, {}, {p1, p2, p3, p4}, nullptr);
}
void RecordingRenderer::drawSpritePartShaded(Texture* t, const CornerColours* c, const Rect* d, const Rect* s) {
    // Records the destination rect then the source rect as 8 args; both pointers must be non-null.
    record("drawSpritePartShaded", {d->x, d->y, d->w, d->h, s->x, s->y, s->w, s->h}, cornerList(c), t);
}
void RecordingRenderer::drawSpritePartTinted(Texture* t, ArgbColour c, const Rect* d, const Rect* s) {
    record("drawSpritePartTinted", {d->x, d->y, d->w, d->h, s->x, s->y, s->w, s->h}, {c}, t);
}
void RecordingRenderer::drawSpritePart(Texture* t, const Rect* d, const Rect* s) {
    record("drawSpritePart", {d->x, d->y, d->w, d->h, s->x, s->y, s->w, s->h}, {}, t);
}
void RecordingRenderer::drawSpriteInRectShaded(Texture* t, const CornerColours* c, const Rect* d) {
    record("drawSpriteInRectShaded", {d->x, d->y, d->w, d->h}, cornerList(c), t);
}
void RecordingRenderer::drawSpriteInRectTinted(Texture* t, ArgbColour c, const Rect* d) {
    record("drawSpriteInRectTinted", {d->x, d->y, d->w, d->h}, {c}, t);
}
void RecordingRenderer::drawSpriteInRect(Texture* t, const Rect* d) {
    record("drawSpriteInRect", {d->x, d->y, d->w, d->h}, {}, t);
}
// Only while deferQuads is set: the sprite goes to queueQuadTinted instead, and its result decides
// whether the caller still records the call. Only the destination is multiplied by scale, so scale
// 2 with corners 1, 2, 3, 4 gives a dest of {2, 4, 6, 8}, with the corners placed in the x, y, w
// and h fields.
bool RecordingRenderer::deferred(Texture* t, ArgbColour c, float x1, float y1, float x2, float y2, float u1,
                                 float v1, float u2, float v2) {
    if (!deferQuads) return false;
    const float k = scale;
    const Rect dest{x1 * k, y1 * k, x2 * k, y2 * k};
    const Rect source{u1, v1, u2, v2};
    return queueQuadTinted(t, c, &dest, &source);
}
void RecordingRenderer::drawSpriteShaded(Texture* t, const CornerColours* c, float x1, float y1, float x2,
                                         float y2, float u1, float v1, float u2, float v2) {
    // Defers with opaque white in place of the corner colours, so a deferred shaded sprite keeps
    // none of its corner colours.
    if (deferred(t, 0xFFFFFFFF, x1, y1, x2, y2, u1, v1, u2, v2)) return;
    record("drawSpriteShaded", {x1, y1, x2, y2, u1, v1, u2, v2}, cornerList(c), t);
}
void RecordingRenderer::drawSpriteTinted(Texture* t, ArgbColour c, float x1, float y1, float x2, float y2,
                                         float u1, float v1, float u2, float v2) {
    if (deferred(t, c, x1, y1, x2, y2, u1, v1, u2, v2)) return;
    record("drawSpriteTinted", {x1, y1, x2, y2, u1, v1, u2, v2}, {c}, t);
}
void RecordingRenderer::drawSprite(Texture* t, float x1, float y1, float x2, float y2, float u1, float v1,
                                   float u2, float v2) {
    if (deferred(t, 0xFFFFFFFF, x1, y1, x2, y2, u1, v1, u2, v2)) return;
    record("drawSprite", {x1, y1, x2, y2, u1, v1, u2, v2}, {}, t);
}
void RecordingRenderer::fillRectShaded(const CornerColours* c, float x, float y, float w, float h) {
    record("fillRectShaded", {x, y, w, h}, cornerList(c));
}
void RecordingRenderer::fillRectTinted(ArgbColour c, float x, float y, float w, float h) {
    record("fillRectTinted", {x, y, w, h}, {c});
}
// Records the current colour set by setColour.
void RecordingRenderer::fillRect(float x, float y, float w, float h) { record("fillRect", {x, y, w, h}, {colour}); }

// ---- lines and triangles

void RecordingRenderer::drawLine3DGradientWide(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2,
                                               float w) {
    // Args hold both points' x, y and z, then the width.
    record("drawLine3DGradientWide", {p1->x, p1->y, p1->z, p2->x, p2->y, p2->z, w}, {c1, c2});
}
void RecordingRenderer::drawLine3DWide(ArgbColour c, const Point3* p1, const Point3* p2, float w) {
    record("drawLine3DWide", {p1->x, p1->y, p1->z, p2->x, p2->y, p2->z, w}, {c});
}
void RecordingRenderer::drawLine3DGradient(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2) {
    record("drawLine3DGradient", {p1->x, p1->y, p1->z, p2->x, p2->y, p2->z}, {c1, c2});
}
void RecordingRenderer::drawLine3D(ArgbColour c, const Point3* p1, const Point3* p2) {
    record("drawLine3D", {p1->x, p1->y, p1->z, p2->x, p2->y, p2->z}, {c});
}
void RecordingRenderer::drawLineGradientWide(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2,
                                             float w) {
    record("drawLineGradientWide", {x1, y1, x2, y2, w}, {c1, c2});
}
void RecordingRenderer::drawLineGradient(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2) {
    record("drawLineGradient", {x1, y1, x2, y2}, {c1, c2});
}
void RecordingRenderer::drawLineWide(ArgbColour c, float x1, float y1, float x2, float y2, float w) {
    record("drawLineWide", {x1, y1, x2, y2, w}, {c});
}
void RecordingRenderer::drawLine(ArgbColour c, float x1, float y1, float x2, float y2) {
    record("drawLine", {x1, y1, x2, y2}, {c});
}
// The Current variants record the stored colour as their single colour.
void RecordingRenderer::drawLineWideCurrent(float x1, float y1, float x2, float y2, float w) {
    record("drawLineWideCurrent", {x1, y1, x2, y2, w}, {colour});
}
void RecordingRenderer::drawLineCurrent(float x1, float y1, float x2, float y2) {
    record("drawLineCurrent", {x1, y1, x2, y2}, {colour});
}
void RecordingRenderer::drawTriangle3D(ArgbColour c, const Point3* p1, const Point3* p2, const Point3* p3) {
    record("drawTriangle3D", {p1->x, p1->y, p1->z, p2->x, p2->y, p2->z, p3->x, p3->y, p3->z}, {c});
}
void RecordingRenderer::drawQuad3DShaded(const CornerColours* c, const Point3* p1, const Point3* p2,
                                         const Point3* p3, const Point3* p4) {
    // No texture and no uv, so the entry has 12 args.
    recordQuad3D("drawQuad3DShaded", nullptr, cornerList(c), {p1, p2, p3, p4}, nullptr);
}
void RecordingRenderer::drawQuad3DTinted(ArgbColour c, const Point3* p1, const Point3* p2, const Point3* p3,
                                         const Point3* p4) {
    recordQuad3D("drawQuad3DTinted", nullptr, {c}, {p1, p2, p3, p4}, nullptr);
}
// Records n only; the add calls are not checked against it, and each triangle becomes its own
// entry.
void RecordingRenderer::beginTriangles(int n, Texture* t) { record("beginTriangles", {float(n)}, {}, t); }
void RecordingRenderer::addTriangleUvColours(float x1, float y1, float x2, float y2, float x3, float y3, float u1,
                                             float v1, float u2, float v2, float u3, float v3, ArgbColour c1,
                                             ArgbColour c2, ArgbColour c3) {
    record("addTriangleUvColours", {x1, y1, x2, y2, x3, y3, u1, v1, u2, v2, u3, v3}, {c1, c2, c3});
}
void RecordingRenderer::addTriangleUv(float x1, float y1, float x2, float y2, float x3, float y3, float u1,
                                      float v1, float u2, float v2, float u3, float v3) {
    // Records the current colour once rather than one colour for each vertex.
    record("addTriangleUv", {x1, y1, x2, y2, x3, y3, u1, v1, u2, v2, u3, v3}, {colour});
}
void RecordingRenderer::addTriangleColours(float x1, float y1, float x2, float y2, float x3, float y3,
                                           ArgbColour c1, ArgbColour c2, ArgbColour c3) {
    record("addTriangleColours", {x1, y1, x2, y2, x3, y3}, {c1, c2, c3});
}
void RecordingRenderer::addTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    record("addTriangle", {x1, y1, x2, y2, x3, y3}, {colour});
}
// Recorded without checking that beginTriangles came first.
void RecordingRenderer::endTriangles() { record("endTriangles"); }
