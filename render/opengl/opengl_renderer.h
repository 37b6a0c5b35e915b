// OpenGLRenderer: the Renderer drawn with OpenGL 1.1 in immediate mode. It holds no
// window-system code: a GlContext (WGL on Windows, offscreen Mesa on the host) supplies
// the rendering context, which is current only between beginFrame and endFrame.
#pragma once

#include <memory>

#include "render/opengl/gl_context.h"
#include "render/renderer.h"

// beginTriangles sets it and endTriangles clears it; addTriangle reads it to decide whether each
// vertex gets a texture coordinate.
extern Texture* gGlBatchTexture;  // texture of the open triangle batch; null when untextured or none is open

// Drawing calls reach GL directly. currentTexture, blendEnabled, cullMode, alphaTest,
// lightingFlags and ambientColour cache GL state so that repeated settings skip GL calls, and any
// code that changes that GL state has to update the matching cache.
class OpenGLRenderer final : public Renderer {
public:
    // Takes ownership of the context and installs the real texture call table.
    OpenGLRenderer(int width, int height, std::unique_ptr<GlContext> context);
    ~OpenGLRenderer() override;

    // Resets the modelview, texturing and blending as well as the base state.
    void resetState(int width, int height) override;
    void setDepthWrite(bool enable) override;
    RendererKind kind() override { return RendererKind::OpenGL; }
    bool createApi() override;
    void setColour(ArgbColour c) override;
    void translate(float dx, float dy) override;
    void setClipRect(int x, int y, int w, int h) override;
    // Reads back the whole target as RGBA rows, bottom-up, and hands them to resampleIntoTiles at
    // offset 0, 0; success is always reported.
    bool captureScreen(TiledImage* out) override;

    // uv holds u1, v1, u2, v2 as GL texture coordinates, without texel scaling, and the points are
    // drawn in strip order p1 to p4; a null texture draws nothing.
    void drawTexturedQuad3DShaded(const CornerColours* c, Texture* t, const Point3* p1, const Point3* p2,
                                  const Point3* p3, const Point3* p4, const float uv[4]) override;
    void drawTexturedQuad3DTinted(ArgbColour c, Texture* t, const Point3* p1, const Point3* p2, const Point3* p3,
                                  const Point3* p4, const float uv[4]) override;
    // Part draws take a source rect in texels, where a null source means the whole texture; the
    // points are multiplied by scale.
    void drawSpriteQuadPartShaded(Texture* t, const CornerColours* c, const Point2* p1, const Point2* p2,
                                  const Point2* p3, const Point2* p4, const Rect* source) override;
    void drawSpriteQuadPartTinted(Texture* t, ArgbColour c, const Point2* p1, const Point2* p2, const Point2* p3,
                                  const Point2* p4, const Rect* source) override;
    void drawSpriteQuadPart(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3, const Point2* p4,
                            const Rect* source) override;
    void drawSpriteQuadShaded(Texture* t, const CornerColours* c, const Point2* p1, const Point2* p2,
                              const Point2* p3, const Point2* p4) override;
    void drawSpriteQuadTinted(Texture* t, ArgbColour c, const Point2* p1, const Point2* p2, const Point2* p3,
                              const Point2* p4) override;
    void drawSpriteQuad(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3,
                        const Point2* p4) override;
    // dest and source are dereferenced unconditionally, so neither may be null; a null texture
    // draws nothing.
    void drawSpritePartShaded(Texture* t, const CornerColours* c, const Rect* dest, const Rect* source) override;
    void drawSpritePartTinted(Texture* t, ArgbColour c, const Rect* dest, const Rect* source) override;
    void drawSpritePart(Texture* t, const Rect* dest, const Rect* source) override;
    void drawSpriteInRectShaded(Texture* t, const CornerColours* c, const Rect* dest) override;
    void drawSpriteInRectTinted(Texture* t, ArgbColour c, const Rect* dest) override;
    void drawSpriteInRect(Texture* t, const Rect* dest) override;
    // Sprites between corners x1, y1 and x2, y2 with source u1, v1 to u2, v2 in texels; while
    // deferQuads is set they may be queued instead of drawn.
    void drawSpriteShaded(Texture* t, const CornerColours* c, float x1, float y1, float x2, float y2, float u1,
                          float v1, float u2, float v2) override;
    void drawSpriteTinted(Texture* t, ArgbColour c, float x1, float y1, float x2, float y2, float u1, float v1,
                          float u2, float v2) override;
    void drawSprite(Texture* t, float x1, float y1, float x2, float y2, float u1, float v1, float u2,
                    float v2) override;
    // Fills take an origin and a size; fillRect uses Renderer::colour.
    void fillRectShaded(const CornerColours* c, float x, float y, float w, float h) override;
    void fillRectTinted(ArgbColour c, float x, float y, float w, float h) override;
    void fillRect(float x, float y, float w, float h) override;

