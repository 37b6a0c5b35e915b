// OpenGLRenderer drawing: sprites, fills, lines, 3D quads and triangle batches in immediate mode.
#include "render/opengl/gl_api.h"
#include "render/opengl/opengl_renderer.h"
#include "render/texture.h"

Texture* gGlBatchTexture = nullptr;

namespace {
// Converts ARGB to glColor4ub in r, g, b, a order; GLubyte keeps the low byte of each shift.
void glColour(ArgbColour c) { glColor4ub(GLubyte(c >> 16), GLubyte(c >> 8), GLubyte(c), GLubyte(c >> 24)); }
// Returns the top byte: 0x80FFFFFF gives 128.
unsigned alphaOf(ArgbColour c) { return c >> 24; }
}  // namespace

// ---- texture and blend state shared by the draws

void OpenGLRenderer::useTexture(Texture* t) {
    // A bind happens only on a texture change. GL_TEXTURE_2D is enabled only when no texture was
    // current, which relies on texturingOff clearing currentTexture whenever it disables
    // texturing.
    if (t != currentTexture) {
        if (!currentTexture) glEnable(GL_TEXTURE_2D);
        t->bind(0);
        currentTexture = t;
    }
    // Blending follows the texture alone (a ghost-mode sprite of an opaque texture stays
    // opaque), except while a blend mode is locked.
    if (!(gBlendModeState & kBlendLock) && (t->hasAlpha != 0) != (blendEnabled != 0)) {
        // For example, with blending on from a translucent texture, an opaque texture turns it
        // off; while a mode is locked, blending stays as it is.
        applyBlend(t->hasAlpha ? kBlendAlpha : kBlendOff);
    }
}

void OpenGLRenderer::texturingOff() {
    glDisable(GL_TEXTURE_2D);
    currentTexture = nullptr;
}

// After a translucent texture, an opaque fill (alpha 255 with blendOffWithTexture set) turns
// texturing and blending off, while a fill of alpha 0x80 turns texturing off and keeps blending.
// With no current texture, blending is only ever switched on here, never off.
void OpenGLRenderer::prepareUntextured(unsigned alpha, bool blendOffWithTexture) {
    const bool locked = (gBlendModeState & kBlendLock) != 0;
    if (currentTexture) {
        texturingOff();
        if (blendEnabled && blendOffWithTexture && !locked) applyBlend(kBlendOff);
    }
    // A translucent colour always gets alpha blending, even while a mode is locked.
    if (!blendEnabled && alpha < 255) applyBlend(kBlendAlpha);
}

// ---- sprites

void OpenGLRenderer::texturedQuad(Texture* t, const CornerColours* shaded, ArgbColour c, const Point2 p[4], float u1,
                                  float v1, float u2, float v2) {
    // useTexture runs before glBegin, because the bind and blend changes it may make are not
    // allowed between glBegin and glEnd.
    useTexture(t);
    // Source coordinates arrive in texels and become GL texture coordinates through the texture's
    // scale; with texelScaleU 0.0078125, u from 0 to 64 becomes 0 to 0.5.
    u1 *= t->texelScaleU, u2 *= t->texelScaleU;
    v1 *= t->texelScaleV, v2 *= t->texelScaleV;
    const float z = layerZ();
    // Shaded quads use a strip with one colour per corner in strip order. Tinted quads set one
    // colour before glBegin and walk the corners around the edge, 0, 1, 3, 2, as GL_QUADS needs.
    if (shaded) {
        glBegin(GL_TRIANGLE_STRIP);
        glColour(shaded->topLeft), glTexCoord2f(u1, v1), glVertex3f(p[0].x, p[0].y, z);
        glColour(shaded->topRight), glTexCoord2f(u2, v1), glVertex3f(p[1].x, p[1].y, z);
        glColour(shaded->bottomLeft), glTexCoord2f(u1, v2), glVertex3f(p[2].x, p[2].y, z);
        glColour(shaded->bottomRight), glTexCoord2f(u2, v2), glVertex3f(p[3].x, p[3].y, z);
    } else {
        glColour(c);
        glBegin(GL_QUADS);
        glTexCoord2f(u1, v1), glVertex3f(p[0].x, p[0].y, z);
        glTexCoord2f(u2, v1), glVertex3f(p[1].x, p[1].y, z);
        glTexCoord2f(u2, v2), glVertex3f(p[3].x, p[3].y, z);
        glTexCoord2f(u1, v2), glVertex3f(p[2].x, p[2].y, z);
    }
    glEnd();
}

