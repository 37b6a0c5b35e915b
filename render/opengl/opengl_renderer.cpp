// OpenGLRenderer: construction, drawing state, render states, device and frames, clears, lighting.
#include "render/opengl/opengl_renderer.h"

#include <vector>

#include "render/opengl/gl_api.h"
#include "render/opengl/gl_texture_calls.h"
#include "render/opengl/opengl_texture.h"
#include "render/tiled_image.h"

namespace {
// Captureless lambdas convert to the plain function pointers of GlTextureCalls, and their order
// must match its fields: genTextures, deleteTextures, bindTexture, texParameteri, texImage2D,
// getError.
const GlTextureCalls kRealGlTextureCalls = {
    [](int n, unsigned* names) { glGenTextures(n, names); },
    [](int n, const unsigned* names) { glDeleteTextures(n, names); },
    [](unsigned target, unsigned name) { glBindTexture(target, name); },
    [](unsigned target, unsigned parameter, int value) { glTexParameteri(target, parameter, value); },
    [](unsigned target, int level, int components, int w, int h, int border, unsigned format, unsigned type,
       const void* pixels) { glTexImage2D(target, level, components, w, h, border, format, type, pixels); },
    []() -> unsigned { return glGetError(); },
};

// Takes one 8-bit field of an ARGB colour as 0..1: for 0x80FF4000, shift 16 gives 255, so 1.0, and
// shift 8 gives 0x40, about 0.251.
constexpr float channel(ArgbColour c, int shift) { return float((c >> shift) & 0xFF) / 255.0f; }

// Alpha mode blends with (source alpha, one minus source alpha) and additive mode with (source
// alpha, one); any other value disables blending. Only GL is changed here, so callers keep
// blendEnabled in step.
void setGlBlend(int mode) {
    if (mode == kBlendAlpha || mode == kBlendAdditive) {
        glBlendFunc(GL_SRC_ALPHA, mode == kBlendAlpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
}
}  // namespace

OpenGLRenderer::OpenGLRenderer(int w, int h, std::unique_ptr<GlContext> context)
    : Renderer(w, h), context_(std::move(context)) {
    // From here texture uploads reach real GL; the destructor puts the do-nothing table back.
    gGlTextureCalls = kRealGlTextureCalls;
    makeCurrent();
}

OpenGLRenderer::~OpenGLRenderer() {
    if (context_->exists()) context_->destroy();
    gGlTextureCalls = kNoGlTextureCalls;
}

// ---- state

void OpenGLRenderer::resetState(int w, int h) {
    // With colour material on, the per-vertex glColor also sets the material, so lit geometry
    // keeps its vertex colours.
    glEnable(GL_COLOR_MATERIAL);
    // The base resets the translation to the default one: the matrix must forget any
    // earlier translate as well, or it would carry over into the next pass.
    loadBaseModelView();
    Renderer::resetState(w, h);
    // applyBlend(kBlendOff) forces GL and both caches off whatever they held, so setBlendMode then
    // starts from a known state; texturingOff likewise matches GL_TEXTURE_2D to a null
    // currentTexture.
    texturingOff();
    applyBlend(kBlendOff);
    setBlendMode(kBlendAlpha);
}

// Under the ortho projection of resetViewport, shifting by half the target puts (0, 0) at the
// top-left corner; for 800 by 600 the shift is (-400, -300).
void OpenGLRenderer::loadBaseModelView() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-width / 2.0f, -height / 2.0f, 0.0f);
}

void OpenGLRenderer::setDepthWrite(bool enable) {
    depthWrites_ = enable;
    glDepthMask(enable ? GL_TRUE : GL_FALSE);
}

bool OpenGLRenderer::createApi() { return true; }

void OpenGLRenderer::setColour(ArgbColour c) {
    colour = c;
    // GLubyte keeps the low byte of each shift: 0x80FF0000 gives red 255, green 0, blue 0, alpha
    // 128.
    glColor4ub(GLubyte(c >> 16), GLubyte(c >> 8), GLubyte(c), GLubyte(c >> 24));
}

