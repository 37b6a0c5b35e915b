// Direct3DRenderer, drawing: sprites, fills, lines, triangle batches and the 3D forms,
// each one draw of vertices taken from the dynamic vertex buffers.
//
// Contents: submission; sprites (slots 12-26); fills; 2D lines; triangle batch; 3D forms.
#include <algorithm>
#include <cstring>

#include "render/direct3d/direct3d_colour_rules.h"
#include "render/direct3d/win32/direct3d_globals.h"
#include "render/direct3d/win32/direct3d_renderer.h"
#include "render/direct3d/win32/vertex_buffer_pool.h"
#include "render/texture.h"

namespace {
// White with a zero alpha byte, so an alpha can be ORed into the top byte.
constexpr ArgbColour kWhite = 0x00FFFFFFu;

CornerColours uniform(ArgbColour c) { return {c, c, c, c}; }

// Turns an x, y, width, height rect into its four corners.
QuadCorners sourceCorners(const Rect* source) {
    return rectCorners(source->x, source->y, source->x + source->w, source->y + source->h);
}

QuadCorners wholeImage(const Texture* t) { return rectCorners(0, 0, float(t->width), float(t->height)); }
}  // namespace

// ---- submission

bool Direct3DRenderer::submit(PooledVertexBuffer* node, const void* vertices, uint32_t count, uint32_t primitiveType,
                              uint32_t primitives, Texture* t) {
    // Copies count vertices into the node's buffer, binds t to stage 0 when given, and draws from
    // where the lock placed them. lock.first is the start index inside the shared buffer, not
    // zero. Nothing is drawn without a device or node, or when the lock fails.
    IDirect3DDevice8* device = direct3DDevice();
    if (!device || !node) return false;
    const VertexLock lock = node->lock(count);
    if (!lock.vertices) return false;
    std::memcpy(lock.vertices, vertices, size_t(count) * vertexStride(node->format));
    node->unlock();
    if (t) t->bind(0);
    device->SetStreamSource(0, node->buffer, vertexStride(node->format));
    // The buffer's format code goes to SetVertexShader, which Direct3D 8 takes as a fixed-function
    // vertex format.
    device->SetVertexShader(node->format);
    device->DrawPrimitive(D3DPRIMITIVETYPE(primitiveType), lock.first, primitives);
    return true;
}

void Direct3DRenderer::applyBlendForAlpha(int mode) {
    // A negative mode leaves the current blending as it is.
    if (mode >= 0) setBlendMode(mode);
}

// ---- sprites

bool Direct3DRenderer::deferred(Texture* t, ArgbColour c, float x1, float y1, float x2, float y2, float u1,
                                float v1, float u2, float v2) {
    // While quads are deferred, the sprite is queued instead of drawn. Both rects carry the two
    // corners in their four fields rather than a width and height, and the destination is scaled
    // here.
    if (!deferQuads) return false;
    const Rect dest{scaled(x1), scaled(y1), scaled(x2), scaled(y2)};
    const Rect source{u1, v1, u2, v2};
    return queueQuadTinted(t, c, &dest, &source);
}

void Direct3DRenderer::drawSpriteQuadCorners(Texture* t, const QuadCorners& dest, const QuadCorners& texels,
                                             const CornerColours& colours, bool forceBlendBelowOpaque,
                                             unsigned alpha) {
    // Nothing is drawn without a texture or device, or while the clip is empty.
    if (!t || !direct3DDevice() || clipEmpty) return;
    QuadCorners corners = dest;
    for (Point2& p : corners.p) p = {scaled(p.x), scaled(p.y)};
    ScreenTexturedVertex v[4];
    buildSpriteVertices(v, corners, texels, t->texelScaleU, t->texelScaleV, colours, placement());
    // A translucent draw of an opaque texture binds it as if it had alpha, so that
    // binding switches blending on.
    const bool force = forceBlendBelowOpaque && alpha < kOpaqueAlpha && !t->hasAlpha;
    // Example: a tint with alpha 128 on a texture without alpha sets hasAlpha for this one bind
    // and clears it afterwards. At full alpha, or when the texture already has alpha, the flag is
    // left alone.
    if (force) t->hasAlpha = 1;
    submit(screenTexturedBuffer, v, 4, D3DPT_TRIANGLESTRIP, 2, t);
    if (force) t->hasAlpha = 0;
}