void OpenGLRenderer::rectSprite(Texture* t, const CornerColours* shaded, ArgbColour c, float x1, float y1, float x2,
                                float y2, float u1, float v1, float u2, float v2) {
    // A null texture draws nothing. Corners scale about the origin: at scale 2, x1 = 10 becomes
    // 20.
    if (!t) return;
    if (scale != 1.0f) x1 *= scale, y1 *= scale, x2 *= scale, y2 *= scale;
    // In strip order, (x1, y1) is top-left, (x2, y1) top-right, (x1, y2) bottom-left and (x2, y2)
    // bottom-right.
    const Point2 corners[4] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
    texturedQuad(t, shaded, c, corners, u1, v1, u2, v2);
}

void OpenGLRenderer::freeQuad(Texture* t, const CornerColours* shaded, ArgbColour c, const Point2* p1,
                              const Point2* p2, const Point2* p3, const Point2* p4, const Rect* source) {
    if (!t) return;
    // Unlike rectSprite, the points are multiplied by scale even when it is 1.
    const Point2 corners[4] = {{p1->x * scale, p1->y * scale},
                               {p2->x * scale, p2->y * scale},
                               {p3->x * scale, p3->y * scale},
                               {p4->x * scale, p4->y * scale}};
    // A null source covers the whole texture in texels: a 64 by 32 texture gives 0, 0 to 64, 32.
    const Rect whole{0.0f, 0.0f, float(t->width), float(t->height)};
    if (!source) source = &whole;
    // Here Rect is an origin and a size, turned into the two corners.
    texturedQuad(t, shaded, c, corners, source->x, source->y, source->x + source->w, source->y + source->h);
}

// White in the colour bytes, with globalAlpha in the top byte: a globalAlpha of 200 gives
// 0xC8FFFFFF.
ArgbColour OpenGLRenderer::untinted() const { return 0x00FFFFFFu | ArgbColour(globalAlpha) << 24; }

// Shaded variants pass colour 0, which goes unused because the corner colours are drawn; plain
// variants use untinted(), so the global alpha still applies.
void OpenGLRenderer::drawSpriteQuadPartShaded(Texture* t, const CornerColours* c, const Point2* p1, const Point2* p2,
                                              const Point2* p3, const Point2* p4, const Rect* source) {
    freeQuad(t, c, 0, p1, p2, p3, p4, source);
}
void OpenGLRenderer::drawSpriteQuadPartTinted(Texture* t, ArgbColour c, const Point2* p1, const Point2* p2,
                                              const Point2* p3, const Point2* p4, const Rect* source) {
    freeQuad(t, nullptr, c, p1, p2, p3, p4, source);
}
void OpenGLRenderer::drawSpriteQuadPart(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3,
                                        const Point2* p4, const Rect* source) {
    freeQuad(t, nullptr, untinted(), p1, p2, p3, p4, source);
}
void OpenGLRenderer::drawSpriteQuadShaded(Texture* t, const CornerColours* c, const Point2* p1, const Point2* p2,
                                          const Point2* p3, const Point2* p4) {
    freeQuad(t, c, 0, p1, p2, p3, p4, nullptr);
}
void OpenGLRenderer::drawSpriteQuadTinted(Texture* t, ArgbColour c, const Point2* p1, const Point2* p2,
                                          const Point2* p3, const Point2* p4) {
    freeQuad(t, nullptr, c, p1, p2, p3, p4, nullptr);
}
void OpenGLRenderer::drawSpriteQuad(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3,
                                    const Point2* p4) {
    freeQuad(t, nullptr, untinted(), p1, p2, p3, p4, nullptr);
}

