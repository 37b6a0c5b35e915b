// The texture factory: one texture class per renderer kind.
#include "render/texture_factory.h"

#include "render/direct3d/direct3d_texture.h"
#include "render/opengl/opengl_texture.h"
#include "render/pixel_texture.h"
#include "render/renderer.h"

// The class follows the renderer kind at the time of the call; with no current renderer, nothing
// is allocated or linked.
Texture* createTexture() {
    if (!gCurrentRenderer) return nullptr;
    switch (gCurrentRenderer->kind()) {
        case RendererKind::OpenGL:
            return new OpenGLTexture();
        case RendererKind::Direct3D:
            return new Direct3DTexture();
        case RendererKind::PixelsOnly:
            return new PixelTexture();
    }
    // Reached only for a kind value outside the three cases above.
    return nullptr;
}