void Direct3DRenderer::drawSpriteShaded(Texture* t, const CornerColours* c, float x1, float y1, float x2, float y2,
                                        float u1, float v1, float u2, float v2) {
    // The deferred path queues the quad with opaque white, not the corner colours. Shaded draws
    // never force blending.
    if (deferred(t, 0xFFFFFFFF, x1, y1, x2, y2, u1, v1, u2, v2)) return;
    drawSpriteQuadCorners(t, rectCorners(x1, y1, x2, y2), rectCorners(u1, v1, u2, v2), *c, false, 255);
}

void Direct3DRenderer::drawSpriteTinted(Texture* t, ArgbColour c, float x1, float y1, float x2, float y2, float u1,
                                        float v1, float u2, float v2) {
    if (deferred(t, c, x1, y1, x2, y2, u1, v1, u2, v2)) return;
    drawSpriteQuadCorners(t, rectCorners(x1, y1, x2, y2), rectCorners(u1, v1, u2, v2), uniform(c), true,
                          alphaOf(c));
}

void Direct3DRenderer::drawSprite(Texture* t, float x1, float y1, float x2, float y2, float u1, float v1, float u2,
                                  float v2) {
    if (deferred(t, 0xFFFFFFFF, x1, y1, x2, y2, u1, v1, u2, v2)) return;
    // Example: globalAlpha 128 gives 0x80FFFFFF, which is white at half alpha.
    const ArgbColour c = ArgbColour(globalAlpha) << 24 | kWhite;
    drawSpriteQuadCorners(t, rectCorners(x1, y1, x2, y2), rectCorners(u1, v1, u2, v2), uniform(c), true,
                          globalAlpha);
}

void Direct3DRenderer::drawSpritePartShaded(Texture* t, const CornerColours* c, const Rect* d, const Rect* s) {
    // Part forms turn both x, y, width, height rects into corner pairs.
    drawSpriteShaded(t, c, d->x, d->y, d->x + d->w, d->y + d->h, s->x, s->y, s->x + s->w, s->y + s->h);
}

void Direct3DRenderer::drawSpritePartTinted(Texture* t, ArgbColour c, const Rect* d, const Rect* s) {
    drawSpriteTinted(t, c, d->x, d->y, d->x + d->w, d->y + d->h, s->x, s->y, s->x + s->w, s->y + s->h);
}

void Direct3DRenderer::drawSpritePart(Texture* t, const Rect* d, const Rect* s) {
    drawSprite(t, d->x, d->y, d->x + d->w, d->y + d->h, s->x, s->y, s->x + s->w, s->y + s->h);
}

void Direct3DRenderer::drawSpriteInRectShaded(Texture* t, const CornerColours* c, const Rect* d) {
    // In-rect forms draw the whole texture; a null texture draws nothing.
    if (t) drawSpriteShaded(t, c, d->x, d->y, d->x + d->w, d->y + d->h, 0, 0, float(t->width), float(t->height));
}

void Direct3DRenderer::drawSpriteInRectTinted(Texture* t, ArgbColour c, const Rect* d) {
    if (t) drawSpriteTinted(t, c, d->x, d->y, d->x + d->w, d->y + d->h, 0, 0, float(t->width), float(t->height));
}

void Direct3DRenderer::drawSpriteInRect(Texture* t, const Rect* d) {
    if (t) drawSprite(t, d->x, d->y, d->x + d->w, d->y + d->h, 0, 0, float(t->width), float(t->height));
}

// Free quads take their corners in strip order and are always scaled; while quads are
// deferred they draw nothing at all.
void Direct3DRenderer::drawSpriteQuadPartShaded(Texture* t, const CornerColours* c, const Point2* p1,
                                                const Point2* p2, const Point2* p3, const Point2* p4,
                                                const Rect* s) {
    if (deferQuads) return;
    // sourceCorners turns s into its four corners, which are taken as texels.
    drawSpriteQuadCorners(t, {{*p1, *p2, *p3, *p4}}, sourceCorners(s), *c, false, 255);
}