// dest and source are dereferenced before rectSprite checks the texture, so both must be non-null
// even for a null texture.
void OpenGLRenderer::drawSpritePartShaded(Texture* t, const CornerColours* c, const Rect* d, const Rect* s) {
    rectSprite(t, c, 0, d->x, d->y, d->x + d->w, d->y + d->h, s->x, s->y, s->x + s->w, s->y + s->h);
}
void OpenGLRenderer::drawSpritePartTinted(Texture* t, ArgbColour c, const Rect* d, const Rect* s) {
    rectSprite(t, nullptr, c, d->x, d->y, d->x + d->w, d->y + d->h, s->x, s->y, s->x + s->w, s->y + s->h);
}
void OpenGLRenderer::drawSpritePart(Texture* t, const Rect* d, const Rect* s) {
    rectSprite(t, nullptr, untinted(), d->x, d->y, d->x + d->w, d->y + d->h, s->x, s->y, s->x + s->w, s->y + s->h);
}
void OpenGLRenderer::drawSpriteInRectShaded(Texture* t, const CornerColours* c, const Rect* d) {
    // The texture is checked here because its size is read for the whole-texture source.
    if (t) rectSprite(t, c, 0, d->x, d->y, d->x + d->w, d->y + d->h, 0, 0, float(t->width), float(t->height));
}
void OpenGLRenderer::drawSpriteInRectTinted(Texture* t, ArgbColour c, const Rect* d) {
    if (t) rectSprite(t, nullptr, c, d->x, d->y, d->x + d->w, d->y + d->h, 0, 0, float(t->width), float(t->height));
}
void OpenGLRenderer::drawSpriteInRect(Texture* t, const Rect* d) {
    if (t)
        rectSprite(t, nullptr, untinted(), d->x, d->y, d->x + d->w, d->y + d->h, 0, 0, float(t->width),
                   float(t->height));
}
// Slots 24-26 go to the depth buckets while deferQuads is set; queued corners are scaled
// already, and shaded or ghosted sprites are replayed in plain white.
bool OpenGLRenderer::deferred(Texture* t, ArgbColour c, float x1, float y1, float x2, float y2, float u1, float v1,
                              float u2, float v2) {
    if (!deferQuads) return false;
    // This Rect carries the two scaled corners, with x2 and y2 in the w and h fields rather than
    // an origin and size; the source likewise holds u1, v1, u2, v2 unscaled.
    const Rect dest{x1 * scale, y1 * scale, x2 * scale, y2 * scale};
    const Rect source{u1, v1, u2, v2};
    // queueQuadTinted decides whether the quad was taken; on false the caller draws the sprite at
    // once.
    return queueQuadTinted(t, c, &dest, &source);
}

void OpenGLRenderer::drawSpriteShaded(Texture* t, const CornerColours* c, float x1, float y1, float x2, float y2,
                                      float u1, float v1, float u2, float v2) {
    if (deferred(t, 0xFFFFFFFF, x1, y1, x2, y2, u1, v1, u2, v2)) return;
    rectSprite(t, c, 0, x1, y1, x2, y2, u1, v1, u2, v2);
}
void OpenGLRenderer::drawSpriteTinted(Texture* t, ArgbColour c, float x1, float y1, float x2, float y2, float u1,
                                      float v1, float u2, float v2) {
    if (deferred(t, c, x1, y1, x2, y2, u1, v1, u2, v2)) return;
    rectSprite(t, nullptr, c, x1, y1, x2, y2, u1, v1, u2, v2);
}
void OpenGLRenderer::drawSprite(Texture* t, float x1, float y1, float x2, float y2, float u1, float v1, float u2,
                                float v2) {
    // A deferred plain sprite is queued in white, not in untinted(), so the global alpha is not
    // carried into the queue.
    if (deferred(t, 0xFFFFFFFF, x1, y1, x2, y2, u1, v1, u2, v2)) return;
    rectSprite(t, nullptr, untinted(), x1, y1, x2, y2, u1, v1, u2, v2);
}

