// OpenGLTexture: the name table, the upload and binding.
#include "render/opengl/opengl_texture.h"

#include "render/opengl/gl_texture_calls.h"
#include "render/renderer.h"

namespace {
// Stubs that do nothing, installed through kNoGlTextureCalls; noGetError always answers
// kGlNoError, so discardGlErrors stops after a single read while they are in place.
void noGenTextures(int, unsigned*) {}
void noDeleteTextures(int, const unsigned*) {}
void noBindTexture(unsigned, unsigned) {}
void noTexParameteri(unsigned, unsigned, int) {}
void noTexImage2D(unsigned, int, int, int, int, int, unsigned, unsigned, const void*) {}
unsigned noGetError() { return kGlNoError; }

// Reads and drops pending errors; bounded, since without a context some drivers never stop reporting.
void discardGlErrors() {
    for (int i = 0; i < 8 && gGlTextureCalls.getError() != kGlNoError; ++i) {
    }
}

// Appends kGlNameBlock zeroed slots and lets genTextures fill them in place; earlier names keep
// their indices, so with 256 names and nextIndex 256 the table grows to 512 and the next name
// handed out is names[256].
void generateNameBlock() {
    const size_t first = gGlTextureNames.names.size();
    gGlTextureNames.names.resize(first + kGlNameBlock, 0);
    gGlTextureCalls.genTextures(kGlNameBlock, gGlTextureNames.names.data() + first);
    discardGlErrors();
}
}  // namespace

const GlTextureCalls kNoGlTextureCalls = {noGenTextures, noDeleteTextures, noBindTexture,
                                          noTexParameteri, noTexImage2D,   noGetError};
// Starts out as the stubs, so every texture call made before real functions are installed has no
// effect.
GlTextureCalls gGlTextureCalls = kNoGlTextureCalls;
GlTextureNames gGlTextureNames;

int uploadGlTexture(OpenGLTexture& texture) {
    // After deleteAllGlTextures, or on the first upload, the table is rebuilt from empty before
    // any name is taken.
    if (!gGlTextureNames.present) {
        gGlTextureNames.names.clear();
        gGlTextureNames.nextIndex = 0;
        generateNameBlock();
        gGlTextureNames.present = true;
    }
    // A texture keeps its name across uploads; only one without a name takes the next entry of the
    // table.
    if (texture.name < 0) {
        if (gGlTextureNames.nextIndex == gGlTextureNames.names.size()) generateNameBlock();
        texture.name = int(gGlTextureNames.names[gGlTextureNames.nextIndex++]);
    }
    // Cleared before the upload, and upload errors are read and dropped, so a failed upload is not
    // tried again until the texture is marked dirty again.
    texture.dirty = 0;
    const GlTextureCalls& gl = gGlTextureCalls;
    gl.bindTexture(kGlTexture2D, unsigned(texture.name));
    gl.texParameteri(kGlTexture2D, kGlTextureWrapS, kGlRepeat);
    gl.texParameteri(kGlTexture2D, kGlTextureWrapT, kGlRepeat);
    const int filter = texture.linearFilter ? kGlLinear : kGlNearest;
    gl.texParameteri(kGlTexture2D, kGlTextureMinFilter, filter);
    gl.texParameteri(kGlTexture2D, kGlTextureMagFilter, filter);
    gl.texImage2D(kGlTexture2D, 0, 4, texture.paddedWidth, texture.paddedHeight, 0, kGlRgba, kGlUnsignedByte,
                  texture.pixels);
    discardGlErrors();
    return texture.name;
}

void deleteAllGlTextures() {
    if (!gGlTextureNames.present) return;
    // Deletes every generated name, including ones never handed out.
    gGlTextureCalls.deleteTextures(int(gGlTextureNames.names.size()), gGlTextureNames.names.data());
    // Setting each name back to -1 makes the next bind call uploadGlTexture, which takes a name
    // from the rebuilt table.
    for (Texture* t = gTextureList; t; t = t->next)
        if (OpenGLTexture* gl = dynamic_cast<OpenGLTexture*>(t)) gl->name = -1;
    gGlTextureNames.names.clear();
    gGlTextureNames.nextIndex = 0;
    gGlTextureNames.present = false;
}

void OpenGLTexture::bind(int flags) {
    // Uploads lazily, so pixel changes reach OpenGL at the next bind rather than when they are
    // made.
    if (name < 0 || dirty) uploadGlTexture(*this);
    gGlTextureCalls.bindTexture(kGlTexture2D, unsigned(name));
    if (!(flags & 1) && gCurrentRenderer) gCurrentRenderer->setBlendMode(hasAlpha);
}