void Direct3DRenderer::drawSpriteQuadPartTinted(Texture* t, ArgbColour c, const Point2* p1, const Point2* p2,
                                                const Point2* p3, const Point2* p4, const Rect* s) {
    if (deferQuads) return;
    drawSpriteQuadCorners(t, {{*p1, *p2, *p3, *p4}}, sourceCorners(s), uniform(c), true, alphaOf(c));
}

void Direct3DRenderer::drawSpriteQuadPart(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3,
                                          const Point2* p4, const Rect* s) {
    if (deferQuads) return;
    const ArgbColour c = ArgbColour(globalAlpha) << 24 | kWhite;
    drawSpriteQuadCorners(t, {{*p1, *p2, *p3, *p4}}, sourceCorners(s), uniform(c), true, globalAlpha);
}

void Direct3DRenderer::drawSpriteQuadShaded(Texture* t, const CornerColours* c, const Point2* p1, const Point2* p2,
                                            const Point2* p3, const Point2* p4) {
    // The null check is needed here because wholeImage reads the texture's size before
    // drawSpriteQuadCorners could reject it.
    if (deferQuads || !t) return;
    drawSpriteQuadCorners(t, {{*p1, *p2, *p3, *p4}}, wholeImage(t), *c, false, 255);
}

void Direct3DRenderer::drawSpriteQuadTinted(Texture* t, ArgbColour c, const Point2* p1, const Point2* p2,
                                            const Point2* p3, const Point2* p4) {
    if (deferQuads || !t) return;
    drawSpriteQuadCorners(t, {{*p1, *p2, *p3, *p4}}, wholeImage(t), uniform(c), true, alphaOf(c));
}

void Direct3DRenderer::drawSpriteQuad(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3,
                                      const Point2* p4) {
    if (deferQuads || !t) return;
    const ArgbColour c = ArgbColour(globalAlpha) << 24 | kWhite;
    drawSpriteQuadCorners(t, {{*p1, *p2, *p3, *p4}}, wholeImage(t), uniform(c), true, globalAlpha);
}

// ---- fills

void Direct3DRenderer::drawFill(const CornerColours& colours, float x, float y, float w, float h) {
    // The texture is unbound because fill vertices carry colour only. Width and height are scaled
    // like the position.
    if (!direct3DDevice() || clipEmpty) return;
    unbindTexture();
    ScreenVertex v[4];
    buildFillVertices(v, scaled(x), scaled(y), scaled(w), scaled(h), colours, placement());
    submit(screenColourBuffer, v, 4, D3DPT_TRIANGLESTRIP, 2, nullptr);
}

void Direct3DRenderer::fillRectShaded(const CornerColours* c, float x, float y, float w, float h) {
    if (!direct3DDevice()) return;
    // Blending follows the alpha of the top-left corner only.
    applyBlendForAlpha(blendModeForAlpha(alphaOf(c->topLeft)));
    drawFill(*c, x, y, w, h);
}

void Direct3DRenderer::fillRectTinted(ArgbColour c, float x, float y, float w, float h) {
    // Unlike the other fills, this one draws only inside an open scene and picks blending with the
    // banded rule.
    if (!direct3DDevice() || !sceneOpen) return;
    applyBlendForAlpha(blendModeForAlphaBanded(alphaOf(c)));
    drawFill(uniform(c), x, y, w, h);
}

void Direct3DRenderer::fillRect(float x, float y, float w, float h) {
    if (!direct3DDevice()) return;
    // The current colour is used for all four corners.
    applyBlendForAlpha(blendModeForAlpha(alphaOf(colour)));
    drawFill(uniform(colour), x, y, w, h);
}

// ---- 2D lines

void Direct3DRenderer::drawThinLine(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2) {
    if (!direct3DDevice() || clipEmpty) return;
    // A thin line is one line-list primitive of two vertices from the colour-only buffer.
    unbindTexture();
    ScreenVertex v[2];
    buildLineVertices(v, scaled(x1), scaled(y1), scaled(x2), scaled(y2), c1, c2, placement());
    submit(screenColourBuffer, v, 2, D3DPT_LINELIST, 1, nullptr);
}