// ---- fills

void OpenGLRenderer::fill(const CornerColours* shaded, ArgbColour c, float x, float y, float w, float h) {
    // Position and size both scale: at scale 2, a 10 by 10 fill at (5, 5) covers 20 by 20 at (10,
    // 10).
    if (scale != 1.0f) x *= scale, y *= scale, w *= scale, h *= scale;
    // The top-left alpha alone picks the blending of a shaded fill; an opaque top-left asks for
    // blending to go off together with the texture.
    prepareUntextured(alphaOf(shaded ? shaded->topLeft : c), alphaOf(shaded ? shaded->topLeft : c) == 255);
    const float z = layerZ();
    if (shaded) {
        glBegin(GL_TRIANGLE_STRIP);
        glColour(shaded->topLeft), glVertex3f(x, y, z);
        glColour(shaded->topRight), glVertex3f(x + w, y, z);
        glColour(shaded->bottomLeft), glVertex3f(x, y + h, z);
        glColour(shaded->bottomRight), glVertex3f(x + w, y + h, z);
    } else {
        glColour(c);
        // Corners go around the edge for GL_QUADS, unlike the strip order above.
        glBegin(GL_QUADS);
        glVertex3f(x, y, z);
        glVertex3f(x + w, y, z);
        glVertex3f(x + w, y + h, z);
        glVertex3f(x, y + h, z);
    }
    glEnd();
}

void OpenGLRenderer::fillRectShaded(const CornerColours* c, float x, float y, float w, float h) {
    fill(c, 0, x, y, w, h);
}
void OpenGLRenderer::fillRectTinted(ArgbColour c, float x, float y, float w, float h) {
    fill(nullptr, c, x, y, w, h);
}
void OpenGLRenderer::fillRect(float x, float y, float w, float h) { fill(nullptr, colour, x, y, w, h); }

// ---- lines

void OpenGLRenderer::line2D(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2, float w) {
    // The width scales too, so a width 1 line at scale 2 counts as wide and is drawn smoothed at
    // width 2.
    if (scale != 1.0f) x1 *= scale, y1 *= scale, x2 *= scale, y2 *= scale, w *= scale;
    // Blending follows c1 alone: after a textured draw, an opaque c1 turns blending off even when
    // c2 is translucent.
    prepareUntextured(alphaOf(c1), true);
    const bool wide = w != 1.0f;
    if (wide) {
        glEnable(GL_LINE_SMOOTH);
        glLineWidth(w);
    }
    const float z = layerZ();
    glBegin(GL_LINES);
    glColour(c1), glVertex3f(x1, y1, z);
    glColour(c2), glVertex3f(x2, y2, z);
    glEnd();
    // Width and smoothing return to GL's defaults, so later lines start at width 1 without
    // smoothing.
    if (wide) {
        glLineWidth(1.0f);
        glDisable(GL_LINE_SMOOTH);
    }
}

void OpenGLRenderer::drawLineGradientWide(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2,
                                          float w) {
    line2D(c1, c2, x1, y1, x2, y2, w);
}
void OpenGLRenderer::drawLineGradient(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2) {
    line2D(c1, c2, x1, y1, x2, y2, 1.0f);
}
void OpenGLRenderer::drawLineWide(ArgbColour c, float x1, float y1, float x2, float y2, float w) {
    line2D(c, c, x1, y1, x2, y2, w);
}
void OpenGLRenderer::drawLine(ArgbColour c, float x1, float y1, float x2, float y2) {
    line2D(c, c, x1, y1, x2, y2, 1.0f);
}
void OpenGLRenderer::drawLineWideCurrent(float x1, float y1, float x2, float y2, float w) {
    line2D(colour, colour, x1, y1, x2, y2, w);
}
void OpenGLRenderer::drawLineCurrent(float x1, float y1, float x2, float y2) {
    line2D(colour, colour, x1, y1, x2, y2, 1.0f);
}