    // Lines with a width other than 1 are drawn smoothed at that width; 2D lines scale position
    // and width, while 3D lines use the points as given.
    void drawLine3DGradientWide(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2,
                                float width) override;
    void drawLine3DWide(ArgbColour c, const Point3* p1, const Point3* p2, float width) override;
    void drawLine3DGradient(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2) override;
    void drawLine3D(ArgbColour c, const Point3* p1, const Point3* p2) override;
    void drawLineGradientWide(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2,
                              float width) override;
    void drawLineGradient(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2) override;
    void drawLineWide(ArgbColour c, float x1, float y1, float x2, float y2, float width) override;
    void drawLine(ArgbColour c, float x1, float y1, float x2, float y2) override;
    void drawLineWideCurrent(float x1, float y1, float x2, float y2, float width) override;
    void drawLineCurrent(float x1, float y1, float x2, float y2) override;
    // Untextured and unscaled, in one colour.
    void drawTriangle3D(ArgbColour c, const Point3* p1, const Point3* p2, const Point3* p3) override;
    void drawQuad3DShaded(const CornerColours* c, const Point3* p1, const Point3* p2, const Point3* p3,
                          const Point3* p4) override;
    void drawQuad3DTinted(ArgbColour c, const Point3* p1, const Point3* p2, const Point3* p3,
                          const Point3* p4) override;

    void setCullMode(int mode) override;
    void setDepthMode(int flags) override;
    void setBlendMode(int mode) override;
    void setAlphaTest(int func, int reference) override;
    // Creates the GL context, sets the starting GL state and resets the caches, leaving no context
    // current.
    bool createDevice() override;
    // Deletes every GL texture name, then destroys the context.
    bool releaseDevice() override;
    // Makes the context current on the window and prepares the frame; on false no frame is begun
    // and endFrame does nothing.
    bool beginFrame(WindowHandle window, ArgbColour c, int flags) override;
    bool clearFrame(WindowHandle window, ArgbColour c, int flags) override;
    bool resetViewport() override;
    // Presents and releases the context; outside a frame it does nothing.
    bool endFrame() override;

    bool resetAndClear(ArgbColour c, int flags) override;
    bool isSceneOpen() override;
    // Opens a GL_TRIANGLES batch. Until endTriangles only the add calls may follow, since most GL
    // state calls are errors between glBegin and glEnd.
    void beginTriangles(int count, Texture* t) override;
    void addTriangleUvColours(float x1, float y1, float x2, float y2, float x3, float y3, float u1, float v1,
                              float u2, float v2, float u3, float v3, ArgbColour c1, ArgbColour c2,
                              ArgbColour c3) override;
    void addTriangleUv(float x1, float y1, float x2, float y2, float x3, float y3, float u1, float v1, float u2,
                       float v2, float u3, float v3) override;
    void addTriangle(float x1, float y1, float x2, float y2, float x3, float y3) override;
    void endTriangles() override;
    void clear(ArgbColour c, int flags) override;
    void enableLighting() override;
    void disableLighting() override;
    void setLight(int index, const LightDesc* light) override;
    void disableLight(int index) override;
    void setAmbientColour(ArgbColour c) override;

private:
    ArgbColour untinted() const;  // white at the global alpha
    // Depth layer 0 gives eye z -1 and layer 4 gives -5, inside the 0.1 and 100000 planes of the
    // ortho projection.
    float layerZ() const { return -(depth + 1.0f); }
    // Rule 3 of the shared rules: bind when the texture changes, and blending follows its alpha flag.
    void useTexture(Texture* t);
    // Disables GL texturing and clears currentTexture together; blending is left alone.
    void texturingOff();
    // Switches GL blending to mode 0 off, 1 alpha or 2 additive and keeps both caches in step.
    void applyBlend(int mode);
    // Texturing off and blending as fills and lines need it for a colour of this alpha.
    void prepareUntextured(unsigned alpha, bool blendOffWithTexture);
    // A textured quad with corners in strip order (top-left, top-right, bottom-left, bottom-right).
    void texturedQuad(Texture* t, const CornerColours* shaded, ArgbColour colour, const Point2 corners[4],
                      float u1, float v1, float u2, float v2);
    // Reports whether the sprite was queued; on true the caller draws nothing.
    bool deferred(Texture* t, ArgbColour c, float x1, float y1, float x2, float y2, float u1, float v1, float u2,
                  float v2);
    // A sprite between two corners, scaled when scale is not 1; a null texture draws nothing.
    void rectSprite(Texture* t, const CornerColours* shaded, ArgbColour colour, float x1, float y1, float x2,
                    float y2, float u1, float v1, float u2, float v2);
    // A sprite with four free corners, always multiplied by scale; a null source means the whole
    // texture.
    void freeQuad(Texture* t, const CornerColours* shaded, ArgbColour colour, const Point2* p1, const Point2* p2,
                  const Point2* p3, const Point2* p4, const Rect* source);
    // An untextured quad whose blending follows the colour's alpha, or the top-left corner's alpha
    // when shaded.
    void fill(const CornerColours* shaded, ArgbColour colour, float x, float y, float w, float h);
    void line2D(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2, float width);
    void line3D(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2, float width);
    // Binds the texture without useTexture, so blending is not changed, and leaves texturing off
    // afterwards.
    void quad3D(Texture* t, const CornerColours* shaded, ArgbColour colour, const Point3* p1, const Point3* p2,
                const Point3* p3, const Point3* p4, const float* uv);
    void loadBaseModelView();
    void washTarget(ArgbColour colour);

    // Owned here; create, current, present and destroy all go through it, and the destructor
    // destroys it if it still exists.
    std::unique_ptr<GlContext> context_;
    bool inFrame_ = false;      // between beginFrame and endFrame
    // clear restores this after glClear has forced depth writes on.
    bool depthWrites_ = true;   // the depth mask last set
};
