// A renderer that draws nothing and records the calls it gets, so that drawing code can be
// tested without a GPU: those of the last frame begun (from the present before it), and any
// made since. It keeps the shared state (colour, translation, clip, blend) the way a real
// implementation does.
#pragma once

#include <string>
#include <vector>

#include "render/renderer.h"

struct RecordedCall {
    std::string op;                  // operation name, e.g. "drawSprite"
    std::vector<float> args;         // numeric arguments in order (points flattened)
    std::vector<ArgbColour> colours; // colour arguments in order
    // The texture argument of the call; stays null for calls that take none, since record and the
    // quad helpers default it or pass it through.
    Texture* texture = nullptr;
    float depth = 0.0f;              // Renderer::depth at the time of the call
    Point2 translation{0.0f, 0.0f};  // Renderer::translation at the time of the call
    float scale = 1.0f;              // Renderer::scale at the time of the call
};

class RecordingRenderer final : public Renderer {
public:
    // kind() answers kind_ directly, so the kind given here is what drawing code sees when it
    // branches on the renderer type.
    explicit RecordingRenderer(int width = 640, int height = 480, RendererKind kind = RendererKind::OpenGL);

    // The reference is to the live log; clearCalls empties this same vector, so hold a copy from
    // callsOf when a result must survive it.
    const std::vector<RecordedCall>& calls() const { return calls_; }
    // Empties only the log: depth, translation, colour, clip and the blend cache are left as they
    // were.
    void clearCalls() { calls_.clear(); }
    int count(const std::string& op) const;
    // Returns a copy by value, so the result stays valid after clearCalls or later calls.
    std::vector<RecordedCall> callsOf(const std::string& op) const;

    bool failCreate = false;  // createApi, createDevice and beginFrame answer false

    // The base version sets its state through virtual calls to setDepth, setDepthMode, translate,
    // setColour, setBlendMode, setClipRect, disableLighting, setCullMode and setAlphaTest, all
    // overridden here, so a reset that goes through it reaches these overrides. It changes width
    // and height but not the depth buckets sized at construction.
    void resetState(int width, int height) override;
    // The base version only stores layer in depth, and each RecordedCall snapshots depth, so a
    // setDepth changes the depth seen on every later record.
    void setDepth(float layer) override;
    void setDepthWrite(bool enable) override;
    RendererKind kind() override { return kind_; }
    bool createApi() override;
    void setColour(ArgbColour c) override;
    void translate(float dx, float dy) override;
    void setClipRect(int x, int y, int w, int h) override;
    bool captureScreen(TiledImage* out) override;

    void drawTexturedQuad3DShaded(const CornerColours* c, Texture* t, const Point3* p1, const Point3* p2,
                                  const Point3* p3, const Point3* p4, const float uv[4]) override;
    void drawTexturedQuad3DTinted(ArgbColour c, Texture* t, const Point3* p1, const Point3* p2, const Point3* p3,
                                  const Point3* p4, const float uv[4]) override;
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
    void drawSpritePartShaded(Texture* t, const CornerColours* c, const Rect* dest, const Rect* source) override;
    void drawSpritePartTinted(Texture* t, ArgbColour c, const Rect* dest, const Rect* source) override;
    void drawSpritePart(Texture* t, const Rect* dest, const Rect* source) override;
    void drawSpriteInRectShaded(Texture* t, const CornerColours* c, const Rect* dest) override;
    void drawSpriteInRectTinted(Texture* t, ArgbColour c, const Rect* dest) override;
    void drawSpriteInRect(Texture* t, const Rect* dest) override;
    // drawSpriteShaded, drawSpriteTinted and drawSprite fill slots 24-26, the ones the base header
    // says are queued by depth while deferQuads is set.
    void drawSpriteShaded(Texture* t, const CornerColours* c, float x1, float y1, float x2, float y2, float u1,
                          float v1, float u2, float v2) override;
    void drawSpriteTinted(Texture* t, ArgbColour c, float x1, float y1, float x2, float y2, float u1, float v1,
                          float u2, float v2) override;
    void drawSprite(Texture* t, float x1, float y1, float x2, float y2, float u1, float v1, float u2,
                    float v2) override;
    void fillRectShaded(const CornerColours* c, float x, float y, float w, float h) override;
    void fillRectTinted(ArgbColour c, float x, float y, float w, float h) override;
    void fillRect(float x, float y, float w, float h) override;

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
    void drawTriangle3D(ArgbColour c, const Point3* p1, const Point3* p2, const Point3* p3) override;
    void drawQuad3DShaded(const CornerColours* c, const Point3* p1, const Point3* p2, const Point3* p3,
                          const Point3* p4) override;
    void drawQuad3DTinted(ArgbColour c, const Point3* p1, const Point3* p2, const Point3* p3,
                          const Point3* p4) override;

