// Direct3DRenderer: the Renderer on Direct3D 8 (adapter 0, hardware device). Every 2D
// operation is one draw of pre-transformed vertices from the dynamic vertex buffers.
// Windows build only.
#pragma once

#include <cstdint>

#include "core/window_handle.h"
#include "render/direct3d/direct3d_vertices.h"
#include "render/direct3d/display_mode_choice.h"
#include "render/renderer.h"

// Only pointers to pool buffers are held here, so a declaration is enough.
class PooledVertexBuffer;

// What the shell tells the renderer about the display it draws to.
struct Direct3DDisplay {
    WindowHandle window = nullptr;  // the main window, the device's window
    bool bitDepth16 = false;        // the game runs in 16-bit mode
    bool fullScreen = false;
};

// Overrides are grouped under the Renderer slot ranges in their headings; the public fields after
// them are plain state that any code holding the renderer can read or change.
class Direct3DRenderer final : public Renderer {
public:
    Direct3DRenderer(int width, int height);
    ~Direct3DRenderer() override;  // shutdown, then the base

    void setDisplay(const Direct3DDisplay& display);
    // Always answers true.
    bool onWindowEvent() { return true; }
    bool chooseDisplayMode(int width, int height, int bits, int refreshRate, bool windowed);
    bool present(WindowHandle window);
    bool recoverLostDevice();
    void shutdown();

    // ---- slots 1-9
    void resetState(int width, int height) override;
    void setDepth(float layer) override;
    void setDepthWrite(bool enable) override;
    // Always reports RendererKind::Direct3D.
    RendererKind kind() override { return RendererKind::Direct3D; }
    bool createApi() override;
    void setColour(ArgbColour colour) override;
    void translate(float dx, float dy) override;
    void setClipRect(int x, int y, int w, int h) override;
    bool captureScreen(TiledImage* out) override;

    // ---- slots 10-29
    void drawTexturedQuad3DShaded(const CornerColours* colours, Texture* t, const Point3* p1, const Point3* p2,
                                  const Point3* p3, const Point3* p4, const float uv[4]) override;
    // The [4] on uv is not enforced here or in the Shaded form: the parameter is a plain const
    // float*, so the caller must pass at least four floats.
    void drawTexturedQuad3DTinted(ArgbColour colour, Texture* t, const Point3* p1, const Point3* p2,
                                  const Point3* p3, const Point3* p4, const float uv[4]) override;
    // Shaded forms take one colour per corner, Tinted forms one colour for all four, and forms
    // without a suffix no colour; Part forms add a source Rect.
    void drawSpriteQuadPartShaded(Texture* t, const CornerColours* colours, const Point2* p1, const Point2* p2,
                                  const Point2* p3, const Point2* p4, const Rect* source) override;
    void drawSpriteQuadPartTinted(Texture* t, ArgbColour colour, const Point2* p1, const Point2* p2,
                                  const Point2* p3, const Point2* p4, const Rect* source) override;
    void drawSpriteQuadPart(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3, const Point2* p4,
                            const Rect* source) override;
    void drawSpriteQuadShaded(Texture* t, const CornerColours* colours, const Point2* p1, const Point2* p2,
                              const Point2* p3, const Point2* p4) override;
    void drawSpriteQuadTinted(Texture* t, ArgbColour colour, const Point2* p1, const Point2* p2, const Point2* p3,
                              const Point2* p4) override;
    void drawSpriteQuad(Texture* t, const Point2* p1, const Point2* p2, const Point2* p3,
                        const Point2* p4) override;
    void drawSpritePartShaded(Texture* t, const CornerColours* colours, const Rect* dest,
                              const Rect* source) override;
    void drawSpritePartTinted(Texture* t, ArgbColour colour, const Rect* dest, const Rect* source) override;
    void drawSpritePart(Texture* t, const Rect* dest, const Rect* source) override;
    void drawSpriteInRectShaded(Texture* t, const CornerColours* colours, const Rect* dest) override;
    void drawSpriteInRectTinted(Texture* t, ArgbColour colour, const Rect* dest) override;
    void drawSpriteInRect(Texture* t, const Rect* dest) override;
    // Corner coordinates and u, v bounds come as separate floats here instead of Rect pointers.
    void drawSpriteShaded(Texture* t, const CornerColours* colours, float x1, float y1, float x2, float y2,
                          float u1, float v1, float u2, float v2) override;
    void drawSpriteTinted(Texture* t, ArgbColour colour, float x1, float y1, float x2, float y2, float u1,
                          float v1, float u2, float v2) override;
    void drawSprite(Texture* t, float x1, float y1, float x2, float y2, float u1, float v1, float u2,
                    float v2) override;
    void fillRectShaded(const CornerColours* colours, float x, float y, float w, float h) override;
    void fillRectTinted(ArgbColour colour, float x, float y, float w, float h) override;
    void fillRect(float x, float y, float w, float h) override;

