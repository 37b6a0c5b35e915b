// The drawing interface every subsystem draws through: 69 virtual operations in a fixed
// order, the drawing state both implementations share, and the shared rules for blend
// modes and clears. Implementations: OpenGL, Direct3D 8 and, for tests, a recorder.
//
// Contents: shared state; slots 0-9 state and frame set-up; 10-29 sprites and fills;
// 30-42 lines, triangles and 3D quads; 43-52 render states and frames; 53-68 the rest.
#pragma once

#include <cstdint>

#include "core/window_handle.h"
#include "render/render_types.h"

class Texture;
struct TiledImage;
struct DeferredQuad;
struct DeferredQuadPool;

class Renderer;
extern Renderer* gCurrentRenderer;  // the renderer most recently constructed
extern int gBlendModeState;         // cached BlendMode with its lock bit, shared by every renderer

class Renderer {
public:
    Renderer(int width, int height);

    // ---- slots 0-9
    virtual ~Renderer();
    virtual void resetState(int width, int height);
    virtual void setDepth(float layer);
    virtual void setDepthWrite(bool enable) = 0;
    virtual RendererKind kind() = 0;
    virtual bool createApi() = 0;
    virtual void setColour(ArgbColour colour) = 0;
    virtual void translate(float dx, float dy) = 0;
    virtual void setClipRect(int x, int y, int w, int h) = 0;
    virtual bool captureScreen(TiledImage* out) = 0;

    // ---- slots 10-29: textured quads, sprites and fills
    virtual void drawTexturedQuad3DShaded(const CornerColours* colours, Texture* t, const Point3* p1,
                                          const Point3* p2, const Point3* p3, const Point3* p4,
                                          const float uv[4]) = 0;
    virtual void drawTexturedQuad3DTinted(ArgbColour colour, Texture* t, const Point3* p1, const Point3* p2,
                                          const Point3* p3, const Point3* p4, const float uv[4]) = 0;
    virtual void drawSpriteQuadPartShaded(Texture* t, const CornerColours* colours, const Point2* p1,
                                          const Point2* p2, const Point2* p3, const Point2* p4,
                                          const Rect* source) = 0;
    virtual void drawSpriteQuadPartTinted(Texture* t, ArgbColour colour, const Point2* p1, const Point2* p2,
                                          const Point2* p3, const Point2* p4, const Rect* source) = 0;
    virtual void drawSpriteQuadPart(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3,
                                    const Point2* p4, const Rect* source) = 0;
    virtual void drawSpriteQuadShaded(Texture* t, const CornerColours* colours, const Point2* p1,
                                      const Point2* p2, const Point2* p3, const Point2* p4) = 0;
    virtual void drawSpriteQuadTinted(Texture* t, ArgbColour colour, const Point2* p1, const Point2* p2,
                                      const Point2* p3, const Point2* p4) = 0;
    virtual void drawSpriteQuad(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3,
                                const Point2* p4) = 0;
    virtual void drawSpritePartShaded(Texture* t, const CornerColours* colours, const Rect* dest,
                                      const Rect* source) = 0;
    virtual void drawSpritePartTinted(Texture* t, ArgbColour colour, const Rect* dest, const Rect* source) = 0;
    virtual void drawSpritePart(Texture* t, const Rect* dest, const Rect* source) = 0;
    virtual void drawSpriteInRectShaded(Texture* t, const CornerColours* colours, const Rect* dest) = 0;
    virtual void drawSpriteInRectTinted(Texture* t, ArgbColour colour, const Rect* dest) = 0;
    virtual void drawSpriteInRect(Texture* t, const Rect* dest) = 0;
    virtual void drawSpriteShaded(Texture* t, const CornerColours* colours, float x1, float y1, float x2,
                                  float y2, float u1, float v1, float u2, float v2) = 0;
    virtual void drawSpriteTinted(Texture* t, ArgbColour colour, float x1, float y1, float x2, float y2,
                                  float u1, float v1, float u2, float v2) = 0;
    virtual void drawSprite(Texture* t, float x1, float y1, float x2, float y2, float u1, float v1, float u2,
                            float v2) = 0;
    virtual void fillRectShaded(const CornerColours* colours, float x, float y, float w, float h) = 0;
    virtual void fillRectTinted(ArgbColour colour, float x, float y, float w, float h) = 0;
    virtual void fillRect(float x, float y, float w, float h) = 0;

    // ---- slots 30-42: lines, triangles, 3D quads
    virtual void drawLine3DGradientWide(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2,
                                        float width) = 0;
    virtual void drawLine3DWide(ArgbColour colour, const Point3* p1, const Point3* p2, float width) = 0;
    virtual void drawLine3DGradient(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2) = 0;
    virtual void drawLine3D(ArgbColour colour, const Point3* p1, const Point3* p2) = 0;
    virtual void drawLineGradientWide(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2,
                                      float width) = 0;
    virtual void drawLineGradient(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2) = 0;
    virtual void drawLineWide(ArgbColour colour, float x1, float y1, float x2, float y2, float width) = 0;
    virtual void drawLine(ArgbColour colour, float x1, float y1, float x2, float y2) = 0;
    virtual void drawLineWideCurrent(float x1, float y1, float x2, float y2, float width) = 0;
    virtual void drawLineCurrent(float x1, float y1, float x2, float y2) = 0;
    virtual void drawTriangle3D(ArgbColour colour, const Point3* p1, const Point3* p2, const Point3* p3) = 0;
    virtual void drawQuad3DShaded(const CornerColours* colours, const Point3* p1, const Point3* p2,
                                  const Point3* p3, const Point3* p4) = 0;
    virtual void drawQuad3DTinted(ArgbColour colour, const Point3* p1, const Point3* p2, const Point3* p3,
                                  const Point3* p4) = 0;

