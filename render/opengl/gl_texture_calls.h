// The OpenGL calls that texture upload makes, behind a table so that the OpenGL renderer
// installs the real entry points and tests install recorders. Until then every call
// does nothing.
#pragma once

struct GlTextureCalls {
    void (*genTextures)(int count, unsigned* names);
    void (*deleteTextures)(int count, const unsigned* names);
    void (*bindTexture)(unsigned target, unsigned name);
    void (*texParameteri)(unsigned target, unsigned parameter, int value);
    void (*texImage2D)(unsigned target, int level, int components, int width, int height, int border,
                       unsigned format, unsigned type, const void* pixels);
    unsigned (*getError)();
};

extern GlTextureCalls gGlTextureCalls;
extern const GlTextureCalls kNoGlTextureCalls;  // the initial table: every call does nothing

// OpenGL 1.1 values used by the upload.
inline constexpr unsigned kGlTexture2D = 0x0DE1;
inline constexpr unsigned kGlTextureMagFilter = 0x2800;
inline constexpr unsigned kGlTextureMinFilter = 0x2801;
inline constexpr unsigned kGlTextureWrapS = 0x2802;
inline constexpr unsigned kGlTextureWrapT = 0x2803;
inline constexpr int kGlNearest = 0x2600;
inline constexpr int kGlLinear = 0x2601;
inline constexpr int kGlRepeat = 0x2901;
inline constexpr unsigned kGlRgba = 0x1908;
inline constexpr unsigned kGlUnsignedByte = 0x1401;
inline constexpr unsigned kGlNoError = 0;
