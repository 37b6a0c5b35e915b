// Reference scenes for the OpenGL renderer's pixel tests: each draws one behaviour through
// the Renderer interface and lists the pixels it must produce. The native tests draw them
// on an offscreen context, the Windows test through WGL, so both builds must agree.
#pragma once

#include <string>
#include <vector>

#include "render/opengl/opengl_texture.h"
#include "render/renderer.h"

inline constexpr int kSceneWidth = 128;
inline constexpr int kSceneHeight = 96;

struct ExpectedPixel {
    int x, y;        // target pixel, origin top left
    ArgbColour rgb;  // alpha ignored
    int tolerance;   // per channel
};

// Textures the scenes draw, nearest-filtered so that texels land on exact pixels.
struct SceneTextures {
    SceneTextures();
    ~SceneTextures();
    OpenGLTexture* redGreen;     // 4 x 4 opaque: columns 0-1 red, 2-3 green
    OpenGLTexture* halfWhite;    // 4 x 4 white at alpha 128
    OpenGLTexture* holeBlue;     // 4 x 4: columns 0-1 alpha 0, 2-3 opaque blue
};

struct Scene {
    std::string name;
    void (*draw)(Renderer& r, SceneTextures& t);
    std::vector<ExpectedPixel> pixels;
};

const std::vector<Scene>& referenceScenes();

// Frame as the game's loop runs it: begin, clear to opaque black, viewport, state reset.
void beginSceneFrame(Renderer& r, WindowHandle window);

// Reads the current target (the context must be current) as RGBA rows, top row first.
std::vector<uint32_t> readTarget();
// One line per expected pixel that differs; empty when the scene matches.
std::string compareScene(const Scene& scene, const std::vector<uint32_t>& target);