void Direct3DRenderer::drawWideLine(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2,
                                    float w) {
    if (!direct3DDevice() || clipEmpty) return;
    // A line no wider than one pixel after scaling becomes a thin line. For example, width 0.8 at
    // scale 1 draws a line list.
    if (scaled(w) <= 1.0f) {
        drawThinLine(c1, c2, x1, y1, x2, y2);
        return;
    }
    ScreenVertex v[4];
    // When the builder declines the line, nothing is drawn. The texture also stays bound, since
    // unbinding comes after the build.
    if (!buildWideLineVertices(v, scaled(x1), scaled(y1), scaled(x2), scaled(y2), scaled(w), c1, c2, placement()))
        return;
    unbindTexture();
    submit(screenColourBuffer, v, 4, D3DPT_TRIANGLESTRIP, 2, nullptr);
}

void Direct3DRenderer::drawLineGradientWide(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2,
                                            float w) {
    if (!direct3DDevice()) return;
    // Blending is chosen from the start colour's alpha only.
    applyBlendForAlpha(blendModeForAlphaBanded(alphaOf(c1)));
    drawWideLine(c1, c2, x1, y1, x2, y2, w);
}

void Direct3DRenderer::drawLineGradient(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2) {
    if (!direct3DDevice()) return;
    applyBlendForAlpha(blendModeForAlphaBanded(alphaOf(c1)));
    drawThinLine(c1, c2, x1, y1, x2, y2);
}

void Direct3DRenderer::drawLineWide(ArgbColour c, float x1, float y1, float x2, float y2, float w) {
    // No blend mode is set here, so the current one applies.
    drawWideLine(c, c, x1, y1, x2, y2, w);
}

void Direct3DRenderer::drawLine(ArgbColour c, float x1, float y1, float x2, float y2) {
    if (!direct3DDevice()) return;
    applyBlendForAlpha(blendModeForAlphaBanded(alphaOf(c)));
    drawThinLine(c, c, x1, y1, x2, y2);
}

void Direct3DRenderer::drawLineWideCurrent(float x1, float y1, float x2, float y2, float w) {
    if (!direct3DDevice()) return;
    applyBlendForAlpha(blendModeForAlpha(alphaOf(colour)));
    drawWideLine(colour, colour, x1, y1, x2, y2, w);
}

void Direct3DRenderer::drawLineCurrent(float x1, float y1, float x2, float y2) {
    if (!direct3DDevice()) return;
    applyBlendForAlpha(blendModeForAlpha(alphaOf(colour)));
    drawThinLine(colour, colour, x1, y1, x2, y2);
}

// ---- triangle batch

void Direct3DRenderer::beginTriangles(int triangleCount, Texture* t) {
    // The batch is cleared first, so a failed begin leaves endTriangles nothing to unlock or draw.
    batch_ = {};
    if (!apiReady || !direct3DDevice() || clipEmpty) return;
    if (t) {
        t->bind(0);
        currentTexture = t;
    } else {
        unbindTexture();
    }
    // Textured batches use the textured screen buffer and others the colour buffer; the vertex
    // type written follows the same choice.
    batch_.node = t ? screenTexturedBuffer : screenColourBuffer;
    if (!batch_.node || triangleCount <= 0) return;
    // More triangles than one buffer holds are cut to what fits, never written past the lock.
    const uint32_t most = batch_.node->capacity / 3;
    // Example: a capacity of 1000 allows 333 triangles, so a request for 500 reserves 999
    // vertices. A capacity below 3 gives 0, and then the request is not cut.
    const uint32_t triangles = std::min(uint32_t(triangleCount), most ? most : uint32_t(triangleCount));
    // The buffer stays locked until endTriangles, and the add calls write triangles straight into
    // it.
    const VertexLock lock = batch_.node->lock(triangles * 3);
    if (!lock.vertices) return;
    batch_.first = lock.first;
    // reserved is nonzero only after a successful lock, which tells endTriangles that an unlock is
    // owed.
    batch_.reserved = triangles * 3;
    if (t) batch_.textured = static_cast<ScreenTexturedVertex*>(lock.vertices);
    else batch_.plain = static_cast<ScreenVertex*>(lock.vertices);
}