    // ---- slots 30-42
    void drawLine3DGradientWide(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2,
                                float width) override;
    // 3D lines take Point3 pointers and 2D lines plain floats; Gradient forms take one colour per
    // end, and the Current forms below take no colour parameter at all.
    void drawLine3DWide(ArgbColour colour, const Point3* p1, const Point3* p2, float width) override;
    void drawLine3DGradient(ArgbColour c1, ArgbColour c2, const Point3* p1, const Point3* p2) override;
    void drawLine3D(ArgbColour colour, const Point3* p1, const Point3* p2) override;
    void drawLineGradientWide(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2,
                              float width) override;
    void drawLineGradient(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2) override;
    void drawLineWide(ArgbColour colour, float x1, float y1, float x2, float y2, float width) override;
    void drawLine(ArgbColour colour, float x1, float y1, float x2, float y2) override;
    void drawLineWideCurrent(float x1, float y1, float x2, float y2, float width) override;
    void drawLineCurrent(float x1, float y1, float x2, float y2) override;
    void drawTriangle3D(ArgbColour colour, const Point3* p1, const Point3* p2, const Point3* p3) override;
    void drawQuad3DShaded(const CornerColours* colours, const Point3* p1, const Point3* p2, const Point3* p3,
                          const Point3* p4) override;
    void drawQuad3DTinted(ArgbColour colour, const Point3* p1, const Point3* p2, const Point3* p3,
                          const Point3* p4) override;

    // ---- slots 43-68
    void setCullMode(int mode) override;
    void setDepthMode(int flags) override;
    void setBlendMode(int mode) override;
    void setAlphaTest(int func, int reference) override;
    bool createDevice() override;
    // Always answers false and does nothing.
    bool releaseDevice() override { return false; }
    bool beginFrame(WindowHandle window, ArgbColour colour, int clearFlags) override;
    bool clearFrame(WindowHandle window, ArgbColour colour, int clearFlags) override;
    bool resetViewport() override;
    bool endFrame() override;
    void beginRenderToTexture(Texture* target) override;
    void endRenderToTexture() override;
    bool resetAndClear(ArgbColour colour, int clearFlags) override;
    bool isSceneOpen() override;
    // Opens the batch_ that the addTriangle calls fill and endTriangles closes, so those calls
    // belong between the two.
    void beginTriangles(int triangleCount, Texture* t) override;
    void addTriangleUv(float x1, float y1, float x2, float y2, float x3, float y3, float u1, float v1, float u2,
                       float v2, float u3, float v3) override;
    void addTriangleColours(float x1, float y1, float x2, float y2, float x3, float y3, ArgbColour c1,
                            ArgbColour c2, ArgbColour c3) override;
    // Takes neither texture coordinates nor per-vertex colours, unlike the two forms above.
    void addTriangle(float x1, float y1, float x2, float y2, float x3, float y3) override;
    void endTriangles() override;
    void clear(ArgbColour colour, int clearFlags) override;
    void enableLighting() override;
    void disableLighting() override;
    void setLight(int index, const LightDesc* light) override;
    void disableLight(int index) override;
    void setAmbientColour(ArgbColour colour) override;