    // The base resetState ends up here with setCullMode(0), setDepthMode(kDepthCompareLessEqual)
    // and setAlphaTest(kAlphaTestGreater, 1); cullMode -1 and alphaTest kAlphaTestUnset mark state
    // not yet set.
    void setCullMode(int mode) override;
    void setDepthMode(int flags) override;
    // The shared rule updateBlendModeState keeps its cache in the global gBlendModeState, not in
    // this object, so a lock taken through one renderer still holds for every other renderer.
    void setBlendMode(int mode) override;
    void setAlphaTest(int func, int reference) override;
    bool createDevice() override;
    bool releaseDevice() override;
    bool beginFrame(WindowHandle window, ArgbColour c, int flags) override;
    // planClear is the shared rule for turning a colour and clear flags into buffer clears and a
    // wash; its alpha thresholds decide whether the colour buffer is cleared at all.
    bool clearFrame(WindowHandle window, ArgbColour c, int flags) override;
    bool resetViewport() override;
    bool endFrame() override;

    // The base versions of this pair do nothing; overriding them lets render-to-texture calls be
    // seen.
    void beginRenderToTexture(Texture* target) override;
    void endRenderToTexture() override;
    bool resetAndClear(ArgbColour c, int flags) override;
    bool isSceneOpen() override;
    void beginTriangles(int count, Texture* t) override;
    // The base versions of addTriangleUvColours and addTriangleColours do nothing, unlike the
    // other triangle calls, which are pure virtual; overriding them lets their calls be seen too.
    void addTriangleUvColours(float x1, float y1, float x2, float y2, float x3, float y3, float u1, float v1,
                              float u2, float v2, float u3, float v3, ArgbColour c1, ArgbColour c2,
                              ArgbColour c3) override;
    void addTriangleUv(float x1, float y1, float x2, float y2, float x3, float y3, float u1, float v1, float u2,
                       float v2, float u3, float v3) override;
    void addTriangleColours(float x1, float y1, float x2, float y2, float x3, float y3, ArgbColour c1,
                            ArgbColour c2, ArgbColour c3) override;
    void addTriangle(float x1, float y1, float x2, float y2, float x3, float y3) override;
    void endTriangles() override;
    void clear(ArgbColour c, int flags) override;
    void enableLighting() override;
    void disableLighting() override;
    void setLight(int index, const LightDesc* light) override;
    void disableLight(int index) override;
    void setAmbientColour(ArgbColour c) override;

private:
    // The defaults let a call with no numbers, colours or texture log just its name; colours
    // arrive as ArgbColour values, not as floats in args.
    void record(const char* op, std::initializer_list<float> args = {}, std::vector<ArgbColour> colours = {},
                Texture* t = nullptr);
    void recordQuad(const char* op, Texture* t, std::vector<ArgbColour> colours,
                    std::initializer_list<const Point2*> points, const Rect* source);
    // uv is the uv[4] parameter of drawTexturedQuad3DShaded and drawTexturedQuad3DTinted, passed
    // on as a pointer.
    void recordQuad3D(const char* op, Texture* t, std::vector<ArgbColour> colours,
                      std::initializer_list<const Point3*> points, const float* uv);

    // Offers a sprite to the deferred queue as the real implementations do: corners
    // scaled first; true when it was queued.
    bool deferred(Texture* t, ArgbColour colour, float x1, float y1, float x2, float y2, float u1, float v1,
                  float u2, float v2);

    RendererKind kind_;
    std::vector<RecordedCall> calls_;
};