void OpenGLRenderer::translate(float dx, float dy) {
    // translation and the GL modelview move together; loadBaseModelView resets only the matrix,
    // which is why resetState calls it before the base resets translation.
    translation.x += dx;
    translation.y += dy;
    glTranslatef(dx, dy, 0.0f);
}

void OpenGLRenderer::setClipRect(int x, int y, int w, int h) {
    clipRect = {x, y, w, h};
    // Only an exact match with the target drops the planes; a rect larger than the target still
    // enables all four.
    if (x == 0 && y == 0 && w == width && h == height) {
        for (int i = 0; i < 4; ++i) glDisable(GL_CLIP_PLANE0 + i);
        return;
    }
    // Each plane keeps points where a*x + b*y + d >= 0: y at or below the top, y at or above the
    // bottom, x at or left of the right edge, x at or right of the left edge. For x=10, y=20,
    // w=100, h=50 the kept area is 10..110 by 20..70. GL stores each plane through the modelview
    // current at this call, so the rect is taken in the coordinates of the current translation.
    const double planes[4][4] = {{0, 1, 0, -double(y)},
                                 {0, -1, 0, double(y) + h},
                                 {-1, 0, 0, double(x) + w},
                                 {1, 0, 0, -double(x)}};
    for (int i = 0; i < 4; ++i) {
        glClipPlane(GL_CLIP_PLANE0 + i, planes[i]);
        glEnable(GL_CLIP_PLANE0 + i);
    }
}

bool OpenGLRenderer::captureScreen(TiledImage* out) {
    std::vector<unsigned char> rgba(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());  // rows bottom-up
    resampleIntoTiles(rgba.data(), width, height, out, 0, 0);
    return true;
}

// ---- render states