// ---- 3D: points and colours as given, no scale and no depth layer

void OpenGLRenderer::line3D(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2, float w) {
    // Only texturing is switched off; blending stays as the last draw left it, and each point is
    // read as three consecutive floats starting at x.
    texturingOff();
    const bool wide = w != 1.0f;
    if (wide) {
        glEnable(GL_LINE_SMOOTH);
        glLineWidth(w);
    }
    glBegin(GL_LINES);
    glColour(c1), glVertex3fv(&p1->x);
    glColour(c2), glVertex3fv(&p2->x);
    glEnd();
    if (wide) {
        glLineWidth(1.0f);
        glDisable(GL_LINE_SMOOTH);
    }
}

void OpenGLRenderer::drawLine3DGradientWide(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2,
                                            float w) {
    line3D(c1, c2, p1, p2, w);
}
void OpenGLRenderer::drawLine3DWide(ArgbColour c, const Point3* p1, const Point3* p2, float w) {
    line3D(c, c, p1, p2, w);
}
void OpenGLRenderer::drawLine3DGradient(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2) {
    line3D(c1, c2, p1, p2, 1.0f);
}
void OpenGLRenderer::drawLine3D(ArgbColour c, const Point3* p1, const Point3* p2) { line3D(c, c, p1, p2, 1.0f); }

void OpenGLRenderer::drawTriangle3D(ArgbColour c, const Point3* p1, const Point3* p2, const Point3* p3) {
    // As with the 3D lines, the triangle is untextured, blending is untouched and the points keep
    // their own z, unscaled.
    texturingOff();
    glColour(c);
    glBegin(GL_TRIANGLES);
    glVertex3fv(&p1->x);
    glVertex3fv(&p2->x);
    glVertex3fv(&p3->x);
    glEnd();
}

void OpenGLRenderer::quad3D(Texture* t, const CornerColours* shaded, ArgbColour c, const Point3* p1,
                            const Point3* p2, const Point3* p3, const Point3* p4, const float* uv) {
    // The bind bypasses useTexture, so blending keeps whatever state it had and the texture's
    // alpha does not decide it.
    if (t) {
        if (!currentTexture) glEnable(GL_TEXTURE_2D);
        t->bind(0);
        currentTexture = nullptr;  // the next sprite binds its own texture again
    } else {
        texturingOff();
    }
    const Point3* points[4] = {p1, p2, p3, p4};
    // Colours follow strip order: p1 top-left, p2 top-right, p3 bottom-left, p4 bottom-right.
    const ArgbColour colours[4] = {shaded ? shaded->topLeft : c, shaded ? shaded->topRight : c,
                                   shaded ? shaded->bottomLeft : c, shaded ? shaded->bottomRight : c};
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < 4; ++i) {
        glColour(colours[i]);
        // uv is u1, v1, u2, v2: bit 0 of the corner index picks u2 and bit 1 picks v2, so corner 0
        // gets (u1, v1), corner 1 (u2, v1), corner 2 (u1, v2) and corner 3 (u2, v2). The values
        // reach GL without texel scaling.
        if (t) glTexCoord2f(uv[(i & 1) ? 2 : 0], uv[(i & 2) ? 3 : 1]);
        glVertex3fv(&points[i]->x);
    }
    glEnd();
    // Texturing ends with the quad, so the next draw starts untextured with currentTexture null.
    texturingOff();
}