void Direct3DRenderer::addTriangleUv(float x1, float y1, float x2, float y2, float x3, float y3, float u1, float v1,
                                     float u2, float v2, float u3, float v3) {
    // A triangle that would not fit in the reserved space is dropped whole.
    if (batch_.written + 3 > batch_.reserved) return;
    const VertexPlacement p = placement();
    // All three vertices take the current colour. In a colour-only batch the texture coordinates
    // are dropped.
    const ScreenTexturedVertex v[3] = {batchVertex(x1, y1, u1, v1, colour, p), batchVertex(x2, y2, u2, v2, colour, p),
                                       batchVertex(x3, y3, u3, v3, colour, p)};
    for (const ScreenTexturedVertex& vertex : v) {
        if (batch_.textured) batch_.textured[batch_.written++] = vertex;
        else batch_.plain[batch_.written++] = {vertex.x, vertex.y, vertex.z, vertex.rhw, vertex.diffuse};
    }
}

void Direct3DRenderer::addTriangleColours(float x1, float y1, float x2, float y2, float x3, float y3, ArgbColour c1,
                                          ArgbColour c2, ArgbColour c3) {
    if (batch_.written + 3 > batch_.reserved) return;
    // A textured batch ignores the given colours and writes zero texture coordinates in the
    // current colour.
    if (batch_.textured) {
        addTriangleUv(x1, y1, x2, y2, x3, y3, 0, 0, 0, 0, 0, 0);
        return;
    }
    const VertexPlacement p = placement();
    const float xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    const ArgbColour cs[3] = {c1, c2, c3};
    for (int i = 0; i < 3; ++i) {
        const ScreenTexturedVertex v = batchVertex(xs[i], ys[i], 0, 0, cs[i], p);
        batch_.plain[batch_.written++] = {v.x, v.y, v.z, v.rhw, v.diffuse};
    }
}

void Direct3DRenderer::addTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    // Plain triangles take the current colour and zero texture coordinates.
    addTriangleUv(x1, y1, x2, y2, x3, y3, 0, 0, 0, 0, 0, 0);
}

void Direct3DRenderer::endTriangles() {
    IDirect3DDevice8* device = direct3DDevice();
    // A batch that never locked is only cleared.
    if (!batch_.node || !batch_.reserved) {
        batch_ = {};
        return;
    }
    batch_.node->unlock();
    // The call draws written / 3 triangles as a list, starting at the batch's first index. With
    // fewer than three vertices written, the buffer is still unlocked but nothing is drawn.
    if (device && batch_.written >= 3) {
        device->SetStreamSource(0, batch_.node->buffer, vertexStride(batch_.node->format));
        device->SetVertexShader(batch_.node->format);
        device->DrawPrimitive(D3DPT_TRIANGLELIST, batch_.first, batch_.written / 3);
    }
    batch_ = {};
}

// ---- 3D forms: untransformed vertices, lighting off, no caller in the game

void Direct3DRenderer::drawWorld(const Point3* const* points, const ArgbColour* colours, int count, bool lineList,
                                 Texture* t, const float* uv) {
    IDirect3DDevice8* device = direct3DDevice();
    if (!device) return;
    if (!t) unbindTexture();
    // Lighting is off and vertex colours are used, so the given colours are the final ones.
    disableLighting();
    device->SetRenderState(D3DRS_COLORVERTEX, TRUE);
    const D3DPRIMITIVETYPE type = lineList ? D3DPT_LINELIST : D3DPT_TRIANGLESTRIP;
    // Example: four points make a strip of two triangles, three points a strip of one, and two
    // points a list of one line.
    const uint32_t primitives = lineList ? uint32_t(count / 2) : uint32_t(count - 2);
    if (t) {
        WorldTexturedVertex v[4];
        // uv holds one corner's u and v, then the opposite corner's. The four vertices take them
        // in strip order top-left, top-right, bottom-left, bottom-right, and the vertex arrays
        // hold at most four points.
        const float us[4] = {uv[0], uv[2], uv[0], uv[2]}, vs[4] = {uv[1], uv[1], uv[3], uv[3]};
        for (int i = 0; i < count; ++i) v[i] = {points[i]->x, points[i]->y, points[i]->z, colours[i], us[i], vs[i]};
        submit(worldTexturedBuffer, v, uint32_t(count), type, primitives, t);
        return;
    }
    WorldVertex v[4];
    for (int i = 0; i < count; ++i) v[i] = {points[i]->x, points[i]->y, points[i]->z, colours[i]};
    submit(worldColourBuffer, v, uint32_t(count), type, primitives, nullptr);
}