    // ---- own state
    DisplayModeDesc desktopMode{};
    bool apiReady = false;
    bool sceneOpen = false;
    // One pool buffer per vertex layout; by vertexStride the codes give strides of 20, 28, 16 and
    // 24 bytes.
    PooledVertexBuffer* screenColourBuffer = nullptr;    // 0x44
    PooledVertexBuffer* screenTexturedBuffer = nullptr;  // 0x144
    PooledVertexBuffer* worldColourBuffer = nullptr;     // 0x42
    PooledVertexBuffer* worldTexturedBuffer = nullptr;   // 0x142
    Point2 vertexOffset{0.0f, 0.0f};                     // the translation, applied to vertices
    // Layer 0's depth, the same z 0 and rhw 1 that vertexDepthForLayer(0) gives.
    VertexDepth vertexDepth{0.0f, 1.0f};
    IntRect viewport{0, 0, 0, 0};
    bool clipEmpty = false;  // the clip holds no pixel: 2D operations draw nothing
    Direct3DDisplay display;

private:
    // The open triangle batch.
    struct Batch {
        PooledVertexBuffer* node = nullptr;
        // Typed views of the locked range for the two screen layouts, ScreenTexturedVertex for
        // 0x144 and ScreenVertex for 0x44.
        ScreenTexturedVertex* textured = nullptr;
        ScreenVertex* plain = nullptr;
        uint32_t first = 0;
        uint32_t reserved = 0;  // vertices locked
        // Writing more than reserved vertices would go past the locked range, so written must not
        // exceed it.
        uint32_t written = 0;
    } batch_;
    bool creating_ = false;
    WindowHandle deviceWindow_ = nullptr;  // the window the device was made for
    Texture* renderTarget_ = nullptr;
    // Typed void*, so this header names no Direct3D surface type; code using them must cast them
    // back.
    void* savedBackBuffer_ = nullptr;
    void* savedDepthSurface_ = nullptr;
    void* targetSurface_ = nullptr;

    bool usable() const;
    bool readDesktopMode();
    int requestedBits(bool recovering) const;
    bool createDirect3DDevice();
    bool resetDevice();
    void releaseDirect3DDevice();  // the device and everything made on it
    void invalidateStateCaches();
    void applyViewport(const IntRect& r);
    void unbindTexture();
    // Bundles the translation and depth into the VertexPlacement that every builder in
    // direct3d_vertices takes.
    VertexPlacement placement() const { return {vertexOffset, vertexDepth}; }
    // scale is not declared in this class; at exactly 1 the value passes unchanged, otherwise it
    // is multiplied, so scale 2 turns 10 into 20.
    float scaled(float v) const { return scale == 1.0f ? v : v * scale; }
    void applyBlendForAlpha(int mode);
    // While quads are deferred: queue the sprite (scaled corners) and answer whether it was.
    bool deferred(Texture* t, ArgbColour colour, float x1, float y1, float x2, float y2, float u1, float v1,
                  float u2, float v2);
    // dest and texels are in QuadCorners strip order, the same pair of corner sets that
    // buildSpriteVertices takes.
    void drawSpriteQuadCorners(Texture* t, const QuadCorners& dest, const QuadCorners& texels,
                               const CornerColours& colours, bool forceBlendBelowOpaque, unsigned alpha);
    void drawFill(const CornerColours& colours, float x, float y, float w, float h);
    void drawThinLine(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2);
    void drawWideLine(ArgbColour c1, ArgbColour c2, float x1, float y1, float x2, float y2, float width);
    // points is an array of count pointers, const at both levels, so neither the array nor the
    // points can be changed through it.
    void drawWorld(const Point3* const* points, const ArgbColour* colours, int count, bool lineList,
                   Texture* t, const float* uv);
    // count is in vertices and primitives in primitives: a quad strip is 4 vertices and 2
    // triangles, a thin line of a line list 2 vertices and 1 line; primitiveType is a plain
    // uint32_t, keeping Direct3D types out of this header.
    bool submit(PooledVertexBuffer* node, const void* vertices, uint32_t count, uint32_t primitiveType,
                uint32_t primitives, Texture* t);
};