void OpenGLRenderer::drawTexturedQuad3DShaded(const CornerColours* c, Texture* t, const Point3* p1, const Point3* p2,
                                              const Point3* p3, const Point3* p4, const float uv[4]) {
    if (t) quad3D(t, c, 0, p1, p2, p3, p4, uv);
}
void OpenGLRenderer::drawTexturedQuad3DTinted(ArgbColour c, Texture* t, const Point3* p1, const Point3* p2,
                                              const Point3* p3, const Point3* p4, const float uv[4]) {
    if (t) quad3D(t, nullptr, c, p1, p2, p3, p4, uv);
}
void OpenGLRenderer::drawQuad3DShaded(const CornerColours* c, const Point3* p1, const Point3* p2, const Point3* p3,
                                      const Point3* p4) {
    quad3D(nullptr, c, 0, p1, p2, p3, p4, nullptr);
}
void OpenGLRenderer::drawQuad3DTinted(ArgbColour c, const Point3* p1, const Point3* p2, const Point3* p3,
                                      const Point3* p4) {
    quad3D(nullptr, nullptr, c, p1, p2, p3, p4, nullptr);
}

// ---- triangle batches: no scale, no deferral; nothing may change state until endTriangles

void OpenGLRenderer::beginTriangles(int, Texture* t) {
    // Set before binding, so addTriangle knows whether to send texture coordinates.
    gGlBatchTexture = t;
    // Binding and blend changes have to happen here, before glBegin; an untextured batch switches
    // texturing off only when a texture was current.
    if (t)
        useTexture(t);
    else if (currentTexture)
        texturingOff();
    // The count is not used; any number of triangles may follow.
    glBegin(GL_TRIANGLES);
    // The batch is drawn in Renderer::colour, not in whatever colour the last sprite left.
    glColour(colour);
}

void OpenGLRenderer::addTriangleUvColours(float x1, float y1, float x2, float y2, float x3, float y3, float u1,
                                          float v1, float u2, float v2, float u3, float v3, ArgbColour c1,
                                          ArgbColour c2, ArgbColour c3) {
    // Batches are not scaled, but they sit at the current depth layer like the 2D draws.
    const float z = layerZ();
    glColour(c1), glTexCoord2f(u1, v1), glVertex3f(x1, y1, z);
    glColour(c2), glTexCoord2f(u2, v2), glVertex3f(x2, y2, z);
    glColour(c3), glTexCoord2f(u3, v3), glVertex3f(x3, y3, z);
    // Restores the batch colour, so later addTriangle or addTriangleUv calls are not drawn in c3.
    glColour(colour);
}

void OpenGLRenderer::addTriangleUv(float x1, float y1, float x2, float y2, float x3, float y3, float u1, float v1,
                                   float u2, float v2, float u3, float v3) {
    const float z = layerZ();
    // No colour is given: the vertices take the current one, which is the batch colour restored
    // after each coloured triangle.
    glTexCoord2f(u1, v1), glVertex3f(x1, y1, z);
    glTexCoord2f(u2, v2), glVertex3f(x2, y2, z);
    glTexCoord2f(u3, v3), glVertex3f(x3, y3, z);
}

void OpenGLRenderer::addTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    const float z = layerZ();
    const bool textured = gGlBatchTexture != nullptr;
    // A textured batch gets coordinate (0, 0) for every vertex, so each vertex samples the texel
    // at the origin instead of reusing the last coordinate given.
    if (textured) glTexCoord2f(0.0f, 0.0f);
    glVertex3f(x1, y1, z);
    if (textured) glTexCoord2f(0.0f, 0.0f);
    glVertex3f(x2, y2, z);
    if (textured) glTexCoord2f(0.0f, 0.0f);
    glVertex3f(x3, y3, z);
}

void OpenGLRenderer::endTriangles() {
    // Closes the batch; GL state changes are allowed again from here.
    glEnd();
    gGlBatchTexture = nullptr;
}