    // ---- slots 43-52: render states and frames
    virtual void setCullMode(int mode) = 0;
    virtual void setDepthMode(int flags) = 0;
    virtual void setBlendMode(int mode) = 0;
    virtual void setAlphaTest(int func, int reference) = 0;
    virtual bool createDevice() = 0;
    virtual bool releaseDevice() = 0;
    virtual bool beginFrame(WindowHandle window, ArgbColour colour, int clearFlags) = 0;
    virtual bool clearFrame(WindowHandle window, ArgbColour colour, int clearFlags) = 0;
    virtual bool resetViewport() = 0;
    virtual bool endFrame() = 0;

    // ---- slots 53-68
    virtual void beginRenderToTexture(Texture* target);
    virtual void endRenderToTexture();
    virtual bool resetAndClear(ArgbColour colour, int clearFlags) = 0;
    virtual bool isSceneOpen() = 0;
    virtual void beginTriangles(int triangleCount, Texture* t) = 0;
    virtual void addTriangleUvColours(float x1, float y1, float x2, float y2, float x3, float y3, float u1,
                                      float v1, float u2, float v2, float u3, float v3, ArgbColour c1,
                                      ArgbColour c2, ArgbColour c3);
    virtual void addTriangleUv(float x1, float y1, float x2, float y2, float x3, float y3, float u1, float v1,
                               float u2, float v2, float u3, float v3) = 0;
    virtual void addTriangleColours(float x1, float y1, float x2, float y2, float x3, float y3, ArgbColour c1,
                                    ArgbColour c2, ArgbColour c3);
    virtual void addTriangle(float x1, float y1, float x2, float y2, float x3, float y3) = 0;
    virtual void endTriangles() = 0;
    virtual void clear(ArgbColour colour, int clearFlags) = 0;
    virtual void enableLighting() = 0;
    virtual void disableLighting() = 0;
    virtual void setLight(int index, const LightDesc* light) = 0;
    virtual void disableLight(int index) = 0;
    virtual void setAmbientColour(ArgbColour colour) = 0;

    // ---- non-virtual
    void makeCurrent();
    int setGhostMode(bool on);
    IntRect* getClipRect(IntRect* out) const;
    // A texture is being deleted: drop every reference to it, so that a later texture at
    // the same address is not taken as already bound.
    void forgetTexture(const Texture* t);

    // ---- deferred sprite queue: while deferQuads is set, slots 24-26 queue their quads
    // by depth instead of drawing; the rectangles carry corners (x1, y1, x2, y2).
    bool queueQuad(Texture* t, const Rect* dest, const Rect* source);  // false: depth outside the buckets
    bool queueQuadTinted(Texture* t, ArgbColour colour, const Rect* dest, const Rect* source);
    DeferredQuad* takeDeferredNode();
    void flushDeferredQuads();  // draws bucket 0 (depth 640) first, then empties every bucket
    int bucketCount() const { return bucketCount_; }
    int quadPoolCount() const;  // blocks of 32 nodes allocated so far

    // ---- shared drawing state
    int width;
    int height;
    float depth = 0.0f;                // greater is farther
    uint8_t globalAlpha = 255;         // applied to untinted sprites: 255 normal, 128 ghost
    Point2 translation{0.0f, 0.0f};
    float scale = 1.0f;
    IntRect clipRect;
    ArgbColour colour = 0xFFFFFFFF;    // fills, lines and triangles
    int blendEnabled = 0;
    Texture* currentTexture = nullptr; // null: texturing off
    bool deferQuads = false;
    int cullMode = -1;                 // -1: nothing set yet
    uint32_t alphaTest = kAlphaTestUnset;
    float defaultScale = 1.0f;
    Point2 defaultTranslation{0.0f, 0.0f};
    int lightingFlags = 0;             // bit 0: lighting on
    ArgbColour ambientColour = 0;
    bool ambientColourSet = false;     // the first ambient request always applies

    static constexpr uint32_t kAlphaTestUnset = 0xFFFFFFFFu;  // no request can produce it

protected:
    // What a clear request does, by the rules every implementation shares.
    struct ClearPlan {
        bool colourBuffer;  // clear the colour buffer to the colour's R, G, B
        bool depthBuffer;   // clear the depth buffer to the farthest value
        bool wash;          // then cover the target with fillRectTinted(colour)
    };
    static ClearPlan planClear(ArgbColour colour, int clearFlags);

    // Depth buckets are fixed at construction: a later resetState with another height
    // must not let the queue index past them.
    int bucketCount_;
    DeferredQuad** buckets_;
    DeferredQuadPool* quadPools_ = nullptr;
    DeferredQuad* freeQuads_ = nullptr;
    void dropQueuedQuadsOf(const Texture* t);
    void freeDeferredQueue();

    // Applies the blend-mode rules to gBlendModeState; true when the device state must change.
    static bool updateBlendModeState(int mode);
};