void OpenGLRenderer::setCullMode(int mode) {
    if (mode == cullMode) return;
    cullMode = mode;
    if (mode == kCullClockwise || mode == kCullCounterClockwise) {
        glEnable(GL_CULL_FACE);
        // Clockwise culling declares counter-clockwise faces as front and culls the back, so
        // clockwise-wound faces are removed; counter-clockwise culling does the opposite.
        glFrontFace(mode == kCullClockwise ? GL_CCW : GL_CW);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

void OpenGLRenderer::setDepthMode(int flags) {
    if (flags & kDepthTestOff) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        // Compare values other than less and less-equal leave the GL depth function as it was.
        const int compare = flags & kDepthCompareMask;
        if (compare == kDepthCompareLess) glDepthFunc(GL_LESS);
        if (compare == kDepthCompareLessEqual) glDepthFunc(GL_LEQUAL);
    }
    // This runs on every call, even with the depth test off, so the write mask always follows the
    // flags.
    setDepthWrite(!(flags & kDepthWritesOff));
}

void OpenGLRenderer::setBlendMode(int mode) {
    // updateBlendModeState decides whether anything changed; the lock bit is stripped before the
    // mode reaches GL.
    if (!updateBlendModeState(mode)) return;
    const int applied = gBlendModeState & ~kBlendLock;
    setGlBlend(applied);
    blendEnabled = applied == kBlendAlpha || applied == kBlendAdditive;
}

void OpenGLRenderer::applyBlend(int mode) {
    setGlBlend(mode);
    blendEnabled = mode != kBlendOff;
    // The mode is replaced but the lock bit of gBlendModeState is kept, so forcing blending here
    // never unlocks it.
    gBlendModeState = mode | (gBlendModeState & kBlendLock);
}

void OpenGLRenderer::setAlphaTest(int func, int reference) {
    // Function and reference form one cache key: the function in the high 16 bits and the
    // reference byte in the low 8. A reference of 256 therefore matches 0.
    const uint32_t wanted = uint32_t(func) << 16 | uint32_t(reference & 0xFF);
    if (wanted == alphaTest) return;
    alphaTest = wanted;
    // Functions other than greater and less fall back to always passing; the reference becomes
    // 0..1, so 1 gives about 0.0039.
    const GLenum glFunc = func == kAlphaTestGreater ? GL_GREATER : func == kAlphaTestLess ? GL_LESS : GL_ALWAYS;
    glAlphaFunc(glFunc, float(reference & 0xFF) / 255.0f);
}

// ---- device and frames

bool OpenGLRenderer::createDevice() {
    if (!context_->create()) return false;
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // This matches lightingFlags 0 set next, so the next enableLighting issues its GL calls.
    glDisable(GL_LIGHTING);
    lightingFlags = 0;
    // A new context starts from GL's defaults: the caches of the old one no longer hold.
    cullMode = -1;
    alphaTest = kAlphaTestUnset;
    ambientColourSet = false;
    currentTexture = nullptr;
    // No context is left current after device creation: drawing starts in beginFrame.
    context_->releaseCurrent();
    return true;
}

bool OpenGLRenderer::releaseDevice() {
    // With no context there is nothing to release; the result is true in every case.
    if (!context_->exists()) return true;
    const bool current = context_->makeCurrent(nullptr);
    // The names die with the context even when it cannot be made current: every texture
    // must upload again on the next one.
    deleteAllGlTextures();
    // The context is released only when makeCurrent succeeded, since otherwise no surface was
    // taken.
    if (current) context_->releaseCurrent();
    context_->destroy();
    currentTexture = nullptr;
    return true;
}

bool OpenGLRenderer::beginFrame(WindowHandle window, ArgbColour, int) {
    // The caches are cleared before makeCurrent, so they are reset even when the frame fails to
    // begin.
    colour = 0;
    currentTexture = nullptr;
    blendEnabled = 0;
    if (!context_->exists() || !context_->makeCurrent(window)) return false;
    inFrame_ = true;
    // Forgetting the caches is only safe when the state they described is gone as well.
    glDisable(GL_TEXTURE_2D);
    // The stored mode is reapplied without its lock bit, so GL blending and blendEnabled agree
    // with gBlendModeState at frame start.
    applyBlend(gBlendModeState & ~kBlendLock);
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
    glEnable(GL_SCISSOR_TEST);
    return true;
}

bool OpenGLRenderer::clearFrame(WindowHandle, ArgbColour c, int flags) {
    clear(c, flags);
    return true;
}

bool OpenGLRenderer::resetViewport() {
    setCullMode(0);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Y is flipped, with the top at -height/2, so screen y grows downwards. The near plane at 0.1
    // and far plane at 100000 keep eye z from -0.1 to -100000, which holds layerZ for depth layers
    // 0 to 99999.
    glOrtho(-width / 2.0, width / 2.0, height / 2.0, -height / 2.0, 0.1, 100000.0);
    loadBaseModelView();
    disableLighting();
    setClipRect(0, 0, width, height);
    return true;
}

bool OpenGLRenderer::endFrame() {
    // Outside a begun frame nothing is swapped or released, and the result is still true.
    if (!inFrame_) return true;
    context_->swapBuffers();
    context_->releaseCurrent();
    inFrame_ = false;
    return true;
}

bool OpenGLRenderer::resetAndClear(ArgbColour c, int flags) {
    globalAlpha = 255;
    setColour(0xFFFFFFFF);
    setCullMode(0);
    texturingOff();
    setBlendMode(kBlendAlpha);
    disableLighting();
    // The alpha test passes above 1/255, so pixels with alpha byte 0 or 1 are discarded.
    setAlphaTest(kAlphaTestGreater, 1);
    clear(c, flags);
    return true;
}

bool OpenGLRenderer::isSceneOpen() {
    // This only turns off the scissor test that beginFrame enabled.
    glDisable(GL_SCISSOR_TEST);
    return true;
}

// ---- clears

void OpenGLRenderer::clear(ArgbColour c, int flags) {
    // planClear decides which buffers are cleared and whether a translucent wash follows.
    const ClearPlan plan = planClear(c, flags);
    GLbitfield bits = 0;
    if (plan.colourBuffer) {
        // The clear alpha is fixed at 0.5, as in createDevice; the colour's own alpha is not used
        // for the buffer clear.
        glClearColor(channel(c, 16), channel(c, 8), channel(c, 0), 0.5f);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (plan.depthBuffer) {
        glClearDepth(1.0);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits) {
        // glClear honours the write masks: with depth writes left off the depth clear would do nothing.
        glDepthMask(GL_TRUE);
        glClear(bits);
        glDepthMask(depthWrites_ ? GL_TRUE : GL_FALSE);
    }
    if (plan.wash) washTarget(c);
}

// The translucent wash covers the whole target whatever the transform, clip and depth
// state, and leaves no depth behind that would hide what is drawn after it.
void OpenGLRenderer::washTarget(ArgbColour c) {
    // Popping restores the depth test, depth mask, matrix mode and clip plane enables. Texture and
    // blend changes made by the fill are not restored, but they stay in step with the caches
    // through applyBlend and texturingOff.
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_TRANSFORM_BIT);
    for (int i = 0; i < 4; ++i) glDisable(GL_CLIP_PLANE0 + i);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    loadBaseModelView();
    // fill multiplies by scale, so scale is set to 1 to cover exactly width by height pixels, then
    // restored.
    const float savedScale = scale;
    scale = 1.0f;
    fillRectTinted(c, 0.0f, 0.0f, float(width), float(height));
    scale = savedScale;
    glPopMatrix();
    glPopAttrib();
}

// ---- lighting

void OpenGLRenderer::enableLighting() {
    // Bit 0 of lightingFlags mirrors GL_LIGHTING; a repeated enable makes no GL calls.
    if (lightingFlags & 1) return;
    glEnable(GL_LIGHTING);
    lightingFlags |= 1;
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
}

void OpenGLRenderer::disableLighting() {
    if (!(lightingFlags & 1)) return;
    glDisable(GL_LIGHTING);
    lightingFlags &= ~1;
}

void OpenGLRenderer::setLight(int index, const LightDesc* light) {
    const GLenum id = GL_LIGHT0 + GLenum(index);
    glEnable(id);
    // glLightfv reads four floats starting at r, so each colour must hold r, g, b, a in that
    // order.
    glLightfv(id, GL_AMBIENT, &light->ambient.r);
    glLightfv(id, GL_DIFFUSE, &light->diffuse.r);
    glLightfv(id, GL_SPECULAR, &light->specular.r);
    const float directional[4] = {light->direction.x, light->direction.y, light->direction.z, 0.0f};
    const float positional[4] = {light->position.x, light->position.y, light->position.z, 1.0f};
    // Type 3 uses w = 0, a light from a direction; every other type is placed at its position with
    // w = 1. GL transforms the vector by the modelview current at this call.
    glLightfv(id, GL_POSITION, light->type == 3 ? directional : positional);
}

void OpenGLRenderer::disableLight(int index) { glDisable(GL_LIGHT0 + GLenum(index)); }

void OpenGLRenderer::setAmbientColour(ArgbColour c) {
    // While lighting is off the colour is neither applied nor cached, so it has to be set again
    // after enableLighting.
    if (!(lightingFlags & 1)) return;
    // ambientColourSet makes the first call after createDevice apply even when the colour equals
    // the stale cached one.
    if (ambientColourSet && c == ambientColour) return;
    ambientColour = c;
    ambientColourSet = true;
    const float ambient[4] = {channel(c, 16), channel(c, 8), channel(c, 0), 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
}
