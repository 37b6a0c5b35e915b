// OpenGLTexture: a texture uploaded to OpenGL under a name from the shared name table.
#pragma once

#include <cstddef>
#include <vector>

#include "render/texture.h"

class OpenGLTexture final : public Texture {
public:
    Texture* cloneWithMatrix(const ColourMatrix* matrix) override { return copyAs<OpenGLTexture>(matrix); }
    Texture* clone() override { return copyAs<OpenGLTexture>(nullptr); }
    // Uploads when the texture has no name or is dirty, binds it, and (unless bit 0 of
    // flags is set) sets the current renderer's blend mode from hasAlpha.
    void bind(int flags) override;

    int name = -1;  // OpenGL texture name, -1 while it has none
};

// Names are generated 256 at a time; when a block runs out another block is generated,
// so any number of textures can be uploaded between two device releases.
struct GlTextureNames {
    std::vector<unsigned> names;
    size_t nextIndex = 0;  // next name to hand out
    bool present = false;  // the names exist in the current context
};
extern GlTextureNames gGlTextureNames;

inline constexpr int kGlNameBlock = 256;

// Gives the texture a name if it has none, uploads its pixels and returns the name.
int uploadGlTexture(OpenGLTexture& texture);
// Deletes every name (the context must be current); every texture uploads again at its next bind.
void deleteAllGlTextures();