void Direct3DRenderer::drawTexturedQuad3DShaded(const CornerColours* c, Texture* t, const Point3* p1,
                                                const Point3* p2, const Point3* p3, const Point3* p4,
                                                const float uv[4]) {
    const Point3* p[4] = {p1, p2, p3, p4};
    // Corner colours are taken in the same strip order as the points.
    const ArgbColour cs[4] = {c->topLeft, c->topRight, c->bottomLeft, c->bottomRight};
    // A null texture draws nothing, and no blend mode is set here.
    if (t) drawWorld(p, cs, 4, false, t, uv);
}

void Direct3DRenderer::drawTexturedQuad3DTinted(ArgbColour c, Texture* t, const Point3* p1, const Point3* p2,
                                                const Point3* p3, const Point3* p4, const float uv[4]) {
    const CornerColours cs = uniform(c);
    drawTexturedQuad3DShaded(&cs, t, p1, p2, p3, p4, uv);
}

void Direct3DRenderer::drawLine3DGradientWide(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2,
                                              float) {
    // The width is ignored, and the line is drawn as a line list.
    if (!direct3DDevice()) return;
    const unsigned a1 = alphaOf(c1), a2 = alphaOf(c2);
    // Alpha blending is used when either end is below kOpaqueAlpha, and none when both are above
    // it. Any other mix leaves blending as it was.
    if (a1 < kOpaqueAlpha || a2 < kOpaqueAlpha) setBlendMode(kBlendAlpha);
    else if (a1 > kOpaqueAlpha && a2 > kOpaqueAlpha) setBlendMode(kBlendOff);
    const Point3* p[2] = {p1, p2};
    const ArgbColour cs[2] = {c1, c2};
    drawWorld(p, cs, 2, true, nullptr, nullptr);
}

void Direct3DRenderer::drawLine3DWide(ArgbColour c, const Point3* p1, const Point3* p2, float) {
    // The width is ignored.
    drawLine3D(c, p1, p2);
}

void Direct3DRenderer::drawLine3DGradient(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2) {
    if (!direct3DDevice()) return;
    // Blending is chosen from the first colour only.
    applyBlendForAlpha(blendModeForAlphaBanded(alphaOf(c1)));
    const Point3* p[2] = {p1, p2};
    const ArgbColour cs[2] = {c1, c2};
    drawWorld(p, cs, 2, true, nullptr, nullptr);
}

void Direct3DRenderer::drawLine3D(ArgbColour c, const Point3* p1, const Point3* p2) {
    drawLine3DGradient(c, c, p1, p2);
}

void Direct3DRenderer::drawTriangle3D(ArgbColour c, const Point3* p1, const Point3* p2, const Point3* p3) {
    if (!direct3DDevice()) return;
    applyBlendForAlpha(blendModeForAlphaBanded(alphaOf(c)));
    const Point3* p[3] = {p1, p2, p3};
    const ArgbColour cs[3] = {c, c, c};
    // Three points as a strip make a single triangle.
    drawWorld(p, cs, 3, false, nullptr, nullptr);
}

void Direct3DRenderer::drawQuad3DShaded(const CornerColours* c, const Point3* p1, const Point3* p2,
                                        const Point3* p3, const Point3* p4) {
    const Point3* p[4] = {p1, p2, p3, p4};
    const ArgbColour cs[4] = {c->topLeft, c->topRight, c->bottomLeft, c->bottomRight};
    // No blend mode is set here; drawQuad3DTinted sets one before it delegates.
    drawWorld(p, cs, 4, false, nullptr, nullptr);
}

void Direct3DRenderer::drawQuad3DTinted(ArgbColour c, const Point3* p1, const Point3* p2, const Point3* p3,
                                        const Point3* p4) {
    if (!direct3DDevice()) return;
    applyBlendForAlpha(blendModeForAlphaBanded(alphaOf(c)));
    const CornerColours cs = uniform(c);
    drawQuad3DShaded(&cs, p1, p2, p3, p4);
}
